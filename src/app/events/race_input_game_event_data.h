#pragma once

#include <cstdint>

#include "app/events/game_event_data.h"

namespace mv8k::app {

// The tutorial switches a race input key on or off.
struct ActivationRaceInputKeyGameEventData : IGameEventData {
    int32_t keyCode = 0;  // a race key code
    bool isActive = false;
};

// The tutorial asks for a race key to be pressed.
struct HighlightRaceInputKeyGameEventData : IGameEventData {
    int32_t raceKeyCode = 0;
};

}  // namespace mv8k::app
