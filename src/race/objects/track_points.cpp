/*
 * Runs the start, checkpoint and finish gates of a ride, and the cinematic after it. A gate reacts
 * to the bike's trigger collider by playing its effects and sound and raising a race event, with a
 * flag that keeps later contacts from raising it again. The start event goes straight to the bus,
 * while checkpoint and finish events go through RaceEventQueue. The cinematic is started
 * separately through Execute and uses markers that were dropped to the ground in OnStart.
 */
#include "race/objects/track_points.h"

#include <algorithm>
#include <cctype>

#include "app/events/game_events_registry.h"
#include "app/events/race_game_event_data.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "forms/rendering/camera_render_request.h"
#include "race/events/race_event_queue.h"
#include "race/objects/level_object_utils.h"
#include "race/objects/race_utils.h"

namespace mv8k::race {

// Start point

void RideStartPoint::OnCreated() {
    sceneObject().SetLayer(forms::SceneObjectLayers::Detector);
    // Keeps the effects quiet until StartRide plays them.
    LevelObjectUtils::StopAll(explodes);
}

void RideStartPoint::OnStart() {
    DisableFrontBlocker();
    // Both the camera and the marker are needed; without either, the camera keeps its pose.
    if (engine::Camera* camera = engine::Camera::main(); camera && cameraPosition)
        camera->transform().SetPositionAndRotation(cameraPosition->position(), cameraPosition->rotation());
    _sfxPlayer.Create(sceneObject(), LevelObjectSound::Scheme(&RaceSoundManager::checkpointSfxScheme), 1);
}

void RideStartPoint::DisableFrontBlocker() {
    if (engine::Collider* blocker = frontBlocker.TryGet()) blocker->SetEnabled(false);
}

float RideStartPoint::positionZ() const {
    return transform().position().z;
}

void RideStartPoint::OnTriggerEnter(engine::Collider& other) {
    // Unlike the other two gates, the start checks the layer alone and not whether the bike is
    // alive.
    if (_isPassing || other.sceneObject().layer() != forms::SceneObjectLayers::BikeTrigger) return;
    StartRide();
}

// Does not test _isPassing itself; the guard is in OnTriggerEnter, so a direct call plays the
// effects and raises the event each time.
void RideStartPoint::StartRide() {
    LevelObjectUtils::PlayAll(explodes);
    _sfxPlayer.Play(StartTrigger);
    RaceStartEnterGameEventData started;
    started.startPoint = &transform();
    app::GameEventsRegistry::Invoke(started);
    // Set after the event has been raised, so listeners still read isPassing() as false.
    _isPassing = true;
}

void RideStartPoint::Describe(engine::TypeBuilder<RideStartPoint>& type) {
    type.Base<app::SceneViewBase>()
        .Field("respawn", &RideStartPoint::respawn)
        .Field("explodes", &RideStartPoint::explodes)
        .Field("cameraPosition", &RideStartPoint::cameraPosition)
        .Field("frontBlocker", &RideStartPoint::frontBlocker)
        .Property("isPassing", &RideStartPoint::isPassing)
        .Method("StartRide", &RideStartPoint::StartRide);
}

// Checkpoint

void RideCheckpoint::OnStart() {
    LevelObjectUtils::MakeDetector(sceneObject());
    LevelObjectUtils::StopAll(explodes);
    _sfxPlayer.Create(sceneObject(), LevelObjectSound::Scheme(&RaceSoundManager::checkpointSfxScheme), 1);
}

void RideCheckpoint::OnTriggerEnter(engine::Collider& other) {
    // A dead bike sliding through does not use the checkpoint up; a living one can still take it
    // afterwards.
    if (_destroyed || !RaceUtils::IsAliveVehicleTrigger(other.sceneObject())) return;
    LevelObjectUtils::PlayAll(explodes);
    std::vector<engine::Animation*> animations;
    // Plays every animation found under the gate, so parts added to its hierarchy join in without
    // being listed in a field.
    sceneObject().GetComponentsInChildren(animations);
    for (engine::Animation* animation : animations) animation->Play();
    _sfxPlayer.Play(CheckpointTrigger);
    RaceCheckpointEnterGameEventData entered;
    entered.checkpoint = &transform();
    // With a race queue, listeners run later and find destroyed() true; without one they run
    // inside this call, while it is still false.
    RaceEventQueue::Add(entered);
    _destroyed = true;
}

void RideCheckpoint::Describe(engine::TypeBuilder<RideCheckpoint>& type) {
    type.Base<app::SceneViewBase>()
        .Field("explodes", &RideCheckpoint::explodes)
        .Property("destroyed", &RideCheckpoint::destroyed);
}

// Finish point

void RideFinishPoint::OnCreated() {
    sceneObject().SetLayer(forms::SceneObjectLayers::Detector);
    LevelObjectUtils::StopAll(explodes);
}

void RideFinishPoint::OnStart() {
    _sfxPlayer.Create(sceneObject(), LevelObjectSound::Scheme(&RaceSoundManager::checkpointSfxScheme), 1);
}

float RideFinishPoint::positionZ() const {
    return transform().position().z;
}

void RideFinishPoint::OnTriggerEnter(engine::Collider& other) {
    if (!RaceUtils::IsAliveVehicleTrigger(other.sceneObject())) return;
    LevelObjectUtils::PlayAll(explodes);
    _sfxPlayer.Play(FinishTrigger);
    EnterFinish();
}

// Reached from the trigger and also callable by its registered name, so the check for a repeated
// finish sits here and not in the trigger handler.
void RideFinishPoint::EnterFinish() {
    if (_isFinished) return;
    // Set before the event, because without a race queue listeners run at once and might call back
    // into this method.
    _isFinished = true;
    RaceEventQueue::Add(app::RaceFinishEnterGameEventData{});
    // Passes this behaviour, not its scene object as Seed does below.
    engine::ObjectStore::Instance().Destroy(*this);
}

void RideFinishPoint::Describe(engine::TypeBuilder<RideFinishPoint>& type) {
    type.Base<app::SceneViewBase>()
        .Field("explodes", &RideFinishPoint::explodes)
        .Field("finishTarget", &RideFinishPoint::finishTarget)
        .Property("isFinished", &RideFinishPoint::isFinished)
        .Method("EnterFinish", &RideFinishPoint::EnterFinish);
}

// Finish cinematic

void RideFinalAnimation::OnStart() {
    if (engine::Transform* bike = bikePosition.TryGet()) Seed(*bike);
    if (engine::Transform* rider = riderPosition.TryGet()) Seed(*rider);
}

void RideFinalAnimation::Seed(engine::Transform& point) {
    // The cinematic needs ground under its markers: if either one cannot be dropped, the whole
    // object goes.
    if (!LevelObjectUtils::DropToGround(point)) engine::ObjectStore::Instance().Destroy(sceneObject());
}

void RideFinalAnimation::Execute(engine::Transform& moto, std::function<bool()> onHide) {
    // The callback is moved into the routine because it is called after this method has returned.
    StartRoutine(C_Execute(this, &moto, std::move(onHide)));
}

engine::Routine RideFinalAnimation::C_Execute(engine::Handle<RideFinalAnimation> self,
                                              engine::Handle<engine::Transform> moto, std::function<bool()> onHide) {
    // The bike is held by handle across this wait, as it may be destroyed before it is placed.
    co_await engine::WaitSeconds{0.2f};
    if (auto* animation = self->GetComponent<engine::Animation>()) animation->Play();
    // An empty std::function throws when called, hence the test first. A callback that returns
    // true ends the routine with the animation already playing, but the bike and camera left where
    // they were.
    if (onHide && onHide()) co_return;
    const auto place = [](engine::Transform& what, engine::Transform* where) {
        if (!where) return;
        // Parenting with a zero local pose snaps the object onto the marker and lets it follow as
        // the marker moves. Without a marker it keeps its old parent and pose.
        what.SetParent(where, false);
        what.SetLocalPosition({0, 0, 0});
        what.SetLocalRotation({1, 0, 0, 0});
    };
    if (engine::Transform* bike = moto.TryGet()) place(*bike, self->bikePosition.TryGet());
    if (engine::Camera* camera = engine::Camera::main()) place(camera->transform(), self->cameraPosition.TryGet());
}

// Matches without regard to case but returns the names as spelled: "win" finds both "Win_1" and
// "WINNER". An empty prefix matches every state.
std::vector<std::string> RideFinalAnimation::getClips(const engine::Animation& animation,
                                                      const std::string& startWith) {
    const auto lower = [](std::string text) {
        // The unsigned char parameter matters: std::tolower is undefined for negative values,
        // which a plain char can hold.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    const std::string prefix = lower(startWith);
    std::vector<std::string> names;
    for (const auto& state : animation.states())
        if (lower(state->name()).starts_with(prefix)) names.push_back(state->name());
    return names;
}

void RideFinalAnimation::Describe(engine::TypeBuilder<RideFinalAnimation>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("bikePosition", &RideFinalAnimation::bikePosition)
        .Field("riderPosition", &RideFinalAnimation::riderPosition)
        .Field("cameraPosition", &RideFinalAnimation::cameraPosition);
}

// Adds no fields of its own, so its description is that of the base; the same goes for
// MapPackageInfo below, on a different base.
void Ride::Describe(engine::TypeBuilder<Ride>& type) {
    type.Base<engine::SceneBehaviour>();
}

void MapPackageInfo::Describe(engine::TypeBuilder<MapPackageInfo>& type) {
    type.Base<app::DBItem>();
}

}  // namespace mv8k::race
