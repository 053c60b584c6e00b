/*
 * Translates the race into the structures the ghost manager works with. On construction it finds
 * the race, checkpoint and player managers on its own node and subscribes to them; the handlers
 * repack players and params into bikes and opponents and raise the host's own events. Queries go
 * the other way: they read the managers on demand and give a neutral value when one is absent.
 */
#include "race/manager/race_ghost_host.h"

#include "app/events/game_events_registry.h"
#include "app/features/app_node.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "race/checkpoints/race_checkpoint_manager.h"
#include "race/ghosts/ghost_look.h"
#include "race/manager/race_manager.h"
#include "race/objects/track_points.h"
#include "race/players/race_player_entry.h"
#include "race/players/race_player_manager.h"
#include "vehicles/data/vehicle_data.h"

namespace mv8k::race {

namespace {

// The visual root is passed on as it is held, while the physics root becomes a scene object
// pointer, left at its default when the transform is gone.
GhostRacerBike BikeOf(const RacePlayerEntry& entry) {
    GhostRacerBike bike;
    bike.visualRoot = entry.vehicleVisualRoot;
    if (engine::Transform* physics = entry.vehiclePhysicsRoot.TryGet()) bike.physicsRoot = &physics->sceneObject();
    return bike;
}

// Params without player data still yield an opponent with its ghost record, but with no vehicle,
// and AddGhostPlayer answers such an opponent with an empty bike.
GhostOpponent OpponentOf(const RacePlayerParams& params) {
    GhostOpponent opponent;
    if (params.playerData) {
        opponent.vehicleData = params.playerData->vehicleData();
        opponent.characterData = params.playerData->characterData();
    }
    opponent.ghostRecord = params.ghostRecord;
    return opponent;
}

}  // namespace

float RaceGhostHost::timer() const {
    return _raceManager ? _raceManager->stopwatch.timer() : 0;
}

// The origin also stands for a level without a start point.
glm::vec3 RaceGhostHost::startPointPosition() const {
    auto start = _checkpointManager ? _checkpointManager->startPoint() : nullptr;
    return start ? start->position : glm::vec3(0);
}

// Follows the checkpoint's handle to the level object and looks for the component there; a gap at
// any step gives null.
RideFinishPoint* RaceGhostHost::finishPoint() const {
    auto finish = _checkpointManager ? _checkpointManager->finishPoint() : nullptr;
    engine::Transform* point = finish ? finish->levelPoint.TryGet() : nullptr;
    return point ? point->sceneObject().GetComponent<RideFinishPoint>() : nullptr;
}

GhostRacerBike RaceGhostHost::AddGhostPlayer(const GhostOpponent& opponent) {
    if (!_playerManager || !opponent.vehicleData) return {};
    auto entry = _playerManager->AddPlayerInternal(false);
    _playerManager->SpawnRider(*entry, *opponent.vehicleData, opponent.characterData);
    if (engine::Transform* root = entry->playerRoot.TryGet()) root->sceneObject().AddComponent<GhostLook>().Apply();
    // Set by hand after the spawn, as RaceManager::SpawnLocalPlayer does for the local player.
    entry->isAlive = true;
    return BikeOf(*entry);
}

// RaceManager::FinishAndExit raises this before it creates the finish job, so the listeners get
// the ghost record ahead of that job.
void RaceGhostHost::HandleEvent(const RaceLocalResultInitGameEventData& eventData) {
    if (eventData.localResult) raceLocalResultInit(eventData.localResult->playerGhostRecord);
}

void RaceGhostHost::OnConstruct() {
    auto owner = node();
    engine::Check(owner != nullptr, "The ghost host needs its package node");
    _raceManager = owner->GetComponent<RaceManager>();
    _checkpointManager = owner->GetComponent<RaceCheckpointManager>();
    _playerManager = owner->GetComponent<RacePlayerManager>();
    // Only the race manager is required; the checkpoint and player managers may be null, and their
    // uses are guarded.
    engine::Check(_raceManager != nullptr, "The ghost host needs the race manager of its package");
    _subscriptions += _raceManager->raceCreated.Subscribe(
        [this](const std::shared_ptr<RacePlayerEntry>& player, const std::shared_ptr<RaceParams>& params) {
            GhostRaceCreated created;
            if (player) created.localPlayer = BikeOf(*player);
            if (params && params->playerParams) created.playerGhostData = params->playerParams->ghostData;
            // Null opponents are skipped, so indices can shift: of three opponents with the second
            // one null, two are passed on and the third becomes number two.
            if (params)
                for (const auto& opponent : params->opponents)
                    if (opponent) created.opponents.push_back(OpponentOf(*opponent));
            raceCreated(created);
        });
    _subscriptions += _raceManager->raceStarted.Subscribe([this] { raceStarted(); });
    _subscriptions += _raceManager->raceFinished.Subscribe([this] { raceFinished(); });
    if (_checkpointManager)
        _subscriptions +=
            _checkpointManager->checkpointEntered.Subscribe([this](const std::shared_ptr<PlayerCheckpointData>& data) {
                if (data) checkpointEntered(data->ghostData);
            });
    _gameEvents += app::GameEventsRegistry::Subscribe<RaceLocalResultInitGameEventData>(*this);
}

void RaceGhostHost::OnDeconstruct() {
    // Handlers go before the managers, so no forwarded event arrives while the pointers are being
    // cleared.
    _gameEvents.Clear();
    _subscriptions = {};
    _raceManager = nullptr;
    _checkpointManager = nullptr;
    _playerManager = nullptr;
}

void RaceGhostHost::Describe(engine::TypeBuilder<RaceGhostHost>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::race
