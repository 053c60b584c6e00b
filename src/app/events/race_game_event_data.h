#pragma once

#include "app/events/game_event_data.h"

namespace mv8k::app {

// The local player's bike died outside immortal mode. Raised through the race event queue.
struct RaceCrashGameEventData : IGameEventData {};

// The finish was entered. Raised through the race event queue.
struct RaceFinishEnterGameEventData : IGameEventData {};

}  // namespace mv8k::app
