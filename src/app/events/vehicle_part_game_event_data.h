#pragma once

#include <cstdint>

#include "app/events/game_event_data.h"

namespace mv8k::app {

// One part or several were recycled.
struct VehiclePartRecycleGameEventData : IGameEventData {};

// A part was upgraded: its level and main stat value before and after.
struct VehiclePartUpgradeGameEventData : IGameEventData {
    int32_t partId = 0;
    int32_t levelBefore = 0;
    int32_t statValueBefore = 0;
    int32_t levelAfter = 0;
    int32_t statValueAfter = 0;
};

}  // namespace mv8k::app
