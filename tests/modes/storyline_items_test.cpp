/*
 * Feeds small JSON documents through the storyline serializers and checks the items that come out.
 * The modes are booted first, because Read takes its command provider and serializer from the
 * application-wide runtime meta settings. Each document is dumped to text, parsed into a Hash and
 * handed to the serializer under test. The level and race finish serializers are built on the same
 * task serializer, so a task list is read alike in both.
 */
#include "modes/storyline/storyline_items.h"

#include "modes_fixture.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::modes {
namespace {

class StorylineItemsTest : public ModesFixture {
protected:
    void SetUp() override {
        ModesFixture::SetUp();
        BootModes();
    }
    // The caller passes the serializer in because two of the three are constructed with the task
    // serializer. The id is set by hand since the documents carry none.
    template <class Item, class Serializer>
    std::shared_ptr<Item> Read(Serializer& serializer, const nlohmann::json& json) {
        server::RuntimeMetaSettings& settings = server::AppRuntimeMetaSettings::settings();
        auto item = std::make_shared<Item>();
        item->SetId("level1");
        serializer.Deserialize(*item, {nullptr, foundation::Hash::FromString(json.dump()),
                                       &settings.commandItemProvider(), &settings.commandItemSerializer()});
        return item;
    }
    // Created together with the fixture object, so before SetUp boots the modes.
    std::shared_ptr<IMapTaskSerializer> tasks = StorylineItemUtils::CreateTaskSerializer();
};

TEST_F(StorylineItemsTest, ALevelKeepsItsTimeTasksAndHasAnUnlockPriceOnlyWithAnUnlockCommand) {
    MapLevelDataItemSerializer serializer(tasks);
    // The second of the four tasks is dropped, so the later ones move up: tasks[1] is the 30
    // second task without a "completed" field, and tasks[2] is the 25 second one with an explicit
    // 0.
    auto level = Read<MapLevelDataItem>(serializer, {{"scene", "NoSuchScene"},
                                                     {"stars", 3},
                                                     {"minDivisionIndex", 2},
                                                     {"tasks",
                                                      {{{"type", "AchieveTime"}, {"time", 40.5}, {"completed", 1}},
                                                       {{"type", "NoCrash"}, {"completed", 1}},
                                                       {{"type", "AchieveTime"}, {"time", 30}},
                                                       {{"type", "AchieveTime"}, {"time", 25}, {"completed", 0}}}}});
    EXPECT_EQ(level->sceneName, "NoSuchScene");
    // A scene that can't be found keeps its name and leaves the package null; the level is still
    // read.
    EXPECT_EQ(level->packageInfo, nullptr);
    EXPECT_EQ(level->starsToUnlock, 3);
    EXPECT_EQ(level->minDivisionIndex, 2);
    ASSERT_EQ(level->tasks.size(), 3u) << "the unknown task is dropped";
    EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<TimerMapLevelTaskData>(level->tasks[0]->taskData)->maxTime, 40.5f);
    EXPECT_TRUE(level->tasks[0]->isCompleted);
    EXPECT_FALSE(level->tasks[1]->isCompleted);
    EXPECT_FALSE(level->tasks[2]->isCompleted);
    EXPECT_FALSE(level->hasUnlockPrice);
    EXPECT_EQ(level->unlockPrice, nullptr);

    // An "unlock" command with an empty item list still counts as a price, a free one. Without the
    // command, as above, the flag is false and the price stays null.
    auto unlockable = Read<MapLevelDataItem>(serializer, {{"unlock", {{"items", nlohmann::json::array()}}}});
    EXPECT_TRUE(unlockable->hasUnlockPrice);
    EXPECT_NE(std::dynamic_pointer_cast<server::FreePriceData>(unlockable->unlockPrice), nullptr);
}

TEST_F(StorylineItemsTest, TheStorylineReadsItsPointsAndMilestoneAndAFinishItsResult) {
    StorylineFeatureDataItemSerializer storyline;
    auto map = Read<StorylineFeatureDataItem>(storyline, {{"data", {{{"main", "a"}, {"side", "a2"}}, {{"main", "b"}}}},
                                                          {"currentMilestone", {{"stars", 6}}}});
    ASSERT_EQ(map->points.size(), 2u);
    EXPECT_EQ(map->points[0].sideLevelId, "a2");
    EXPECT_EQ(map->points[1].storylineLevelId, "b");
    EXPECT_TRUE(map->points[1].sideLevelId.empty());
    EXPECT_EQ(map->milestoneRequiredTaskCount, 6);
    // With no "currentMilestone" the required count falls back to 0.
    EXPECT_EQ(Read<StorylineFeatureDataItem>(storyline, nlohmann::json::object())->milestoneRequiredTaskCount, 0);

    StorylineRaceFinishActionDataItemSerializer finish(tasks);
    // The task's "completed" is 2 here and still reads as true, so the field is not limited to 0
    // and 1. There is no bonus price in the document, and unlike a level's missing unlock price it
    // becomes a free price, not null.
    auto result = Read<StorylineRaceFinishActionDataItem>(
        finish, {{"time", 31.25},
                 {"bestTime", 29.5},
                 {"victoryCoins", 120},
                 {"bonusMultiplier", 2},
                 {"bonusApplied", 1},
                 {"divisionCoins", 12},
                 {"tasks", {{{"type", "AchieveTime"}, {"time", 35}, {"completed", 2}}}}});
    EXPECT_FLOAT_EQ(result->time, 31.25f);
    EXPECT_FLOAT_EQ(result->bestTime, 29.5f);
    EXPECT_EQ(result->finishCoins, 120);
    EXPECT_TRUE(result->isBonusApplied);
    EXPECT_EQ(result->divisionCoins, 12);
    ASSERT_EQ(result->tasks.size(), 1u);
    EXPECT_TRUE(result->tasks[0]->isCompleted);
    EXPECT_NE(std::dynamic_pointer_cast<server::FreePriceData>(result->bonusPrice), nullptr);
    EXPECT_FALSE(result->hasBonus) << "set by the finish screen, not read";
}

}  // namespace
}  // namespace mv8k::modes
