#pragma once

#include <memory>

#include "modes/road/race_load_job_base.h"
#include "modes/storyline/storyline_api.h"
#include "modes/storyline/storyline_entries.h"
#include "race/core/race_wrapper.h"

namespace mv8k::modes {

class MapLevelRestrictionComponent;

// A storyline level's load: "start" unless the run is a checkpoint retry. The play conditions were checked
// before.
class StorylineRaceLoader final : public race::IRaceLoader {
public:
    class RaceLoadJob final : public RaceLoadJobBase {
    public:
        std::shared_ptr<IStorylineApi> api;
        std::shared_ptr<MapLevelEntry> levelEntry;
        std::shared_ptr<MapLevelRestrictionComponent> restrictionComponent;

    protected:
        bool StartJob() override;
        void OnDispose() override;
    };

    std::shared_ptr<IStorylineApi> api;
    std::shared_ptr<MapLevelEntry> levelEntry;
    std::shared_ptr<MapLevelRestrictionComponent> restrictionComponent;

    std::shared_ptr<foundation::IAsyncJob<bool>> LoadRace(std::shared_ptr<race::RaceParams> raceParams,
                                                          server::TransactionContext transactionContext,
                                                          std::function<void()> beforeRaceLoad) override;
};

// "complete" for a finished run, "abandon" otherwise.
class StorylineRaceComplete final : public race::IRaceComplete {
public:
    std::shared_ptr<MapLevelData> levelData;
    std::shared_ptr<IStorylineApi> api;

    std::shared_ptr<race::RaceCompleteJob> Complete(std::shared_ptr<race::RaceLocalResult> localResult) override;
};

// A crash shows the race's crash menu; it never restarts by itself.
class StorylineRaceCrash final : public race::IRaceCrash {
public:
    std::shared_ptr<foundation::IAsyncJob<>> Crash(std::function<void()> onAutoRestart,
                                                   std::function<void()> onShowGui) override;
};

namespace StorylineRoad {
// The four parts of a storyline race; leaving it lands on the map.
std::shared_ptr<race::SimpleRaceWrapper> CreateRaceWrapper(std::shared_ptr<IStorylineApi> api,
                                                           std::shared_ptr<MapLevelEntry> level,
                                                           std::shared_ptr<MapLevelRestrictionComponent> restrictions);
}  // namespace StorylineRoad

}  // namespace mv8k::modes
