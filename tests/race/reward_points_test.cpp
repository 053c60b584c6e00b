// The level's reward points: numbered by sibling index, shown when active and not collected, and counted once.
#include "app/features/app_node.h"
#include "race/core/race_params.h"
#include "race/players/race_player_entry.h"
#include "race/rewards/race_reward_points_manager.h"
#include "race_fixture.h"

namespace mv8k::race {
namespace {

// Builds a row of points under one parent and hands them to a manager. The test keeps its own list
// in sibling order, so an index in a test is the number the manager should give that point.
class RewardPointsTest : public testing_race::RaceTest {
protected:
    std::shared_ptr<RaceRewardPointsManager> Manager(int count) {
        auto& parent = engine::SceneObject::Create("Rewards");
        // The points share one name, so neither names nor the order in which components are added
        // can explain the numbering.
        for (int i = 0; i < count; ++i) points.push_back(&engine::SceneObject::Create("Reward", &parent.transform()));
        // Added in reverse, so their order comes from the sibling index alone.
        for (int i = count - 1; i >= 0; --i) points[i]->AddComponent<testing_race::TestRewardPoint>();
        auto manager = std::make_shared<RaceRewardPointsManager>();
        manager->Construct();
        return manager;
    }
    // Starts a race from the given lists and returns the player entry. The manager goes on writing
    // to this same entry, which lets a test read later claims from it.
    std::shared_ptr<RacePlayerEntry> Create(RaceRewardPointsManager& manager, std::vector<int32_t> active,
                                            std::vector<int32_t> collected) {
        auto params = std::make_shared<RaceParams>();
        params->activeRewardPoints = std::move(active);
        params->collectedRewardPoints = std::move(collected);
        auto player = std::make_shared<RacePlayerEntry>();
        manager.OnRaceCreated(player, params);
        return player;
    }
    // The event carries the point's transform and no number, so the manager has to find the index
    // itself.
    void Claim(int index) {
        app::GameEventsRegistry::Invoke(RaceRewardClaimGameEventData{{}, &points[index]->transform()});
    }
    std::vector<engine::SceneObject*> points;
};

TEST_F(RewardPointsTest, ShowsTheActivePointsNotYetCollected) {
    auto manager = Manager(4);
    ASSERT_EQ(manager->rewardPoints().size(), 4u);
    EXPECT_EQ(manager->rewardPoints()[0].TryGet(), &points[0]->transform());
    // Point 0 and point 2 are active and uncollected, so they show. Point 1 is not active, and
    // point 3 is active but already collected.
    auto player = Create(*manager, {0, 2, 3}, {3});
    const bool shown[] = {true, false, true, false};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(points[i]->activeSelf(), shown[i]) << i;
    EXPECT_EQ(player->collectedRewardPoints, std::vector<int32_t>{3}) << "carried over and counted";
    EXPECT_TRUE(manager->hasCollectedRewards());
}

// An empty active list means no points at all, not a level without restrictions.
TEST_F(RewardPointsTest, WithoutActivePointsAllAreHidden) {
    auto manager = Manager(2);
    Create(*manager, {}, {});
    EXPECT_FALSE(points[0]->activeSelf() || points[1]->activeSelf());
    EXPECT_FALSE(manager->hasCollectedRewards());
}

TEST_F(RewardPointsTest, AClaimCountsOnce) {
    auto manager = Manager(3);
    auto player = Create(*manager, {0, 1, 2}, {});
    int changes = 0;
    auto subscription = manager->changed.Subscribe([&] { ++changes; });
    // The second claim of point 2 must neither add an entry nor raise the event, which leaves two
    // changes from three claims. The list keeps the order of claiming, {2, 0}, and is not sorted.
    Claim(2);
    Claim(2);
    Claim(0);
    EXPECT_EQ(player->collectedRewardPoints, (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(changes, 2);
    manager->Deconstruct();
}

}  // namespace
}  // namespace mv8k::race
