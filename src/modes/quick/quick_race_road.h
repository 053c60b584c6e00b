#pragma once

#include <memory>

#include "modes/quick/quick_race_api.h"
#include "modes/road/race_load_job_base.h"
#include "race/core/race_wrapper.h"

namespace mv8k::modes {

// The quick race's load: "start" unless the run is a checkpoint retry.
class QuickRaceLoader final : public race::IRaceLoader {
public:
    class QuickRaceLoadJob final : public RaceLoadJobBase {
    public:
        std::shared_ptr<IQuickRaceApi> api;

    protected:
        bool StartJob() override;
        void OnDispose() override;
    };

    std::shared_ptr<IQuickRaceApi> api;

    std::shared_ptr<foundation::IAsyncJob<bool>> LoadRace(std::shared_ptr<race::RaceParams> raceParams,
                                                          server::TransactionContext transactionContext,
                                                          std::function<void()> beforeRaceLoad) override;
};

// "complete" for a finished run, "abandon" otherwise.
class QuickRaceComplete final : public race::IRaceComplete {
public:
    std::shared_ptr<IQuickRaceApi> api;

    std::shared_ptr<race::RaceCompleteJob> Complete(std::shared_ptr<race::RaceLocalResult> localResult) override;
};

}  // namespace mv8k::modes
