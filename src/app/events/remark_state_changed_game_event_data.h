#pragma once

#include <cstdint>
#include <string>

#include "app/events/game_event_data.h"

namespace mv8k::app {

// A remark's state really changed.
struct RemarkStateChangedGameEventData : IGameEventData {
    std::string key;
    int32_t state = 0;
};

}  // namespace mv8k::app
