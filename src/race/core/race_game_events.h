#pragma once

#include <memory>

#include "app/events/game_event_data.h"
#include "app/events/race_game_event_data.h"
#include "engine/core/handle.h"
#include "engine/scene/transform.h"

namespace mv8k::race {

class RaceLocalResult;

// A bike reached the start line; raised at once.
struct RaceStartEnterGameEventData : app::IGameEventData {
    engine::Handle<engine::Transform> startPoint;  // the start track point's object
};

// A checkpoint was entered; raised through the race event queue.
struct RaceCheckpointEnterGameEventData : app::IGameEventData {
    engine::Handle<engine::Transform> checkpoint;  // the checkpoint track point's object
};

// A run's result right before it is reported; its handlers complete it.
struct RaceLocalResultInitGameEventData : app::IGameEventData {
    std::shared_ptr<RaceLocalResult> localResult;
};

// The bike collected a reward point; raised at once.
struct RaceRewardClaimGameEventData : app::IGameEventData {
    engine::Handle<engine::Transform> rewardPoint;  // the reward point's object
};

using app::RaceCrashGameEventData;
using app::RaceFinishEnterGameEventData;

}  // namespace mv8k::race
