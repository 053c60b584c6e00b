#pragma once

#include <memory>
#include <string>

#include "meta/core/menu_loader_interfaces.h"
#include "modes/duels/duel_race_api.h"
#include "modes/road/race_load_job_base.h"
#include "race/core/race_wrapper.h"

namespace mv8k::modes {

// The duel's load: "start" with the duel unless the run is a checkpoint retry.
class DuelRaceLoader final : public race::IRaceLoader {
public:
    class RaceLoadJob final : public RaceLoadJobBase {
    public:
        std::shared_ptr<IDuelRaceApi> api;
        std::string duelId;

    protected:
        bool StartJob() override;
        void OnDispose() override;
    };

    std::shared_ptr<IDuelRaceApi> api;
    std::string duelId;

    std::shared_ptr<foundation::IAsyncJob<bool>> LoadRace(std::shared_ptr<race::RaceParams> raceParams,
                                                          server::TransactionContext transactionContext,
                                                          std::function<void()> beforeRaceLoad) override;
};

// "complete" for a finished run, "abandon" otherwise.
class DuelRaceComplete final : public race::IRaceComplete {
public:
    std::shared_ptr<IDuelRaceApi> api;
    std::string duelId;

    std::shared_ptr<race::RaceCompleteJob> Complete(std::shared_ptr<race::RaceLocalResult> localResult) override;
};

// Back in the menu after a duel: reloads the duels and opens their screen.
class DuelRaceMenuLoadExtension final : public meta::IMenuLoaderExtension {
public:
    std::shared_ptr<foundation::IAsyncJob<>> Init() override;
};

}  // namespace mv8k::modes
