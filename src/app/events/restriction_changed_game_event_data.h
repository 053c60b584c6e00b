#pragma once

#include "app/events/game_event_data.h"

namespace mv8k::app {

// The storyline map was refreshed, so restrictions may have changed.
struct RestrictionChangedGameEventData : IGameEventData {};

}  // namespace mv8k::app
