#pragma once

#include "app/events/game_event_data.h"

namespace mv8k::meta {

// Follows every successful login.
struct LoginGameEventData : app::IGameEventData {};
// Follows once per run, when the loader's progress first reaches 1.
struct AppInitGameEventData : app::IGameEventData {};

}  // namespace mv8k::meta
