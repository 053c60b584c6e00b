#include <optional>
#include <string>

#include "meta/meta_fixture.h"
#include "modes/daily/daily_task_feature.h"
#include "modes/daily/daily_task_manager.h"
#include "modes/daily/daily_task_models.h"
#include "modes/register_types.h"

namespace mv8k::modes {
namespace {

// The daily tasks among the meta package's features, as the game loads them, against the stand-in server.
class DailyTasksTest : public meta::MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        RegisterTypes();
        StartServer();
        UseRecords();
        BootFeatures({std::make_shared<DailyTaskFeature>()});
        login = Login();
        manager = Get<DailyTaskManager>();
        ASSERT_TRUE(manager);
    }
    void TearDown() override {
        MetaFixture::TearDown();
        ResetState();
    }
    // The player's daily tasks item rewritten on the server with `points` and the milestones reached by them,
    // then sent to the game in a command's reply.
    void GivePoints(int points) {
        // Each call starts from the item as it was at login, so changes made on the server since
        // then are not part of these fields.
        nlohmann::json fields = localserver::FindItem(login.at("meta"), "DailyTaskFeature");
        // Key and type travel as arguments of their own in the command below, so they are taken
        // out of the fields.
        fields.erase("key");
        fields.erase("type");
        fields["points"] = points;
        // Reaching the threshold exactly is enough. With 7 points the first milestone, at 3,
        // becomes available.
        for (auto& milestone : fields["milestones"]) milestone["available"] = points >= milestone.at("points");
        ASSERT_TRUE(GameCommand("Test", "put",
                                {{"key", "DailyTaskFeature"}, {"type", "DailyTaskFeature"}, {"fields", fields}}));
    }

    nlohmann::json login;
    std::shared_ptr<DailyTaskManager> manager;
};

TEST_F(DailyTasksTest, TheLoginBringsTheMilestonesAndTheEndOfThePeriod) {
    ASSERT_EQ(manager->milestones().size(), 4u);
    EXPECT_EQ(manager->points(), 0);
    EXPECT_EQ(manager->maxPoints(), 15);
    EXPECT_EQ(manager->milestones()[0]->points, 3);
    ASSERT_EQ(manager->milestones()[0]->rewards.size(), 1u);
    // With 0 points even the first milestone, at 3, is out of reach, so none is active.
    EXPECT_EQ(manager->activeMilestoneEntry(), nullptr);
    EXPECT_TRUE(manager->finishDateEvent().hasDate());
    // The period lasts one day, 86400 seconds, compared to within a millisecond because the dates
    // are not expected to match to the last tick.
    EXPECT_NEAR((manager->finishDateEvent().date().finishedAt - manager->startedAt()).totalSeconds(), 86400, 0.001);
    EXPECT_EQ(manager->startedAt().kind, engine::DateTimeKind::Utc);
}

TEST_F(DailyTasksTest, OnlyTheFirstReachedMilestoneIsClaimedAndTheServerMarksIt) {
    GivePoints(7);
    auto model = std::make_shared<DailyTaskManagerModel>();
    model->SetItem(manager);
    EXPECT_TRUE(model->hasAvailableReward());
    EXPECT_NEAR(model->pointsProgress(), 7.0f / 15.0f, 1e-5);
    const auto milestones = manager->milestones();
    // Both thresholds lie within 7 points, so both can be claimed, but only the first counts as
    // active. The second is not even reported as earned while the first is waiting.
    ASSERT_TRUE(milestones[0]->canClaim() && milestones[1]->canClaim());
    EXPECT_TRUE(milestones[0]->isActive());
    EXPECT_FALSE(milestones[1]->isActive());
    EXPECT_FALSE(milestones[1]->isEarned());

    // The second is not the active one: nothing is sent and the callback never comes.
    bool called = false;
    manager->ClaimMilestone(milestones[1], [&](bool) { called = true; });
    // Gives a request, had one been sent, 20 frames to be answered before its absence is checked.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FALSE(called);
    EXPECT_FALSE(manager->milestones()[0]->isClaimed);

    // Empty until the callback comes, which tells "no answer yet" apart from an answer of false.
    std::optional<bool> claimed;
    manager->ClaimMilestone(milestones[0], [&](bool result) { claimed = result; });
    ASSERT_TRUE(Pump([&] { return claimed.has_value(); }));
    EXPECT_TRUE(*claimed);
    // The milestones are read from the manager again, as the list copied above dates from before
    // the claim. With the first one claimed, the second becomes active.
    EXPECT_TRUE(manager->milestones()[0]->isClaimed);
    EXPECT_TRUE(manager->milestones()[1]->isActive());
}

TEST_F(DailyTasksTest, WithoutAMaximumNothingIsAlongTheBar) {
    // Progress is points over maximum, so 4 points over 0 would divide by zero. The bar and the
    // place of a milestone on it both give 0 instead.
    manager->SetMaxPoints(0);
    manager->SetPoints(4);
    auto model = std::make_shared<DailyTaskManagerModel>();
    model->SetItem(manager);
    EXPECT_EQ(model->pointsProgress(), 0);
    auto milestone = std::make_shared<DailyTaskMilestoneEntryModel>();
    milestone->SetItem(manager->milestones()[0]);
    EXPECT_EQ(milestone->progressPlacement(), 0);
}

TEST_F(DailyTasksTest, AnEndThatIsMissingZeroOrPastSetsNoTimerAndSendsNothing) {
    const engine::DateTime now = clock->utcNow();
    // The last case ends at the very moment it starts: an end equal to now counts as past.
    const std::optional<engine::DateTime> ends[] = {std::nullopt, engine::DateTime{0, engine::DateTimeKind::Utc},
                                                    now.AddSeconds(-10), now};
    for (const auto& end : ends) {
        manager->SetExpireDate(now, end);
        manager->Refresh();
        EXPECT_FALSE(manager->finishDateEvent().hasDate());
        // Frames pass so that a timer set by mistake would have the chance to start a reload.
        for (int i = 0; i < 10; ++i) Frame();
        EXPECT_FALSE(manager->isUpdating());
    }
}

TEST_F(DailyTasksTest, ThePeriodsEndReloadsOnceInTheBackground) {
    manager->SetExpireDate(clock->utcNow(), clock->utcNow().AddSeconds(1));
    manager->Refresh();
    int requests = 0;
    bool wasUpdating = false;
    engine::Subscription watch = manager->changed.Subscribe([&] {
        // Adds 1 only when updating turns from false to true, so several change events during one
        // reload still count as one request.
        requests += manager->isUpdating() && !wasUpdating;
        wasUpdating = manager->isUpdating();
    });
    ASSERT_TRUE(Pump([&] { return manager->isUpdating(); }, 100));
    // The period ending again while the reload runs starts no second request.
    EXPECT_FALSE(manager->ReloadState(nullptr));
    ASSERT_TRUE(Pump([&] { return !manager->isUpdating(); }));
    // Keeps the frames going after the reload so that a second request would still be counted.
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_EQ(requests, 1);
}

}  // namespace
}  // namespace mv8k::modes
