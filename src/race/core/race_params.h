#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "race/core/race_player_data.h"
#include "race/ghosts/ghost_frame.h"

namespace mv8k::app {
class SceneInfo;
}
namespace mv8k::server {
class IPriceData;
}
namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::race {

class IRaceWrapper;

// What the race ends with, and what follows the finish.
enum class RaceFinishCode : int32_t { Error = 0, Exit = 1, Restart = 2 };

// One racer: the local one or a ghost opponent.
class RacePlayerParams {
public:
    std::shared_ptr<IUserBaseData> userData;
    std::shared_ptr<IPlayerBaseData> playerData;
    // The local racer's frames of earlier runs, which the recorder continues; never null.
    std::shared_ptr<GhostData> ghostData = std::make_shared<GhostData>();
    // An opponent's record as the server sent it (base64 ghost format).
    std::string ghostRecord;
};

// Everything a mode hands to one run. The race manager builds a fresh one for every restart.
class RaceParams {
public:
    std::shared_ptr<IRaceWrapper> raceWrapper;
    std::shared_ptr<app::SceneInfo> sceneInfo;
    std::shared_ptr<RacePlayerParams> playerParams;
    bool canRestart = false;
    std::shared_ptr<server::IPriceData> restartPrice;
    bool canUseCheckpoint = false;  // carried along; the checkpoint restart is always offered
    std::shared_ptr<server::IPriceData> checkpointPrice;
    float raceTimer = 0;       // s already on the stopwatch; above 0 the run is a continuation
    int32_t checkpointId = 0;  // track point to spawn at: 0 start, 1..n checkpoints, n + 1 finish
    int32_t failsCount = 0;    // checkpoint restarts in this race
    float penaltyTime = 0;     // s of penalty in raceTimer for this run; not copied
    bool tileControls = false;
    bool showTutorial = false;
    bool immortalMode = false;  // not copied
    std::vector<std::shared_ptr<RacePlayerParams>> opponents;
    std::vector<int32_t> activeRewardPoints;
    std::vector<int32_t> collectedRewardPoints;

    // Copies everything but penaltyTime and immortalMode; the lists keep their own storage, playerParams is
    // shared.
    void CopyFrom(const RaceParams& source) { CopyFrom(source, *this); }
    static void CopyFrom(const RaceParams& source, RaceParams& destination);
};

// The local racer's outcome of one run.
class RaceLocalResult {
public:
    bool finished = false;
    float time = 0;          // s, whole milliseconds
    float raceProgress = 0;  // 0..1
    std::string playerGhostRecord;
    int32_t collectedBonusCount = 0;
};

// What the mode's completion request gave back.
class RaceResult {
public:
    std::shared_ptr<RaceLocalResult> localResult;
};

struct RaceExitParams {};

}  // namespace mv8k::race
