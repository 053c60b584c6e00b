/*
 * Runs one race from spawn to exit. SetParams must come before StartRace, which spawns the local
 * player, puts the bike in place and leaves the clock waiting for the start event unless the
 * params already carry time. Bus events then start, finish or crash the race. Restarts and exits
 * run as jobs of the race wrapper, which can replace the scene and this manager with it, so what
 * those steps need is first copied into a RunEnd and handled without the manager.
 */
#include "race/manager/race_manager.h"

#include "app/events/game_events_registry.h"
#include "app/features/app_node.h"
#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/render/light.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/screens/ui_map_utils.h"
#include "race/camera/race_camera_manager.h"
#include "race/checkpoints/race_checkpoint_manager.h"
#include "race/core/level_objects.h"
#include "race/core/race_wrapper.h"
#include "race/events/race_events_queue_manager.h"
#include "race/finish/race_finish_manager.h"
#include "race/input/race_input_manager.h"
#include "race/players/race_player_manager.h"
#include "race/screens/race_ui_manager.h"
#include "race/screens/race_ui_map.h"
#include "server/actions/action_queue_utils.h"
#include "vehicles/body/moto_rider.h"
#include "vehicles/spawn/vehicles_spawn_utils.h"

namespace mv8k::race {

namespace {
// Starts a job and disposes it once its completion handlers have run. Holds values only, so it runs safely
// after the race package is gone.
template <class Job>
void StartAndDispose(const std::shared_ptr<Job>& job, std::function<void()> onCompleted = {}) {
    // No job counts as a completed one: the callback still runs, at once.
    if (!job) {
        if (onCompleted) onCompleted();
        return;
    }
    // The job keeps the handler, so capturing it strongly would make it hold itself.
    std::weak_ptr<Job> weak = job;
    job->SubscribeCompleted([weak, onCompleted = std::move(onCompleted)] {
        // The local copy keeps the callable alive through its own call, even if that call leads to
        // the job dropping its handlers.
        std::function<void()> callback = onCompleted;
        if (callback) callback();
        if (auto done = weak.lock()) done->Dispose();
    });
    job->Start();
}
}  // namespace

float RaceManager::playerNormalizedPosition() const {
    return _localPlayer ? _localPlayer->normalizedPosition : 0;
}

bool RaceManager::hasCheckpoint() const {
    return _localPlayer && _localPlayer->lastCheckpoint != nullptr;
}

std::shared_ptr<server::IPriceData> RaceManager::restartPrice() const {
    return _raceParams ? _raceParams->restartPrice : nullptr;
}

std::shared_ptr<server::IPriceData> RaceManager::checkpointPrice() const {
    return _raceParams ? _raceParams->checkpointPrice : nullptr;
}

// The wrapper is taken from the params, so null params clear both, and RestartRace then does
// nothing.
void RaceManager::SetParams(std::shared_ptr<RaceParams> params) {
    _raceParams = std::move(params);
    _raceWrapper = _raceParams ? _raceParams->raceWrapper : nullptr;
}

// The order matters. Listeners of raceCreated need the spawned player, and must hear it before
// RestoreCheckpoint, which may raise raceStarted at once. Snapping follows the last placement, as
// an earlier snap would be undone by the move to the checkpoint, and the camera is attached when
// the bike is where it stays.
void RaceManager::StartRace() {
    engine::Check(_raceParams != nullptr, "The race has no params");
    if (_inputManager) _inputManager->SetRaceParams(*_raceParams);
    if (_uiManager) _uiManager->PrepareUI();
    SpawnLocalPlayer();
    raceCreated(_localPlayer, _raceParams);
    RestoreCheckpoint();
    SnapToGround();
    if (_cameraManager && _localPlayer) _cameraManager->SetCameraFollowNormal(*_localPlayer);
    SetUpLights();
    // Set once the steps above are done and ahead of the change mark, so whoever reacts to the
    // change reads it as true.
    _isInitialized = true;
    MarkAsChanged();
}

// Without a player manager there is no local player, and the later steps check for that. Without
// vehicle data the entry exists and counts as alive, but no rider is spawned for it.
void RaceManager::SpawnLocalPlayer() {
    if (!_playerManager) return;
    _localPlayer = _playerManager->AddLocalPlayer();
    const auto& player = _raceParams->playerParams;
    auto data = player ? player->playerData : nullptr;
    auto vehicle = data ? data->vehicleData() : nullptr;
    if (vehicle) _playerManager->SpawnRider(*_localPlayer, *vehicle, data->characterData());
    _localPlayer->isAlive = true;
    if (_inputManager) _inputManager->SetPlayer(_localPlayer);
    // A first placement only: RestoreCheckpoint moves the bike on when the params name a track
    // point that is found.
    if (_checkpointManager && _checkpointManager->startPoint())
        _localPlayer->SetVehiclePosition(_checkpointManager->startPoint()->respawnPosition);
}

void RaceManager::RestoreCheckpoint() {
    // The base time has to be set before OnStarted below starts the stopwatch.
    stopwatch.SetBaseTime(_raceParams->raceTimer);
    auto point = _checkpointManager ? _checkpointManager->FindTrackPoint(_raceParams->checkpointId) : nullptr;
    if (point && _localPlayer) _localPlayer->SetVehiclePosition(point->respawnPosition);
    if (_raceParams->penaltyTime > 0 && _uiManager && _playerManager) _uiManager->ShowPenaltyTime(*_playerManager);
    // Time already on the clock means a continued run, which starts at once: with raceTimer 12 the
    // race is running when StartRace returns, while with 0 it waits for the start event.
    if (_raceParams->raceTimer > 0) OnStarted();
}

void RaceManager::SnapToGround() {
    if (!_localPlayer) return;
    _localPlayer->SetVehiclePosition(LevelObjects::GroundPoint(_localPlayer->GetVehiclePosition()));
}

void RaceManager::SetUpLights() {
    // Directional lights get full-strength hard shadows and point lights are switched off; other
    // types stay as the level has them.
    for (engine::Light* light : LevelObjects::FindAll<engine::Light>()) {
        if (light->type == engine::LightType::Directional) {
            light->shadowStrength = 1;
            light->shadows = engine::LightShadows::Hard;
        } else if (light->type == engine::LightType::Point) {
            light->SetEnabled(false);
        }
    }
}

// The pause rests on the global time scale, so each way out of the race has to put it back to 1:
// ResumeRace, OnExit, the action run before a load, and the completion of Exit.
void RaceManager::PauseRace() {
    engine::Time::SetTimeScale(0);
    if (_uiManager) _uiManager->OpenPauseScreen();
}

void RaceManager::ResumeRace() {
    engine::Time::SetTimeScale(1);
    if (_uiManager) _uiManager->ClosePauseScreen();
}

void RaceManager::InvokeCrash() {
    engine::Transform* root = _localPlayer ? _localPlayer->vehiclePhysicsRoot.TryGet() : nullptr;
    auto* rider = root ? root->sceneObject().GetComponentInChildren<vehicles::MotoRider>(true) : nullptr;
    if (!rider) {
        engine::Log::Warning("No MotoRider");
        return;
    }
    // Time must run again first, or the fall would stand still at time scale 0.
    ResumeRace();
    rider->KillRider();
}

void RaceManager::ContinueFromCheckpoint(const std::string& source) {
    RestartRace(source, true);
}

void RaceManager::RestartRace(const std::string& source) {
    RestartRace(source, false);
}

void RaceManager::RestartRace(const std::string& source, bool useCheckpoint) {
    if (!_raceWrapper) return;
    // Both arguments only read the manager, so the order in which they are evaluated makes no
    // difference.
    Load(CaptureRunEnd(), CreateRestartParams(useCheckpoint), source);
}

// Copies what the steps after the race need, as the manager may be gone by then; the fail screen
// stays null without a UI manager.
RaceManager::RunEnd RaceManager::CaptureRunEnd() const {
    RunEnd run{_raceWrapper, _raceParams, nullptr};
    if (_uiManager) run.failScreen = forms::UIMapUtils::Screen(_uiManager->uiMap(), &RaceUIMap::failScreenReference);
    return run;
}

void RaceManager::Load(const RunEnd& run, std::shared_ptr<RaceParams> params, const std::string& source) {
    if (!run.wrapper) return;
    // The load replaces the race package: the action holds the fail screen's record, never the manager.
    auto beforeLoad = [failScreen = run.failScreen] {
        engine::Time::SetTimeScale(1);
        if (failScreen) forms::GUIFormManagerUtils::SimpleClose(failScreen);
    };
    // An empty source falls back to the default one, so the transaction carries a source either
    // way.
    server::TransactionContext context{source.empty() ? defaultSource : source};
    StartAndDispose(run.wrapper->LoadRace(std::move(params), context, beforeLoad));
}

void RaceManager::ResetForFullRestart(RaceParams& params) {
    params.raceTimer = 0;
    params.checkpointId = 0;
    params.failsCount = 0;
    params.penaltyTime = 0;
    // Replaces the pointer instead of emptying the recording, so anyone else who holds the old one
    // keeps it whole.
    if (params.playerParams) params.playerParams->ghostData = std::make_shared<GhostData>();
    params.collectedRewardPoints.clear();
}

// Works on a copy of the current params, then either continues from the last checkpoint with a
// penalty or resets the run's progress. The caller must have params set, since they are
// dereferenced unchecked.
std::shared_ptr<RaceParams> RaceManager::CreateRestartParams(bool useCheckpoint) const {
    auto params = std::make_shared<RaceParams>();
    params->CopyFrom(*_raceParams);
    if (useCheckpoint) {
        const auto& last = _localPlayer ? _localPlayer->lastCheckpoint : nullptr;
        // Time ridden after the checkpoint is dropped: with a checkpoint at 40 and a crash at 47,
        // the clock resumes at 40 plus the penalty. With no checkpoint the base is the time this
        // run began with, so a run begun at 0 restarts at one penalty, and the next such restart
        // at two.
        params->raceTimer = (last ? last->distanceTime : _raceParams->raceTimer) + CHECKPOINT_PENALTY;
        params->checkpointId = last ? last->checkpointId : 0;
        // Holds the latest penalty alone, not the sum; above zero it makes RestoreCheckpoint show
        // the penalty after the load.
        params->penaltyTime = CHECKPOINT_PENALTY;
        params->failsCount = _raceParams->failsCount + 1;
        if (last && last->ghostData && params->playerParams) params->playerParams->ghostData = last->ghostData;
        // Without a checkpoint entered the bike goes back to the start point, and its ghost with it: the frames
        // recorded since would have it leap back from where it crashed, a record that no server takes as ridden.
        if (!last && params->playerParams) params->playerParams->ghostData = std::make_shared<GhostData>();
        // Taken from the player, not from the copied params, so points collected during this run
        // survive the restart.
        if (_localPlayer) params->collectedRewardPoints = _localPlayer->collectedRewardPoints;
    } else {
        ResetForFullRestart(*params);
    }
    return params;
}

void RaceManager::ExitRace() {
    FinishAndExit(CreateLocalResult(false), {});
}

void RaceManager::FinishRace() {
    FinishAndExit(CreateLocalResult(true), {});
}

// Leaves by the same path as ExitRace and FinishRace; what differs is the finished flag in the
// result and the callback.
void RaceManager::DoFinishAndExit(bool isFinished, std::function<void()> callback) {
    FinishAndExit(CreateLocalResult(isFinished), std::move(callback));
}

void RaceManager::FailRace() {
    if (_uiManager) _uiManager->OpenFailScreen();
}

void RaceManager::OnExit() {
    engine::Time::SetTimeScale(1);
}

// Reads the stopwatch as it stands, so a final time requires it to be stopped beforehand. Without
// a local player, progress and bonus count are 0.
std::shared_ptr<RaceLocalResult> RaceManager::CreateLocalResult(bool finished) const {
    auto result = std::make_shared<RaceLocalResult>();
    result->finished = finished;
    result->time = stopwatch.timer();
    result->raceProgress = playerNormalizedPosition();
    result->collectedBonusCount = _localPlayer ? static_cast<int32_t>(_localPlayer->collectedRewardPoints.size()) : 0;
    return result;
}

void RaceManager::FinishAndExit(std::shared_ptr<RaceLocalResult> result, std::function<void()> callback) {
    // Raised first and even without a finish manager; the finish job below is given the same
    // result object, so it sees what listeners have put in.
    app::GameEventsRegistry::Invoke(RaceLocalResultInitGameEventData{{}, result});
    if (!_finishManager) return;
    _finishManager->SetFinishCode(RaceFinishCode::Exit);
    auto job = _finishManager->CreateFinishJob(_raceWrapper, result);
    std::weak_ptr<FinishJob> weakJob = job;
    // Captures the run's end by value and not the manager, so it can still exit or restart if the
    // manager goes while the job runs. A job already gone counts as an error.
    job->SubscribeCompleted([run = CaptureRunEnd(), weakJob, callback] {
        auto done = weakJob.lock();
        OnFinishCode(done ? done->result() : RaceFinishCode::Error, run, callback);
        if (done) done->Dispose();
    });
    job->Start();
}

// Needs no manager instance, only the captured run. An error still leaves the race, as Exit does,
// but restarts the action queue before the callback.
void RaceManager::OnFinishCode(RaceFinishCode code, const RunEnd& run, std::function<void()> callback) {
    switch (code) {
        case RaceFinishCode::Error:
            engine::Log::Warning("Got error on race finish");
            // The race did not wait for the actions: one whose screen stood over the race went with its scene, so
            // the queue runs again from the actions still held.
            Exit(run, [callback = std::move(callback)] {
                server::ActionQueueUtils::StartActionQueue(true);
                if (callback) callback();
            });
            return;
        case RaceFinishCode::Exit: Exit(run, std::move(callback)); return;
        case RaceFinishCode::Restart: {
            auto params = std::make_shared<RaceParams>();
            if (run.params) params->CopyFrom(*run.params);
            ResetForFullRestart(*params);
            Load(run, params, finishScreenSource);
            // Runs as soon as the load has been started, whereas the exit paths call back when
            // their job has completed.
            if (callback) callback();
            return;
        }
    }
    engine::Log::Error("Unknown finish code: {0}", static_cast<int32_t>(code));
}

void RaceManager::Exit(const RunEnd& run, std::function<void()> callback) {
    if (!run.wrapper) return;
    // Runs after the exit has replaced the scene: the time scale goes back with values alone.
    StartAndDispose(run.wrapper->Exit(RaceExitParams{}), [callback] {
        engine::Time::SetTimeScale(1);
        if (callback) callback();
    });
}

void RaceManager::OnStarted() {
    // A started race never starts again: a second start would rewind the clock.
    if (_isStarted) return;
    engine::Log::Info("Start race");
    stopwatch.Start();
    // Set before the event, so listeners see a started race and a nested call returns early.
    _isStarted = true;
    raceStarted();
}

void RaceManager::HandleEvent(const RaceStartEnterGameEventData&) {
    OnStarted();
}

void RaceManager::HandleEvent(const RaceFinishEnterGameEventData&) {
    // A finish counts only in a started race and only once, so touching the line again sends no
    // second result.
    if (!_isStarted || _isFinished) return;
    engine::Log::Info("Finish race");
    // Stopped before CreateLocalResult reads the timer below, which fixes the reported time.
    stopwatch.Finish();
    _isFinished = true;
    if (_inputManager) _inputManager->SetFinished(true);
    raceFinished();
    FinishAndExit(CreateLocalResult(true), {});
}

void RaceManager::HandleEvent(const vehicles::MotoDieGameEventData& eventData) {
    // The deaths of other bikes are ignored: only the local player's own moto leads to a crash.
    if (!_localPlayer || !eventData.moto || _localPlayer->moto.TryGet() != eventData.moto) return;
    if (_raceParams && _raceParams->immortalMode) return;
    // The crash is queued instead of handled here; the handler for the crash event does the work.
    if (_eventsQueueManager) _eventsQueueManager->AddGameEvent(RaceCrashGameEventData{});
}

// Clearing isAlive makes this run once per life: a second crash event returns at the first check,
// as does one after the finish. Without a wrapper the crash is still shown, but neither a restart
// nor the fail screen follows.
void RaceManager::HandleEvent(const RaceCrashGameEventData&) {
    if (_isFinished || !_localPlayer || !_localPlayer->isAlive) return;
    if (_playerManager) _playerManager->LaunchRagdoll(*_localPlayer);
    if (_cameraManager) _cameraManager->SetCameraFollowRagdoll(*_localPlayer);
    if (engine::Transform* root = _localPlayer->vehiclePhysicsRoot.TryGet())
        vehicles::VehicleViewUtils::VehicleCrash(root->sceneObject());
    _localPlayer->isAlive = false;
    if (!_raceWrapper) return;
    // The wrapper chooses when to call either action, and by then the manager may have been
    // replaced; a weak reference turns a late call into nothing.
    std::weak_ptr<RaceManager> self = weak_from_this();
    auto autoRestart = [self] {
        if (auto manager = self.lock()) manager->RestartRace(crashSource, true);
    };
    auto showGui = [self] {
        if (auto manager = self.lock()) manager->FailRace();
    };
    StartAndDispose(_raceWrapper->Crash(autoRestart, showGui));
}

// A manager not found on the node stays null, and the methods above test each one before use, so
// the race runs with that part left out.
void RaceManager::OnConstruct() {
    if (auto owner = node()) {
        _uiManager = owner->GetComponent<RaceUIManager>();
        _inputManager = owner->GetComponent<RaceInputManager>();
        _cameraManager = owner->GetComponent<RaceCameraManager>();
        _checkpointManager = owner->GetComponent<RaceCheckpointManager>();
        _playerManager = owner->GetComponent<RacePlayerManager>();
        _finishManager = owner->GetComponent<RaceFinishManager>();
        _eventsQueueManager = owner->GetComponent<RaceEventsQueueManager>();
    }
    _gameEvents += app::GameEventsRegistry::Subscribe<RaceStartEnterGameEventData>(*this);
    _gameEvents += app::GameEventsRegistry::Subscribe<RaceFinishEnterGameEventData>(*this);
    _gameEvents += app::GameEventsRegistry::Subscribe<vehicles::MotoDieGameEventData>(*this);
    _gameEvents += app::GameEventsRegistry::Subscribe<RaceCrashGameEventData>(*this);
}

void RaceManager::OnDeconstruct() {
    // Ends the bus handlers, so later events no longer reach this manager.
    _gameEvents.Clear();
}

// The described methods take no arguments; the restarts, which need a source, are not among them.
void RaceManager::Describe(engine::TypeBuilder<RaceManager>& type) {
    type.Base<app::AppComponent>()
        .Property("isInitialized", &RaceManager::isInitialized)
        .Property("isStarted", &RaceManager::isStarted)
        .Property("raceTime", &RaceManager::raceTime)
        .Property("playerNormalizedPosition", &RaceManager::playerNormalizedPosition)
        .Property("canRestart", &RaceManager::canRestart)
        .Property("canRestartFromCheckpoint", &RaceManager::canRestartFromCheckpoint)
        .Property("hasCheckpoint", &RaceManager::hasCheckpoint)
        .Method("PauseRace", &RaceManager::PauseRace)
        .Method("ResumeRace", &RaceManager::ResumeRace)
        .Method("InvokeCrash", &RaceManager::InvokeCrash)
        .Method("ExitRace", &RaceManager::ExitRace)
        .Method("FailRace", &RaceManager::FailRace)
        .Method("OnExit", &RaceManager::OnExit);
}

}  // namespace mv8k::race
