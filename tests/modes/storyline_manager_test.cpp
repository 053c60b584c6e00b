/*
 * Checks how the storyline manager turns server items into map points and levels, which of them
 * are open, and how a lock is explained. The map reaches the manager in three ways: from replies
 * built by hand and pushed through Apply, from game commands answered by the started server, and
 * from the generator of the simulated API. Each reply rebuilds the entries, so a test must fetch
 * points and levels again after one. The fixture builds its own Storyline node, which has to exist
 * before a reply is applied.
 */
#include "modes/storyline/storyline_manager.h"

#include <algorithm>

#include "app/db/db_text_utils.h"
#include "localserver/ghost_record_fixture.h"
#include "meta/actions/common_screens.h"
#include "meta/restrictions/restriction_controller_list.h"
#include "meta/restrictions/restriction_models.h"
#include "modes/storyline/storyline_actions.h"
#include "modes/storyline/storyline_feature.h"
#include "modes_fixture.h"
#include "server/data/buckets/server_runtime_meta_utils.h"
#include "server/simulator/simulated_apis.h"
#include "server/simulator/simulator_request_queue.h"

namespace mv8k::modes {
namespace {

class StorylineManagerTest : public ModesFixture {
protected:
    void SetUp() override {
        ModesFixture::SetUp();
        StartServer();
        BootModes();
        BuildStoryline();
    }
    // Kept apart from SetUp so that a test can deconstruct the node and build it again under other
    // settings. The features are added before Construct, and the manager is fetched after it.
    // Calling this again replaces the manager held by the fixture.
    void BuildStoryline() {
        storylineNode = app::AppNode::CreateNode("Storyline");
        storylineNode->AddFeature(std::make_shared<meta::RestrictionsFeature>());
        storylineNode->AddFeature(std::make_shared<StorylineFeature>());
        storylineNode->Construct();
        manager = Get<StorylineManager>();
    }
    void TearDown() override {
        // The fixture lets go of the manager before the node that provided it is deconstructed,
        // and the base fixture goes last. The null check covers a setup that stopped before the
        // node was created, as the test framework still calls TearDown then.
        manager = nullptr;
        if (storylineNode) storylineNode->Deconstruct();
        storylineNode = nullptr;
        ModesFixture::TearDown();
    }
    // The meta bucket of this reply, and the observers reloaded as after any reply.
    void Apply(const nlohmann::json& reply) {
        // The buckets are loaded first, and then the observers are reloaded from the same hash.
        // The reload is a job, so the loop is pumped until it is done; checking the manager
        // earlier could show the map of the previous reply.
        auto hash = foundation::Hash::FromString(reply.dump());
        server::ServerRuntimeMetaUtils::LoadBuckets(hash);
        auto job = server::DataObserverUtils::CreateReloadObserversJob(hash, false);
        foundation::AsyncJobUtils::Start(job, nullptr);
        EXPECT_TRUE(Pump([&] { return job->done(); }));
        job->Dispose();
    }
    // Builds a Level item with three time tasks of 40, 35 and 30 seconds, the first "completed" of
    // them marked done: 2 gives 1, 1, 0. The fields come in by value, so adding the key, type and
    // tasks leaves the caller's object alone.
    static nlohmann::json Level(const std::string& key, nlohmann::json fields, int completed) {
        nlohmann::json tasks = nlohmann::json::array();
        for (int i = 0; i < 3; ++i)
            tasks.push_back({{"type", "AchieveTime"}, {"time", 40 - 5 * i}, {"completed", i < completed ? 1 : 0}});
        fields["key"] = key;
        fields["type"] = "Level";
        fields["tasks"] = tasks;
        return fields;
    }

