/*
 * Lets a living bike collect a bonus and sends an optional follower after it. A contact leads
 * through Collect, which plays the sound and raises a local and a global event, to SmoothFollower,
 * whose coroutine moves its object one SmoothDamp step a frame.
 */
#include "race/objects/reward_point.h"

#include <algorithm>

#include "app/events/game_events_registry.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "race/objects/race_utils.h"
#include "uikit/sound/sfx_scheme.h"
#include "vehicles/spawn/vehicle_physics_root.h"

namespace mv8k::race {

// Velocity is both input and output: the caller keeps it between steps, or each step would start
// from rest.
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float maxSpeed,
                     float deltaTime) {
    // The floor keeps the division below finite for a zero or negative smoothing time.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    glm::vec3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits speed by shortening the distance considered: with maxSpeed 10 and smoothTime 0.5, a
    // gap of 20 units is treated as 5.
    if (const float length = glm::length(change); length > maxChange && length > 0) change *= maxChange / length;
    const glm::vec3 goal = current - change;
    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 result = goal + (change + temp) * decay;
    // Never past the target.
    if (glm::dot(target - current, result - target) > 0) {
        // A positive product means the step overshot: from 0 towards 1 with a result of 1.2 it is
        // 0.2.
        result = target;
        velocity = deltaTime > 0 ? (result - target) / deltaTime : glm::vec3(0);
    }
    return result;
}

void SmoothFollower::Follow(engine::Transform& target) {
    // Ends an earlier follow first, so that two routines do not pull the object towards different
    // targets.
    StopAllRoutines();
    StartRoutine(C_Follow(this, &target));
}

engine::Routine SmoothFollower::C_Follow(engine::Handle<SmoothFollower> self,
                                         engine::Handle<engine::Transform> target) {
    // Duration is read once here, while offset, smoothTime and maxSpeed are read every frame and
    // can change during the follow.
    const float endTime = engine::Time::time() + self->duration;
    glm::vec3 velocity{0};
    while (engine::Time::time() < endTime && target.isAlive()) {
        engine::Transform& own = self->transform();
        own.SetPosition(SmoothDamp(own.position(), target->position() + self->offset, velocity, self->smoothTime,
                                   self->maxSpeed, engine::Time::deltaTime()));
        co_await engine::NextFrame();
    }
}

void SmoothFollower::Describe(engine::TypeBuilder<SmoothFollower>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("offset", &SmoothFollower::offset)
        .Field("duration", &SmoothFollower::duration)
        .Field("smoothTime", &SmoothFollower::smoothTime)
        .Field("maxSpeed", &SmoothFollower::maxSpeed);
}

void RaceRewardPoint::OnStart() {
    _sfxPlayer.Create(sceneObject(), sfxScheme, 0);
}

void RaceRewardPoint::OnTriggerEnter(engine::Collider& other) {
    if (_destroyed) return;
    vehicles::VehiclePhysicsRoot* root = nullptr;
    if (!RaceUtils::IsAliveVehicle(other.sceneObject(), root)) return;
    Collect();
    engine::Transform* visual = nullptr;
    if (follower && RaceUtils::FindVisualRoot(root->transform(), visual) && visual) follower->Follow(*visual);
    // The once-only latch lives in this method, not in Collect. It is set last, so listeners
    // called during Collect still read destroyed() as false.
    _destroyed = true;
}

void RaceRewardPoint::Collect() {
    _sfxPlayer.Play(COLLECT_TRIGGER);
    collected();
    RaceRewardClaimGameEventData claim;
    claim.rewardPoint = &transform();
    app::GameEventsRegistry::Invoke(claim);
}

void RaceRewardPoint::Describe(engine::TypeBuilder<RaceRewardPoint>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("sfxScheme", &RaceRewardPoint::sfxScheme)
        .Field("follower", &RaceRewardPoint::follower)
        .Property("destroyed", &RaceRewardPoint::destroyed)
        .Event("collected", &RaceRewardPoint::collected);
}

}  // namespace mv8k::race
