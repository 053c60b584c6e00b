/*
 * Runs the ghosts of a race from the events of its IGhostRaceHost. On creation it takes the start
 * point, sets up a recorder for the local bike and builds a puppet for each usable opponent; on
 * start it sets them going, and on finish it closes the recording and announces it. Recorder and
 * puppets share the manager's weak race pointer and routine container, and both work relative to
 * _startPoint, so that point must be known before either is made.
 */
#include "race/ghosts/ghost_manager.h"

#include "app/features/app_node.h"
#include "app/loop/engine_loop_manager.h"
#include "app/loop/routine_container.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "race/ghosts/ghost_frame.h"
#include "race/ghosts/ghost_player_controller.h"
#include "race/ghosts/ghost_race_host.h"
#include "race/ghosts/ghost_recorder_controller.h"
#include "race/ghosts/ghost_utils.h"
#include "race/ghosts/ghost_writer_classic.h"
#include "race/objects/track_points.h"

namespace mv8k::race {

// Both callbacks empty a reader's frame list but leave its cursor and last sampled time. FillFrame
// copes with that by going back to the first pair when the time steps back.
GhostManager::GhostManager()
    : _ghostReadersPool([](GhostReaderClassic& reader) { reader.Clear(); },
                        [](GhostReaderClassic& reader) { reader.Clear(); }) {}

GhostManager::~GhostManager() = default;

void GhostManager::Describe(engine::TypeBuilder<GhostManager>& type) {
    type.Base<app::AppComponent>();
}

void GhostManager::OnConstruct() {
    auto node = this->node();
    engine::Check(node != nullptr, "The ghost manager needs its package node");
    // The loop is optional, the race is not. Without a loop the handle stays empty, and the
    // controllers, which copy it when they are built, do nothing in Start.
    if (auto loop = node->GetComponent<app::EngineLoopManager>()) _routineContainer = loop->CreateRoutineContainer();
    auto race = node->GetComponent<IGhostRaceHost>();
    engine::Check(race != nullptr, "The ghost manager needs the race of its package");
    _race = race;
    _subscriptions += race->raceStarted.Subscribe([this] { OnRaceStarted(); });
    _subscriptions += race->raceFinished.Subscribe([this] { OnRaceFinished(); });
    _subscriptions += race->raceCreated.Subscribe([this](const GhostRaceCreated& created) { OnRaceCreated(created); });
    _subscriptions += race->checkpointEntered.Subscribe(
        [this](std::shared_ptr<GhostData>& ghostData) { OnCheckpointEntered(ghostData); });
    _subscriptions +=
        race->raceLocalResultInit.Subscribe([this](std::string& record) { HandleRaceLocalResultInit(record); });
}

void GhostManager::OnDeconstruct() {
    // The handlers capture this, so they are dropped first; no race event then reaches a manager
    // that is half taken down.
    _subscriptions.Clear();
    _ghostPlayers.clear();
    if (app::RoutineContainer* routines = _routineContainer.TryGet()) routines->Destroy();
    _routineContainer = {};
}

Bytes GhostManager::GetGhostBytes() const {
    return _ghostRecorder ? _ghostRecorder->GetBytes() : GhostWriterClassic().ToBytes();
}

glm::vec3 GhostManager::GetPlayerOffset(int playerIndex) const {
    return _startPoint + glm::vec3(-0.5f * static_cast<float>(playerIndex), 0, 0);
}

void GhostManager::OnRaceCreated(const GhostRaceCreated& created) {
    // Must come first: the recorder copies _startPoint as its offset, and the opponents' lanes and
    // finish targets are computed from it.
    if (auto race = _race.lock()) _startPoint = race->startPointPosition();
    AddLocalPlayer(created.localPlayer, created.playerGhostData);
    AddOpponents(created.opponents);
}

void GhostManager::AddLocalPlayer(const GhostRacerBike& localPlayer, std::shared_ptr<GhostData> ghostData) {
    engine::Transform* root = localPlayer.visualRoot.TryGet();
    engine::Check(root != nullptr, "The local player has no visual bike");
    auto frameRecorder = std::make_shared<MotoFrameRecorder>(*root);
    frameRecorder->offset = _startPoint;
    _ghostRecorder = std::make_shared<GhostRecorderController>(_race, _routineContainer, std::move(frameRecorder),
                                                               std::make_shared<GhostWriterClassic>());
    // With saved frames the run goes on in that same list; without a GhostData an empty one stands
    // in, since InitGhost takes its list from a record.
    if (!ghostData) ghostData = std::make_shared<GhostData>();
    _ghostRecorder->InitGhost(*ghostData);
}

void GhostManager::AddOpponents(const std::vector<GhostOpponent>& opponents) {
    // Lanes follow the list position: if the second of three opponents is left out, the third
    // still rides 1.5 units from the start point.
    for (std::size_t i = 0; i < opponents.size(); ++i)
        AddOpponent(opponents[i], GetPlayerOffset(static_cast<int>(i) + 1));
}

bool GhostManager::AddOpponent(const GhostOpponent& opponent, glm::vec3 offset) {
    const char* fault = nullptr;
    std::optional<Bytes> bytes;
    auto reader = _ghostReadersPool.Get();
    // The order matters: bytes is filled inside the third condition and dereferenced in the
    // fourth, which is reached only when decoding succeeded. The first failing test names the
    // fault, and the reader goes back to the pool.
    if (!opponent.vehicleData || !opponent.characterData)
        fault = "no player data";
    else if (opponent.ghostRecord.empty())
        fault = "no record";
    else if (!(bytes = GhostUtils::StringToBytes(opponent.ghostRecord)))
        fault = "the record is not base64";
    else if (!reader->FromBytes(*bytes))
        fault = "the record cannot be read";
    if (fault) {
        engine::Log::Warning("A ghost is left out: {0}", fault);
        _ghostReadersPool.Release(std::move(reader));
        return false;
    }
    auto ghost = CreateGhostPlayerController(opponent, offset, std::move(reader));
    if (!ghost) return false;
    ghost->ResetPosition();
    return true;
}

void GhostManager::AddLocalPlayerRuntimeOpponent(const GhostOpponent& playerData, const GhostData& ghostData) {
    auto reader = _ghostReadersPool.Get();
    reader->FromGhostData(ghostData);
    if (auto ghost = CreateGhostPlayerController(playerData, GetPlayerOffset(1), std::move(reader)))
        ghost->ResetPosition();
}

std::shared_ptr<GhostPlayerController> GhostManager::CreateGhostPlayerController(
    const GhostOpponent& playerData, glm::vec3 offset, std::shared_ptr<GhostReaderClassic> reader) {
    auto race = _race.lock();
    if (!race) return nullptr;
    const GhostRacerBike bike = race->AddGhostPlayer(playerData);
    engine::Transform* visualRoot = bike.visualRoot.TryGet();
    if (!visualRoot) {
        engine::Log::Warning("A ghost is left out: its bike could not be built");
        return nullptr;
    }
    // A ghost has no physics and touches nothing.
    if (engine::SceneObject* physicsRoot = bike.physicsRoot.TryGet()) physicsRoot->SetActive(false);
    auto framePlayer = std::make_shared<MotoFramePlayer>(*visualRoot);
    framePlayer->offset = offset;
    // Example: with the start at x = 10 and the finish target at x = 110, the stored target is x =
    // 100; lane 1 has the offset 9.5, so the glide ends at 109.5.
    std::optional<GhostPlayerController::Target> target;
    if (RideFinishPoint* finish = race->finishPoint()) {
        if (engine::Transform* point = finish->finishTarget.TryGet())
            // In the record's coordinates: the frame player adds the start point with the lane.
            target = GhostPlayerController::Target{point->position() - _startPoint, point->rotation()};
    }
    auto ghost = std::make_shared<GhostPlayerController>(_race, _routineContainer, std::move(reader),
                                                         std::move(framePlayer), target);
    // The playback routine holds its controller weakly, so this list is what keeps the ghost alive
    // and lets OnRaceStarted reach it.
    _ghostPlayers.push_back(ghost);
    return ghost;
}

void GhostManager::OnRaceStarted() {
    if (_ghostRecorder) _ghostRecorder->Start();
    for (const auto& ghost : _ghostPlayers) ghost->Start();
}

void GhostManager::OnRaceFinished() {
    engine::Log::Info("Player ghost recorded");
    if (_ghostRecorder) {
        // Stopped before the final frame is written, so that the sampling routine adds nothing
        // after it. The ghosts are not stopped here and can still glide to the finish.
        _ghostRecorder->Stop();
        auto race = _race.lock();
        _ghostRecorder->WriteGhost(race ? race->timer() : 0);
    }
    ghostRecorded();
}

void GhostManager::OnCheckpointEntered(std::shared_ptr<GhostData>& checkpointGhostData) {
    // Each checkpoint gets a list of its own, apart from the one the recorder goes on filling;
    // without a recorder it stays empty.
    checkpointGhostData = std::make_shared<GhostData>();
    if (_ghostRecorder) _ghostRecorder->ghostWriter()->CloneFramesTo(*checkpointGhostData->frames);
}

void GhostManager::HandleRaceLocalResultInit(std::string& playerGhostRecord) {
    playerGhostRecord = GhostUtils::GetRaceRecord(*this);
}

}  // namespace mv8k::race
