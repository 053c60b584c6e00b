/*
 * Declares the component that holds one run's state and is the way in for the rest of the game.
 * Game events reach it through the HandleEvent overloads, and screens through RaceManagerModel,
 * which reads the getters and forwards button actions. Progress is kept in three flags and the
 * stopwatch. The steps that close a run are static and work from a RunEnd, so they do not depend
 * on the manager still being there.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/components/app_component.h"
#include "app/events/game_event_handler.h"
#include "engine/core/event.h"
#include "race/checkpoints/race_stopwatch.h"
#include "race/core/race_game_events.h"
#include "race/core/race_params.h"
#include "vehicles/physics/moto_dynamic.h"

namespace mv8k::forms {
class IGUIFormInfo;
}
namespace mv8k::server {
class IPriceData;
}

namespace mv8k::race {

class IRaceWrapper;
class RaceCameraManager;
class RaceCheckpointManager;
class RaceEventsQueueManager;
class RaceFinishManager;
class RaceInputManager;
class RacePlayerEntry;
class RacePlayerManager;
class RaceUIManager;

// Runs one race run: spawns the local racer, keeps the clock, turns track events and the bike's death into
// the run's flow, and ends or restarts the run through the mode's handlers.
class RaceManager : public app::AppComponent,
                    public std::enable_shared_from_this<RaceManager>,
                    public app::IGameEventHandler<RaceStartEnterGameEventData>,
                    public app::IGameEventHandler<RaceFinishEnterGameEventData>,
                    public app::IGameEventHandler<vehicles::MotoDieGameEventData>,
                    public app::IGameEventHandler<RaceCrashGameEventData> {
public:
    static constexpr float CHECKPOINT_PENALTY = 2.0f;  // s added for every checkpoint restart
    static constexpr const char* defaultSource = "RestartRace";
    static constexpr const char* crashSource = "RestartFromCrash";
    static constexpr const char* finishScreenSource = "FinishScreen_RestartRace";

    // Handlers get references to the shared pointers, so one that needs the player or params after
    // the call must copy the pointer.
    engine::Event<const std::shared_ptr<RacePlayerEntry>&, const std::shared_ptr<RaceParams>&> raceCreated;
    engine::Event<> raceStarted;
    engine::Event<> raceFinished;
    RaceStopwatch stopwatch;

    bool isInitialized() const { return _isInitialized; }
    bool isStarted() const { return _isStarted; }
    bool isFinished() const { return _isFinished; }
    float raceTime() const { return stopwatch.timer(); }
    float playerNormalizedPosition() const;
    bool canRestart() const { return _raceParams && _raceParams->canRestart; }
    // True whatever the state of the run; whether there is a checkpoint to go back to is
    // hasCheckpoint's question.
    bool canRestartFromCheckpoint() const { return true; }
    bool hasCheckpoint() const;
    std::shared_ptr<server::IPriceData> restartPrice() const;
    std::shared_ptr<server::IPriceData> checkpointPrice() const;
    const std::shared_ptr<RaceParams>& raceParams() const { return _raceParams; }
    const std::shared_ptr<RacePlayerEntry>& localPlayer() const { return _localPlayer; }

    void SetParams(std::shared_ptr<RaceParams> params);
    void StartRace();
    void PauseRace();
    void ResumeRace();
    void InvokeCrash();
    void ContinueFromCheckpoint(const std::string& source = {});
    // A call without arguments lands in this overload with an empty source. The one below has no
    // defaults, so there the caller must decide about the checkpoint.
    void RestartRace(const std::string& source = {});
    void RestartRace(const std::string& source, bool useCheckpoint);
    void ExitRace();
    void FinishRace();
    void DoFinishAndExit(bool isFinished, std::function<void()> callback);
    void FailRace();
    void OnExit();

    // The params of the next run: from the last checkpoint with the penalty, or a fresh start.
    std::shared_ptr<RaceParams> CreateRestartParams(bool useCheckpoint) const;

    // The payload type alone selects the overload; a further event needs its own IGameEventHandler
    // base as well as an override here.
    void HandleEvent(const RaceStartEnterGameEventData& eventData) override;
    void HandleEvent(const RaceFinishEnterGameEventData& eventData) override;
    void HandleEvent(const vehicles::MotoDieGameEventData& eventData) override;
    void HandleEvent(const RaceCrashGameEventData& eventData) override;

    static void Describe(engine::TypeBuilder<RaceManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    void OnStarted();
    void SpawnLocalPlayer();
    void RestoreCheckpoint();
    void SnapToGround();
    void SetUpLights();
    std::shared_ptr<RaceLocalResult> CreateLocalResult(bool finished) const;
    // What the end of a run needs once the race package may be gone: values only, never the manager.
    struct RunEnd {
        // Each pointer here is a further owner, which keeps its object alive for a delayed step
        // even after the manager has released its own.
        std::shared_ptr<IRaceWrapper> wrapper;
        std::shared_ptr<RaceParams> params;
        std::shared_ptr<forms::IGUIFormInfo> failScreen;
    };

    RunEnd CaptureRunEnd() const;
    void FinishAndExit(std::shared_ptr<RaceLocalResult> result, std::function<void()> callback);
    // Static, so there is no manager to reach into: anything this step newly needs has to be
    // captured in RunEnd or passed as an argument.
    static void OnFinishCode(RaceFinishCode code, const RunEnd& run, std::function<void()> callback);
    static void Load(const RunEnd& run, std::shared_ptr<RaceParams> params, const std::string& source);
    static void Exit(const RunEnd& run, std::function<void()> callback);
    static void ResetForFullRestart(RaceParams& params);

    std::shared_ptr<RaceUIManager> _uiManager;
    std::shared_ptr<RaceCheckpointManager> _checkpointManager;
    std::shared_ptr<RaceInputManager> _inputManager;
    std::shared_ptr<RaceCameraManager> _cameraManager;
    std::shared_ptr<RacePlayerManager> _playerManager;
    std::shared_ptr<RaceFinishManager> _finishManager;
    std::shared_ptr<RaceEventsQueueManager> _eventsQueueManager;
    // RaceManagerModel reads these: its source stays disabled until _isInitialized, and its
    // OnUpdate asks for redraws only while _isStarted is true and _isFinished is false.
    bool _isFinished = false;
    bool _isStarted = false;
    bool _isInitialized = false;
    std::shared_ptr<IRaceWrapper> _raceWrapper;
    std::shared_ptr<RaceParams> _raceParams;
    std::shared_ptr<RacePlayerEntry> _localPlayer;
    // Declared last and so destroyed first, while the members above still exist.
    engine::Subscriptions _gameEvents;
};

}  // namespace mv8k::race
