#pragma once

#include <cstdint>
#include <string_view>

#include "app/events/game_event_data.h"

namespace mv8k::app {

// Asks the screens that listen for one key to react (to highlight something). The raiser and each listener
// compute the code from the same key text.
struct UICodeGameEventData : IGameEventData {
    int32_t code = 0;

    // The hash of the key, the same in any letter case (ASCII letters). Stable within a run only.
    static int32_t GetCodeFromString(std::string_view key);
};

}  // namespace mv8k::app
