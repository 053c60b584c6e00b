#pragma once

#include <functional>
#include <memory>

#include "foundation/jobs/async_job.h"
#include "race/core/race_params.h"
#include "server/requests/response_data.h"
#include "server/requests/transaction_utils.h"

namespace mv8k::race {

using RaceCompleteJob = foundation::IAsyncJob<server::ResponseData<std::shared_ptr<RaceResult>>>;

// The mode's handlers. Each returns an unstarted job that the race starts and disposes.
class IRaceLoader {
public:
    virtual ~IRaceLoader() = default;
    // Charges the price, calls beforeRaceLoad once right before the scene load, and completes with whether
    // the race was loaded and started.
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> LoadRace(std::shared_ptr<RaceParams> raceParams,
                                                                  server::TransactionContext transactionContext,
                                                                  std::function<void()> beforeRaceLoad) = 0;
};

class IRaceComplete {
public:
    virtual ~IRaceComplete() = default;
    virtual std::shared_ptr<RaceCompleteJob> Complete(std::shared_ptr<RaceLocalResult> localResult) = 0;
};

class IRaceCrash {
public:
    virtual ~IRaceCrash() = default;
    // The job invokes one of the two: continue from the checkpoint at once, or open the fail screen.
    virtual std::shared_ptr<foundation::IAsyncJob<>> Crash(std::function<void()> onAutoRestart,
                                                           std::function<void()> onShowGui) = 0;
};

class IRaceExit {
public:
    virtual ~IRaceExit() = default;
    // Leaves the race scene.
    virtual std::shared_ptr<foundation::IAsyncJob<>> Exit(RaceExitParams exitParams) = 0;
};

class IRaceWrapper : public IRaceLoader, public IRaceComplete, public IRaceCrash, public IRaceExit {};

// Passes each call to the handler in its field; an unset field is the mode's fault.
class SimpleRaceWrapper : public IRaceWrapper {
public:
    std::shared_ptr<IRaceLoader> raceLoader;
    std::shared_ptr<IRaceComplete> raceComplete;
    std::shared_ptr<IRaceCrash> raceCrash;
    std::shared_ptr<IRaceExit> raceExit;

    std::shared_ptr<foundation::IAsyncJob<bool>> LoadRace(std::shared_ptr<RaceParams> raceParams,
                                                          server::TransactionContext transactionContext,
                                                          std::function<void()> beforeRaceLoad) override;
    std::shared_ptr<RaceCompleteJob> Complete(std::shared_ptr<RaceLocalResult> localResult) override;
    std::shared_ptr<foundation::IAsyncJob<>> Crash(std::function<void()> onAutoRestart,
                                                   std::function<void()> onShowGui) override;
    std::shared_ptr<foundation::IAsyncJob<>> Exit(RaceExitParams exitParams) override;
};

// Loads a level scene, builds the race in it and starts the race with the params.
class IRaceSceneLoader {
public:
    virtual ~IRaceSceneLoader() = default;
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> LoadRace(std::shared_ptr<RaceParams> raceParams) = 0;
};

}  // namespace mv8k::race
