// The run's params, their copy for a restart, and the pass-through wrapper of the mode's handlers.
#include "race/core/race_params.h"

#include <gtest/gtest.h>

#include "foundation/jobs/callback_job.h"
#include "race/core/race_wrapper.h"

namespace mv8k::race {
namespace {

// The player's ghost data and its frame list must exist from construction on, so code that records
// or replays a ghost can use them without a null check. The frames are checked for emptiness only
// after both pointers pass, since a null here would crash the test instead of failing it.
TEST(RaceParamsTest, ANewOneHasDistinctEmptyListsAndNoPlayer) {
    RaceParams params;
    EXPECT_EQ(params.playerParams, nullptr);
    EXPECT_TRUE(params.opponents.empty() && params.activeRewardPoints.empty() && params.collectedRewardPoints.empty());
    RacePlayerParams player;
    ASSERT_NE(player.ghostData, nullptr);
    ASSERT_NE(player.ghostData->frames, nullptr);
    EXPECT_TRUE(player.ghostData->frames->empty());
}

// The source gets a value other than the default in the fields checked below, so a field that
// CopyFrom misses shows up as a difference.
TEST(RaceParamsTest, ACopySharesThePlayerButNotTheListsAndDropsPenaltyAndImmortality) {
    RaceParams source;
    source.playerParams = std::make_shared<RacePlayerParams>();
    source.raceTimer = 12.5f;
    source.checkpointId = 2;
    source.failsCount = 3;
    source.penaltyTime = 2;
    source.immortalMode = true;
    source.tileControls = source.showTutorial = source.canRestart = true;
    source.activeRewardPoints = {0, 1};
    source.collectedRewardPoints = {1};
    source.opponents = {std::make_shared<RacePlayerParams>()};

    RaceParams copy;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.playerParams, source.playerParams);
    EXPECT_EQ(copy.raceTimer, 12.5f);
    EXPECT_EQ(copy.checkpointId, 2);
    EXPECT_EQ(copy.failsCount, 3);
    EXPECT_TRUE(copy.tileControls && copy.showTutorial && copy.canRestart);
    // The source holds 2 and true here, so 0 and false prove that a restart begins without the
    // last run's penalty or immortality.
    EXPECT_EQ(copy.penaltyTime, 0);
    EXPECT_FALSE(copy.immortalMode);

    // Changing the source after the copy tells lists of its own from shared ones: the copy must
    // keep {0, 1}, {1} and its one opponent.
    source.activeRewardPoints.push_back(7);
    source.collectedRewardPoints.clear();
    source.opponents.clear();
    EXPECT_EQ(copy.activeRewardPoints, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(copy.collectedRewardPoints, (std::vector<int32_t>{1}));
    EXPECT_EQ(copy.opponents.size(), 1u);
}

// A loader that remembers what it was given and hands out one job.
class RecordingLoader : public IRaceLoader {
public:
    // Made once per loader and never started, so a test can compare the pointer it gets back with
    // this one.
    std::shared_ptr<foundation::IAsyncJob<bool>> job = std::make_shared<foundation::CallbackJob<int, bool>>();
    std::string source;
    std::function<void()> beforeLoad;

    // The params are ignored. The callback is stored and not called, which leaves the test to
    // decide when it runs.
    std::shared_ptr<foundation::IAsyncJob<bool>> LoadRace(std::shared_ptr<RaceParams>,
                                                          server::TransactionContext context,
                                                          std::function<void()> beforeRaceLoad) override {
        source = context.source;
        beforeLoad = std::move(beforeRaceLoad);
        return job;
    }
};

TEST(SimpleRaceWrapperTest, PassesArgumentsThroughAndReturnsTheVeryJob) {
    auto loader = std::make_shared<RecordingLoader>();
    SimpleRaceWrapper wrapper;
    wrapper.raceLoader = loader;
    int calls = 0;
    auto job = wrapper.LoadRace(std::make_shared<RaceParams>(), {"RestartFromCrash"}, [&] { ++calls; });
    EXPECT_EQ(job, loader->job);
    EXPECT_EQ(loader->source, "RestartFromCrash");
    // Calling the stored callback by hand shows that the wrapper handed on the caller's own
    // function: the counter goes from 0 to 1.
    loader->beforeLoad();
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(wrapper.Exit({}), engine::Fault) << "an unset handler is the mode's fault";
}

}  // namespace
}  // namespace mv8k::race
