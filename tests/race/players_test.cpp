// Racers: numbered in order of adding, killed only while alive, and progress that stops with a crash.
#include "engine/physics/collider.h"
#include "race/manager/race_manager.h"
#include "race/objects/race_utils.h"
#include "race_flow_mode.h"
#include "vehicles/body/moto.h"

namespace mv8k::race {
namespace {

class PlayersTest : public testing_race::RaceRunTest {
protected:
    // The scene builder has to be in place before a test calls Start, since that is what loads the
    // level.
    void SetUp() override {
        RaceRunTest::SetUp();
        engine::SceneManager::Instance().SetSceneBuilder(&testing_race::BuildLevelWithTrackPoints);
    }
};

TEST_F(PlayersTest, OpponentsAreNumberedAfterTheLocalRacer) {
    mode->Start(mode->FirstParams());
    // The load needs frames to finish, so the manager may still be absent and is checked for null
    // first. The assertion ends the test before anything below uses a race that never came up.
    ASSERT_TRUE(RunUntil(
        [] {
            auto m = app::AppComponentRegistry::Get<RaceManager>();
            return m && m->isInitialized();
        },
        5));
    auto players = app::AppComponentRegistry::Get<RacePlayerManager>();
    // The local racer already holds id 0, so two additions give 1 and 2, and index 1 of the list
    // is the first opponent.
    EXPECT_EQ(players->AddPlayer()->id, 1);
    EXPECT_EQ(players->AddPlayer()->id, 2);
    EXPECT_FALSE(players->players()[1]->isLocalPlayer);
}

TEST_F(PlayersTest, KillVehicleKillsOnlyALiveBike) {
    // Without the fail screen the mode would continue from the checkpoint at once, and the checks
    // after the crash would no longer concern this run's bike.
    mode->showFailScreen = true;
    mode->Start(mode->FirstParams());
    ASSERT_TRUE(RunUntil(
        [] {
            auto m = app::AppComponentRegistry::Get<RaceManager>();
            return m && m->isInitialized();
        },
        5));
    auto local = app::AppComponentRegistry::Get<RacePlayerManager>()->localPlayer();
    auto& scenery = engine::SceneObject::Create("Rock");
    EXPECT_FALSE(RaceUtils::KillVehicle(scenery));
    engine::Transform* visual = nullptr;
    EXPECT_TRUE(RaceUtils::FindVisualRoot(*local->vehiclePhysicsRoot, visual));
    EXPECT_EQ(visual, local->vehicleVisualRoot.TryGet());
    std::vector<engine::Collider*> parts;
    local->vehiclePhysicsRoot->sceneObject().GetComponentsInChildren(parts);
    ASSERT_FALSE(parts.empty());
    EXPECT_TRUE(RaceUtils::KillVehicle(parts.back()->sceneObject()));
    Step(3);
    EXPECT_TRUE(local->moto->isDead());
    EXPECT_FALSE(RaceUtils::KillVehicle(parts.back()->sceneObject())) << "already dead";
    // Read after the crash. The move to z 50 would change the progress of a racer still being
    // tracked, so exact equality shows that nothing was written.
    const float progress = local->normalizedPosition;
    local->SetVehiclePosition({0, 0.5f, 50});
    Step(3);
    EXPECT_EQ(local->normalizedPosition, progress) << "a crashed racer's progress stands";
}

}  // namespace
}  // namespace mv8k::race
