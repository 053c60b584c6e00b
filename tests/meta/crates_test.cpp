/*
 * Tests the three parts of opening a crate: the activity that steps through the rewards, the
 * action item that brings crate and rewards from the server, and the animation controller. The
 * activity is driven by hand from open crate to single rewards to result, and each step is checked
 * by the events it raises. Action items are parsed from a bucket reply and find their crate by
 * record name. The animation test checks triggers on an animator built in code, so no asset is
 * loaded.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"
#include "meta/crates/crate_action.h"
#include "meta/crates/crate_open_activity.h"
#include "meta/crates/crate_view.h"
#include "meta/crates/crates_feature.h"
#include "meta_fixture.h"

namespace mv8k::meta {
namespace {

class CratesTest : public MetaFixture {
protected:
    // The WoodenCrate record must be there before the reply is parsed, since the action item
    // refers to it by name.
    void SetUp() override {
        MetaFixture::SetUp();
        UseRecords({Record<CrateInfo>("WoodenCrate")});
        BootFeatures({std::make_shared<CratesFeature>()});
    }
    // The rewards are alike in content but are separate objects, so comparing pointers tells which
    // one was revealed.
    static RewardList Rewards(int count) {
        RewardList rewards;
        for (int i = 0; i < count; ++i) rewards.push_back(std::make_shared<server::CurrencyRewardData>());
        return rewards;
    }
};

TEST_F(CratesTest, RewardsAreRevealedOneAtATimeAndEachStepHappensOnce) {
    CrateOpenActivity activity;
    const RewardList rewards = Rewards(3);
    activity.Initialize(std::make_shared<CrateDescriptionData>(), rewards);
    std::vector<std::string> raised;
    engine::Subscriptions events;
    events += activity.crateOpenBegin.Subscribe([&] { raised.push_back("begin"); });
    events += activity.crateOpenEnd.Subscribe([&] { raised.push_back("end"); });
    // Checks from inside the handler that the activity has already moved on when the event is
    // raised: a listener may read currentReward and must find the reward it was handed.
    events += activity.rewardOpening.Subscribe(
        [&](const auto& reward) { raised.push_back(reward == activity.currentReward() ? "reward" : "wrong reward"); });
    events += activity.resultOpening.Subscribe([&] { raised.push_back("result"); });
    int changes = 0;
    events += activity.changed.Subscribe([&] { ++changes; });

    // Before the first step the next reward is known but none is current, so a view must expect
    // null here.
    EXPECT_EQ(activity.closedRewardsCount(), 3);
    EXPECT_FALSE(activity.hasCurrentReward());
    EXPECT_EQ(activity.nextReward(), rewards[0]);
    EXPECT_EQ(activity.currentReward(), nullptr);

    activity.SetAsOpen();  // without OpenCrate: both flags, one event
    // Does nothing, as the crate already counts as open; that is why "begin" is missing from the
    // events expected below.
    activity.OpenCrate();
    EXPECT_TRUE(activity.isCrateOpenBegin() && activity.isCrateOpenEnd());
    activity.OpenNextReward();
    EXPECT_EQ(activity.closedRewardsCount(), 2);
    EXPECT_EQ(activity.currentReward(), rewards[0]);
    EXPECT_EQ(activity.nextReward(), rewards[1]);
    activity.OpenNextReward();
    activity.OpenNextReward();
    EXPECT_TRUE(activity.areAllRewardsOpened());
    EXPECT_EQ(activity.nextReward(), nullptr);
    activity.OpenNextReward();  // past the last: nothing
    // Revealing the last reward does not finish the activity; only OpenResult does, and its second
    // call is ignored.
    EXPECT_FALSE(activity.isFinished());
    activity.OpenResult();
    activity.OpenResult();
    EXPECT_TRUE(activity.isFinished());
    EXPECT_EQ(raised, (std::vector<std::string>{"end", "reward", "reward", "reward", "result"}));
    // One change for each step that took effect: the crate, three rewards and the result make 5.
    // The three repeated or late calls add none.
    EXPECT_EQ(changes, 5);

    CrateOpenActivity empty;
    // A null description and an empty list are accepted. With nothing to reveal, all rewards count
    // as opened from the start.
    empty.Initialize(nullptr, {});
    EXPECT_TRUE(empty.areAllRewardsOpened());
    EXPECT_FALSE(empty.hasCurrentReward());
}

TEST_F(CratesTest, ACrateActionIsReadWithItsRecordOrWithoutOne) {
    // The rewards sit under "items" and keep their order, so the 9 Scrap must come back at index
    // 1.
    const nlohmann::json consume = {{"items",
                                     {{{"type", "currencyValueReward"}, {"target", "Coins"}, {"value", 120}},
                                      {{"type", "currencyValueReward"}, {"target", "Scrap"}, {"value", 9}}}}};
    auto reply = foundation::Hash::FromString(
        nlohmann::json{{"actions",
                        {{"all", true},
                         {"data",
                          {{{"key", "crate-1"},
                            {"type", "CrateRewardAction"},
                            {"group", "shop"},
                            {"info", "WoodenCrate"},
                            {"title", "Wooden crate"},
                            {"consume", consume}},
                           {{"key", "crate-2"}, {"type", "CrateRewardAction"}, {"group", "shop"}}}}}}}
            .dump());
    server::ServerRuntimeMetaUtils::LoadBuckets(reply);
    auto bucket = server::AppDataBucketRegistry::GetBucket("actions");
    auto wooden = bucket->GetItem<CrateActionDataItem>("crate-1");
    ASSERT_NE(wooden, nullptr);
    // The same record object as in the database, not a copy with equal fields.
    EXPECT_EQ(wooden->crateDescriptionData->crateInfo, app::DBList::GetItem<CrateInfo>("WoodenCrate"));
    EXPECT_EQ(wooden->crateDescriptionData->title, "Wooden crate");
    ASSERT_EQ(wooden->rewardList.size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<server::CurrencyRewardData>(wooden->rewardList[1])->count, 9);

    // No record and no rewards: a description all the same, and nothing to reveal.
    auto bare = bucket->GetItem<CrateActionDataItem>("crate-2");
    // Fatal checks, because the lines after them go through these pointers and a null would bring
    // down the whole test run.
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(bare->crateDescriptionData, nullptr);
    EXPECT_EQ(bare->crateDescriptionData->crateInfo, nullptr);
    EXPECT_TRUE(bare->rewardList.empty());
}

TEST_F(CratesTest, TheCrateBouncesOnlyOnceItIsOpen) {
    auto controllerAsset = std::make_shared<engine::AnimatorController>();
    controllerAsset->parameters = {{"Open", engine::AnimatorParameterType::Trigger},
                                   {"Bounce", engine::AnimatorParameterType::Trigger}};
    // One state and no transitions, so nothing uses up a trigger once it is set and GetTrigger can
    // still read it.
    controllerAsset->states = {{"Closed"}};
    engine::SceneObject& crate = engine::SceneObject::Create("Crate");
    auto& animator = crate.AddComponent<engine::Animator>();
    animator.SetController(controllerAsset);
    auto& controller = crate.AddComponent<CrateAnimationController>();
    int opened = 0;
    engine::Subscription counting = controller.opened.Subscribe([&] { ++opened; });

    controller.BounceCrate();
    EXPECT_FALSE(animator.GetTrigger("Bounce"));
    controller.OpenCrate();
    EXPECT_TRUE(animator.GetTrigger("Open"));
    // OpenCrate only sets the trigger. No animation plays here, so the test makes the call that
    // marks the crate as open and raises the event.
    controller.MarkAsOpened();  // the end of the opening animation
    EXPECT_TRUE(controller.isOpened());
    EXPECT_EQ(opened, 1);
    controller.BounceCrate();
    EXPECT_TRUE(animator.GetTrigger("Bounce"));
}

}  // namespace
}  // namespace mv8k::meta
