#pragma once

#include "engine/core/handle.h"
#include "engine/scene/transform.h"

namespace mv8k::race {

// What the race reads of the level's track points and pickups; the level objects implement these.
class IRaceTrackPoint {
public:
    virtual ~IRaceTrackPoint() = default;
    virtual engine::Transform& trackTransform() const = 0;
};

class IRaceStartPoint : public IRaceTrackPoint {
public:
    // Where a bike is put at a fresh start; null when the designers left it out.
    virtual engine::Transform* respawnTransform() const = 0;
};

class IRaceCheckpoint : public IRaceTrackPoint {};

class IRaceFinishPoint : public IRaceTrackPoint {};

class IRaceRewardPoint {
public:
    virtual ~IRaceRewardPoint() = default;
    virtual engine::Transform& rewardTransform() const = 0;
};

}  // namespace mv8k::race