    std::shared_ptr<app::AppNode> storylineNode;
    std::shared_ptr<StorylineManager> manager;
};

TEST_F(StorylineManagerTest, TheMapIsRebuiltFromItsItemsWithItsUnlocksAndAPointWithoutALevelIsLeftOff) {
    Login();
    // The numbers checked below follow from this reply: 2 + 3 + 0 + 0 completed tasks make 5, and
    // four levels of three tasks make 12. Five stars also cover the milestone of 3.
    Apply({{"meta",
            {{"data",
              {{{"key", "Storyline"},
                {"type", "Storyline"},
                {"data", {{{"main", "a"}, {"side", "a2"}}, {{"main", "ghost"}}, {{"main", "b"}, {"side", "b2"}}}},
                {"currentMilestone", {{"stars", 3}}}},
               Level("a", {{"stars", -4}}, 2),
               Level("a2", nlohmann::json::object(), 3),
               Level("b", {{"minDivisionIndex", 5}}, 0),
               Level("b2", {{"forceUnlocked", true}, {"stars", 50}}, 0)}}}}});
    ASSERT_EQ(manager->mapPoints().size(), 2u);  // "ghost" has no Level item
    ASSERT_EQ(manager->mapLevels().size(), 4u);
    const auto& first = *manager->mapPoints()[0];
    const auto& second = *manager->mapPoints()[1];
    EXPECT_EQ(first.pointData->mapTaskCountToUnlock, 0);  // a negative threshold counts as 0
    EXPECT_TRUE(first.isUnlocked);
    EXPECT_EQ(first.storylineLevel->levelData->index, 1);
    // The main levels are numbered over the points that were kept, so "b" gets 2 although it comes
    // third in the data. A side level has -1 in place of a number.
    EXPECT_EQ(second.storylineLevel->levelData->index, 2);
    EXPECT_EQ(first.sideLevel->levelData->index, -1);
    EXPECT_EQ(manager->completedTaskCount(), 5);
    EXPECT_EQ(manager->totalTaskCount(), 12);
    EXPECT_TRUE(first.storylineLevel->isUnlocked);
    EXPECT_TRUE(first.sideLevel->isUnlocked);  // its own point's main level has a star
    EXPECT_EQ(first.sideLevel->previousLevel.lock(), first.storylineLevel);
    EXPECT_FALSE(second.storylineLevel->isUnlocked);  // its division is not reached
    EXPECT_TRUE(second.storylineLevel->isPreviousLevelUnlocked);
    EXPECT_TRUE(second.sideLevel->isUnlocked);  // bought open: whatever its stars and previous level say
    // The second point is the active one even though its main level is still locked.
    EXPECT_EQ(manager->activePoint(), manager->mapPoints()[1]);
    EXPECT_TRUE(manager->currentMilestoneEntry()->isCompleted());
    EXPECT_EQ(manager->currentMilestoneEntry()->storylineManager.lock(), manager);  // its claim goes there

    meta::RestrictionControllerList& conditions = *Get<meta::RestrictionControllerList>();
    // One condition object is used for three levels by changing its id, so each answer has to come
    // from a fresh lookup.
    auto condition = std::make_shared<StorylineLevelCompleteRestrictionData>();
    condition->levelId = "a2";
    EXPECT_TRUE(conditions.IsCompleted(condition));
    // The title is built from the level's index, and the -1 of a side level comes out as -01.
    EXPECT_EQ(conditions.GetTitle(condition), "Complete storyline level -01");
    condition->levelId = "b";
    EXPECT_FALSE(conditions.IsCompleted(condition));
    // An id that is not on the map counts as not completed and has an empty title.
    condition->levelId = "nowhere";
    EXPECT_FALSE(conditions.IsCompleted(condition));
    EXPECT_EQ(conditions.GetTitle(condition), "");
}

TEST_F(StorylineManagerTest, ARaceFromTheServerRebuildsTheMapWithItsStarsAndOpensTheNextLevel) {
    Login();
    ASSERT_TRUE(GameCommand("Menu", "open", {{"source", "app"}}));
    ASSERT_GE(manager->mapPoints().size(), 18u);
    // Held as a shared pointer, so the old entry outlives the rebuild. Its address can't be
    // reused, which makes the later comparison of before and after meaningful.
    const auto before = manager->mapPoints()[0]->storylineLevel;
    const std::string id = before->levelId;
    EXPECT_TRUE(before->isUnlocked);
    EXPECT_FALSE(manager->mapPoints()[1]->storylineLevel->isUnlocked);
    EXPECT_TRUE(manager->restrictionComponent()->CanPlay(*before));

    ASSERT_TRUE(GameCommand(id, "start", nlohmann::json::object()));
    // One second under the limit of the first task is meant to earn that star alone. With limits
    // of 40, 35 and 30, for instance, a time of 39 would meet just the first. The attached record
    // is made for the same time as the one reported.
    const float slowest = std::dynamic_pointer_cast<TimerMapLevelTaskData>(before->tasks[0]->taskData)->maxTime;
    ASSERT_TRUE(GameCommand(id, "complete",
                            {{"time", slowest - 1},
                             {"raceProgress", 1},
                             {"collectedBonuses", 0},
                             {"record", localserver::Record(slowest - 1)}}));
    const auto after = manager->FindLevel(id);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);  // every reply rebuilds the entries
    EXPECT_EQ(after->completedTaskCount, 1);
    EXPECT_NEAR(after->levelData->bestTime, slowest - 1, 1e-3);
    // One star on the first level is enough to open the main level of the second point, which was
    // locked before the race.
    EXPECT_TRUE(manager->mapPoints()[1]->storylineLevel->isUnlocked);
    EXPECT_EQ(manager->completedTaskCount(), 1);
}

TEST_F(StorylineManagerTest, ALockIsExplainedByItsFirstFailingConditionAndABoughtLevelByItsPriceAlone) {
    std::vector<std::string> toasts;
    // Toasts are collected in a list in place of being shown, so that the explanation can be
    // compared as text.
    meta::CommonScreens::Install({.showToast = [&](const std::string& text) { toasts.push_back(text); }});
    Login();
    // "b" and "b2" want 9 stars, while "a" can give at most 3, so the star condition fails in each
    // case below. The argument decides whether the previous level has a star as well.
    const auto map = [](int starsOnA) {
        return nlohmann::json{{"meta",
                               {{"data",
                                 {{{"key", "Storyline"},
                                   {"type", "Storyline"},
                                   {"data", {{{"main", "a"}}, {{"main", "b"}, {"side", "b2"}}}}},
                                  Level("a", nlohmann::json::object(), starsOnA),
                                  Level("b", {{"stars", 9}}, 0),
                                  Level("b2", {{"forceUnlocked", true}, {"stars", 9}}, 0)}}}}};
    };
    // The expected texts are looked up by the same keys the game uses, so the test does not depend
    // on the wording.
    const std::string previous = app::DBTextUtils::Localize(StorylineTextMap::LEVEL_RESTRICTED_BY_PREVIOUS);
    const std::string stars = app::DBTextUtils::Localize(StorylineTextMap::LEVEL_RESTRICTED_BY_TASKS);
    const struct {
        int starsOnA;
        int point;
        bool side;
        std::vector<std::string> toasts;
    } cases[] = {
        {0, 1, false, {previous}},  // "a" has no star: that comes before the want of stars
        {1, 1, false, {stars}},
        {0, 1, true, {}},   // bought open: neither its previous level nor its stars count, only its price
        {0, 0, false, {}},  // open and affordable: nothing to explain
    };
    for (const auto& test : cases) {
        // Apply replaces the entries, so the point is looked up after it. The list is cleared
        // after it too, which leaves just the toasts of ShowLevelLock.
        Apply(map(test.starsOnA));
        const auto& point = *manager->mapPoints().at(test.point);
        toasts.clear();
        manager->restrictionComponent()->ShowLevelLock(test.side ? point.sideLevel : point.storylineLevel,
                                                       server::TransactionContext{"Test"});
        EXPECT_EQ(toasts, test.toasts) << test.point << test.side << test.starsOnA;
    }
}

TEST_F(StorylineManagerTest, TheSimulatorsMapHasSixtyStarsAndItsFirstSevenLevelsOpen) {
    // The generator fills the manager directly: this test neither logs in nor applies a reply.
    SimulatorStorylineApi::GenerateMap(*manager);
    ASSERT_EQ(manager->mapPoints().size(), 61u);
    EXPECT_EQ(manager->completedTaskCount(), 60);
    // The point at index 10 needs 20 stars. Two stars a point would also fit the next two checks:
    // with 60 in hand, index 30 (60) is open and index 35 (70) is not.
    EXPECT_EQ(manager->mapPoints()[10]->pointData->mapTaskCountToUnlock, 20);
    EXPECT_TRUE(manager->mapPoints()[30]->isUnlocked);
    EXPECT_FALSE(manager->mapPoints()[35]->isUnlocked);
    // Generated side levels carry index 0, where those read from items have -1. The number in the
    // id counts from 1, so index 3 holds "side_level_4".
    EXPECT_EQ(manager->mapPoints()[3]->sideLevel->levelData->index, 0);
    EXPECT_EQ(manager->mapPoints()[3]->sideLevel->levelId, "side_level_4");
    EXPECT_EQ(manager->mapPoints()[5]->sideLevel, nullptr);
    // An open point does not mean an open level: the point at index 30 is unlocked, yet the main
    // levels stop being open at index 7. The active point is the last one whose main level is open
    // in this run.
    for (int k = 0; k < 7; ++k) EXPECT_TRUE(manager->mapPoints()[k]->storylineLevel->isUnlocked) << k;
    EXPECT_FALSE(manager->mapPoints()[7]->storylineLevel->isUnlocked);
    EXPECT_EQ(manager->activePoint(), manager->mapPoints()[6]);
}

TEST_F(StorylineManagerTest, ChosenOnTheDeveloperPanelTheGeneratedMapStandsInForTheServersFromTheNextStart) {
    const auto& offered = server::SimulatedApis::Offered();
    EXPECT_NE(std::find(offered.begin(), offered.end(), "Storyline"), offered.end());
    // The choice takes effect when the node is constructed, so the node from SetUp is taken down
    // and built again after it.
    server::SimulatedApis::SetChosen("Storyline", true);
    storylineNode->Deconstruct();
    BuildStoryline();
    Login();
    // This reply has no items at all, so the 61 points found afterwards can't have come from it.
    Apply({{"meta", {{"data", nlohmann::json::array()}}}});
    EXPECT_EQ(manager->mapPoints().size(), 61u);  // the generated map, not the server's
    EXPECT_EQ(manager->completedTaskCount(), 60);

    auto api = storylineNode->GetComponent<IStorylineApi>();
    ASSERT_NE(std::dynamic_pointer_cast<SimulatorStorylineApi>(api), nullptr);
    // Starting the job puts a request at the head of the simulator's queue, where it waits for an
    // answer. Option 0 answers it with the error, after which the job has to be pumped to its end
    // before its result is read.
    auto start = api->StartRace("storyline_level_1");
    foundation::AsyncJobUtils::Start(start, nullptr);
    auto head = server::SimulatorRequestQueue::Head();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->message.value_or(""), "Start race in level \"storyline_level_1\"");
    server::SimulatorRequestQueue::FinishRequest(head, 0);  // "Error"
    EXPECT_TRUE(Pump([&] { return start->done(); }));
    EXPECT_FALSE(start->result().success);
    start->Dispose();
}

}  // namespace
}  // namespace mv8k::modes
