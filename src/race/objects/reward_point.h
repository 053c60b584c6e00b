#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "app/events/game_event_data.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/physics/contact_receiver.h"
#include "engine/scene/scene_behaviour.h"
#include "race/core/race_game_events.h"
#include "race/core/track_point_contracts.h"
#include "race/objects/level_object_sound.h"

namespace mv8k::race {

// Moves its object after a target for a while, smoothed and speed-limited.
class SmoothFollower : public engine::SceneBehaviour {
public:
    glm::vec3 offset{0};      // added to the target's position
    float duration = 2;       // s
    float smoothTime = 0.5f;  // s
    float maxSpeed = 10;      // units/s

    void Follow(engine::Transform& target);

    static void Describe(engine::TypeBuilder<SmoothFollower>& type);

private:
    static engine::Routine C_Follow(engine::Handle<SmoothFollower> self, engine::Handle<engine::Transform> target);
};

// A bonus pickup: a live bike touching it collects it once.
class RaceRewardPoint : public engine::SceneBehaviour, public engine::IContactReceiver, public IRaceRewardPoint {
public:
    engine::Transform& rewardTransform() const override { return transform(); }
    static constexpr const char* COLLECT_TRIGGER = "Collect";

    engine::Event<> collected;
    std::shared_ptr<uikit::SfxScheme> sfxScheme;
    engine::Handle<SmoothFollower> follower;

    bool destroyed() const { return _destroyed; }
    void Collect();

    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<RaceRewardPoint>& type);

private:
    bool _destroyed = false;
    LevelObjectSound _sfxPlayer;
};

// One step of a critically damped approach towards `target` (a standard smooth-damp with a speed limit).
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float maxSpeed,
                     float deltaTime);

}  // namespace mv8k::race
