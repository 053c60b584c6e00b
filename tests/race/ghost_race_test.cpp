// A run's record, replayed as the opponent of the next run on the same level: the ghost rides where the
// first run rode, on the test track and on the sample canyon.
#include "engine/input/input.h"
#include "race/ghosts/ghost_manager.h"
#include "race/ghosts/ghost_player_controller.h"
#include "race/manager/race_manager.h"
#include "race/players/race_player_entry.h"
#include "race/players/race_player_manager.h"
#include "race_flow_mode.h"

namespace mv8k::race {
namespace {

class GhostRaceTest : public testing_race::RaceRunTest, public testing::WithParamInterface<const char*> {
protected:
    std::shared_ptr<RaceParams> Params() const {
        auto params = mode->FirstParams();
        params->sceneInfo = app::DBList::GetItem<RaceSceneInfo>(GetParam());
        return params;
    }
    // Holds the throttle for `seconds` of race time and gives the bike's track positions, one a second.
    std::vector<float> Ride(RaceManager& run, float seconds) {
        std::vector<float> track;
        engine::Input::Instance().PressKey(engine::Key::Up);
        for (int second = 0; second < seconds; ++second) {
            Run(1);
            track.push_back(run.localPlayer()->GetVehiclePosition().z);
        }
        engine::Input::Instance().ReleaseKey(engine::Key::Up);
        return track;
    }
};

TEST_P(GhostRaceTest, ARecordReplayedAsAnOpponentRidesWithTheRunItCameFrom) {
    mode->Start(Params());
    auto first = AwaitRun();
    ASSERT_NE(first, nullptr) << GetParam();
    const std::vector<float> ridden = Ride(*first, 3);
    ASSERT_GT(ridden.back(), ridden.front() + 3) << "the bike rode on: " << testing::PrintToString(ridden);
    first->ExitRace();
    Run(0.5f);
    ASSERT_FALSE(mode->results.empty());
    const std::string record = mode->results.back()->playerGhostRecord;
    ASSERT_FALSE(record.empty());

    auto params = Params();
    auto opponent = std::make_shared<RacePlayerParams>();
    opponent->playerData = params->playerParams->playerData;
    opponent->ghostRecord = record;
    params->opponents.push_back(opponent);
    mode->Start(params);
    auto second = AwaitRun(first);
    ASSERT_NE(second, nullptr);
    auto players = app::AppComponentRegistry::Get<RacePlayerManager>();
    ASSERT_EQ(players->players().size(), 2u) << "the local racer and the ghost";
    auto ghost = players->players()[1];
    EXPECT_FALSE(ghost->isLocalPlayer);
    ASSERT_NE(ghost->vehicleVisualRoot.TryGet(), nullptr);
    EXPECT_FALSE(ghost->vehiclePhysicsRoot->sceneObject().activeSelf()) << "a ghost collides with nothing";
    auto ghosts = app::AppComponentRegistry::Get<GhostManager>();
    ASSERT_EQ(ghosts->ghostPlayers().size(), 1u);

    // The ghost waits at the start, then follows the first run's track while this run rides the same way.
    const std::vector<float> again = Ride(*second, 3);
    const float ghostZ = ghost->vehicleVisualRoot->position().z;
    EXPECT_NEAR(ghostZ, ridden.back(), 1.5f) << "the ghost is where the first run was after as long";
    EXPECT_NEAR(again.back(), ridden.back(), 1.5f) << "the same input rides the same way";
}

INSTANTIATE_TEST_SUITE_P(Levels, GhostRaceTest, testing::Values("TestTrack", "SampleCanyon"));

}  // namespace
}  // namespace mv8k::race
