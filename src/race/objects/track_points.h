#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/db/db_item.h"
#include "app/events/game_event_data.h"
#include "app/scenes/scene_view_base.h"
#include "engine/core/handle.h"
#include "engine/physics/contact_receiver.h"
#include "race/core/race_game_events.h"
#include "race/core/track_point_contracts.h"
#include "race/objects/level_object_sound.h"

namespace mv8k::engine {
class Animation;
class Collider;
class ParticleSystem;
}  // namespace mv8k::engine

namespace mv8k::race {

// Where the bike starts the race. Passing it starts the race clock at once.
class RideStartPoint : public app::SceneViewBase, public engine::IContactReceiver, public IRaceStartPoint {
public:
    static constexpr const char* StartTrigger = "Checkpoint";

    engine::Handle<engine::Transform> respawn;  // where a fresh start puts the bike
    std::vector<engine::Handle<engine::ParticleSystem>> explodes;
    engine::Handle<engine::Transform> cameraPosition;  // the main camera's place when the level starts
    engine::Handle<engine::Collider> frontBlocker;     // switched off when the level starts

    bool isPassing() const { return _isPassing; }
    engine::Transform& trackTransform() const override { return transform(); }
    engine::Transform* respawnTransform() const override { return respawn.TryGet(); }
    void StartRide();
    void DisableFrontBlocker();
    float positionZ() const;

    void OnCreated() override;
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<RideStartPoint>& type);

private:
    bool _isPassing = false;
    LevelObjectSound _sfxPlayer;
};

// A restart point along the track; reacts once per level load, to the live bike's trigger only.
class RideCheckpoint : public app::SceneViewBase, public engine::IContactReceiver, public IRaceCheckpoint {
public:
    static constexpr const char* CheckpointTrigger = "Checkpoint";

    std::vector<engine::Handle<engine::ParticleSystem>> explodes;

    bool destroyed() const { return _destroyed; }
    engine::Transform& trackTransform() const override { return transform(); }

    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<RideCheckpoint>& type);

private:
    bool _destroyed = false;
    LevelObjectSound _sfxPlayer;
};

// The end of the track; ghosts end their run at its finish target.
class RideFinishPoint : public app::SceneViewBase, public engine::IContactReceiver, public IRaceFinishPoint {
public:
    static constexpr const char* FinishTrigger = "Checkpoint";

    std::vector<engine::Handle<engine::ParticleSystem>> explodes;

    engine::Handle<engine::Transform> finishTarget;  // where ghosts end their run
    bool isFinished() const { return _isFinished; }
    engine::Transform& trackTransform() const override { return transform(); }
    void EnterFinish();
    float positionZ() const;

    void OnCreated() override;
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<RideFinishPoint>& type);

private:
    bool _isFinished = false;
    LevelObjectSound _sfxPlayer;
};

// The finish cinematic: bike, rider and camera places that designers' events may use.
class RideFinalAnimation : public engine::SceneBehaviour {
public:
    engine::Handle<engine::Transform> bikePosition;
    engine::Handle<engine::Transform> riderPosition;
    engine::Handle<engine::Transform> cameraPosition;

    // After 0.2 s plays the animation, then, unless onHide says it took over, puts the bike and camera.
    void Execute(engine::Transform& moto, std::function<bool()> onHide = {});
    // Drops the transform onto the ground below it; without ground within reach the whole object goes.
    void Seed(engine::Transform& point);
    // The clip names of the animation that begin with `startWith`, ignoring case.
    static std::vector<std::string> getClips(const engine::Animation& animation, const std::string& startWith);

    void OnStart() override;

    static void Describe(engine::TypeBuilder<RideFinalAnimation>& type);

private:
    static engine::Routine C_Execute(engine::Handle<RideFinalAnimation> self, engine::Handle<engine::Transform> moto,
                                     std::function<bool()> onHide);
};

// A marker for designers.
class Ride : public engine::SceneBehaviour {
public:
    static void Describe(engine::TypeBuilder<Ride>& type);
};

// A level package: a group of race scenes. Its texts and resources live in the database.
class MapPackageInfo : public app::DBItem {
public:
    static void Describe(engine::TypeBuilder<MapPackageInfo>& type);
};

}  // namespace mv8k::race
