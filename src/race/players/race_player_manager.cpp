/*
 * Keeps the list of racers and the scene objects that belong to them. Adding a racer makes a bare
 * record; SpawnRider then builds its objects and fills the handles, and the record takes part in
 * Update once it is marked alive. Update turns the bike's position along z into race progress
 * through the checkpoint manager. LaunchRagdoll swaps the rider for the ragdoll, and DestroyPlayer
 * removes the objects but leaves the record in the list until the component is taken down.
 */
#include "race/players/race_player_manager.h"

#include "app/features/app_node.h"
#include "app/loop/engine_loop_manager.h"
#include "engine/core/object_store.h"
#include "engine/core/text/text_format.h"
#include "engine/core/type_builder.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "race/checkpoints/race_checkpoint_manager.h"
#include "vehicles/body/moto.h"
#include "vehicles/constructor/vehicle_item_model.h"
#include "vehicles/physics/moto_dynamic.h"
#include "vehicles/riders/character_audio.h"
#include "vehicles/riders/character_ragdoll.h"
#include "vehicles/riders/character_utils.h"
#include "vehicles/riders/rider_ik.h"
#include "vehicles/spawn/vehicle_physics_root.h"
#include "vehicles/spawn/vehicles_spawn_utils.h"

namespace mv8k::race {

namespace {
void InterpolateBodies(engine::SceneObject& object) {
    std::vector<engine::Rigidbody*> bodies;
    object.GetComponentsInChildren(bodies, true);
    for (engine::Rigidbody* body : bodies) body->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
}
}  // namespace

std::shared_ptr<RacePlayerEntry> RacePlayerManager::AddLocalPlayer() {
    // A second call points `_localPlayer` at the new record, while the earlier one stays in the
    // list.
    _localPlayer = AddPlayerInternal(true);
    return _localPlayer;
}

std::shared_ptr<RacePlayerEntry> RacePlayerManager::AddPlayer() {
    return AddPlayerInternal(false);
}

std::shared_ptr<RacePlayerEntry> RacePlayerManager::AddPlayerInternal(bool isLocalPlayer) {
    auto entry = std::make_shared<RacePlayerEntry>();
    entry->isLocalPlayer = isLocalPlayer;
    // Ids count up from 0 and are not reused, since destroying a racer does not lower the counter.
    // The first racer added gets 0, and its root object is named "Player_0".
    entry->id = _playerIdCounter++;
    _players.push_back(entry);
    MarkAsChanged();
    return entry;
}

// Each part that could not be built leaves its handle empty, and the steps that depend on it are
// skipped. Without character data the racer gets a bike but no rider or ragdoll.
void RacePlayerManager::SpawnRider(RacePlayerEntry& entry, const vehicles::VehicleData& vehicleData,
                                   const std::shared_ptr<vehicles::CharacterData>& characterData) {
    auto& root = engine::SceneObject::Create(engine::text::Format("Player_{0}", entry.id));
    entry.playerRoot = &root.transform();
    vehicles::VehiclePhysicsRoot* physicsRoot = nullptr;
    vehicles::VehicleVisualRoot* visualRoot = nullptr;
    vehicles::VehiclesSpawnUtils::CreateVehicleWithConstructor(vehicleData, root.transform(), physicsRoot, visualRoot);
    if (physicsRoot) entry.vehiclePhysicsRoot = &physicsRoot->transform();
    if (visualRoot) entry.vehicleVisualRoot = &visualRoot->transform();
    if (physicsRoot) {
        entry.moto = physicsRoot->sceneObject().GetComponentInChildren<vehicles::Moto>(true);
        entry.motoDynamic = physicsRoot->sceneObject().GetComponentInChildren<vehicles::MotoDynamic>(true);
    }
    if (auto* dynamic = entry.motoDynamic.TryGet()) entry.motoRiderBody = dynamic->riderRigidbody();
    if (!characterData) return;
    if (vehicles::RiderIK* rider = vehicles::CharacterUtils::CreateRider(characterData, &root.transform())) {
        if (visualRoot) rider->Init(visualRoot->transform());
        entry.riderIk = rider;
        auto* audio = rider->sceneObject().GetComponentInChildren<vehicles::CharacterAudio>(true);
        // The rider's audio lives in the character's tree, so the bike has to be given it once
        // both exist.
        if (auto* moto = entry.moto.TryGet(); moto && audio) moto->SetCharacterAudio(audio);
    }
    if (vehicles::CharacterRagdoll* ragdoll =
            vehicles::CharacterUtils::CreateRagdoll(characterData, &root.transform())) {
        // Kept switched off while the animated rider is shown; LaunchRagdoll switches it on.
        ragdoll->sceneObject().SetActive(false);
        entry.ragdoll = ragdoll;
    }
}

// The order matters: the ragdoll is initialized from the rider's transform and the bike's rider
// body while the rider is still active, then switched on and launched, and only then is the rider
// hidden. If either figure is missing nothing changes, so the rider does not disappear without a
// replacement.
void RacePlayerManager::LaunchRagdoll(RacePlayerEntry& entry) {
    vehicles::CharacterRagdoll* ragdoll = entry.ragdoll.TryGet();
    vehicles::RiderIK* rider = entry.riderIk.TryGet();
    engine::Rigidbody* body = entry.motoRiderBody.TryGet();
    if (!ragdoll || !rider) return;
    if (body) ragdoll->Initialize(rider->transform(), *body);
    ragdoll->sceneObject().SetActive(true);
    ragdoll->Launch();
    rider->sceneObject().SetActive(false);
    InterpolateBodies(ragdoll->sceneObject());
}

void RacePlayerManager::DestroyPlayer(RacePlayerEntry& entry) {
    if (engine::Transform* root = entry.playerRoot.TryGet()) {
        root->SetParent(nullptr);
        // Must come before ResetObjects, which empties the handle used to reach the root. A second
        // call on the same record finds no root and destroys nothing.
        engine::ObjectStore::Instance().Destroy(root->sceneObject());
    }
    entry.ResetObjects();
    entry.isAlive = false;
}

void RacePlayerManager::Update() {
    if (!_checkpointManager || !_checkpointManager->isInitialized()) return;
    for (const auto& player : _players) {
        const engine::Transform* visual = player->vehicleVisualRoot.TryGet();
        // Written for living racers only, so one who stops being alive at 0.6 stays at 0.6
        // wherever the wreck goes.
        if (player->isAlive && visual)
            player->normalizedPosition = _checkpointManager->GetNormalizedPosition(visual->position().z);
    }
}

void RacePlayerManager::OnConstruct() {
    if (auto owner = node()) {
        _loopManager = owner->GetComponent<app::EngineLoopManager>();
        _checkpointManager = owner->GetComponent<RaceCheckpointManager>();
    }
    if (_loopManager) _loopManager->AddUpdatable(*this);
}

void RacePlayerManager::OnDeconstruct() {
    // Leaves the loop before the managers and racers go, while the loop manager is still held.
    if (_loopManager) _loopManager->RemoveUpdatable(*this);
    _loopManager = nullptr;
    _checkpointManager = nullptr;
    // The last racer added goes first. DestroyPlayer does not touch the list, so the iterators
    // stay valid until the clear below.
    for (auto it = _players.rbegin(); it != _players.rend(); ++it) DestroyPlayer(**it);
    _players.clear();
    _localPlayer = nullptr;
}

void RacePlayerManager::Describe(engine::TypeBuilder<RacePlayerManager>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::race
