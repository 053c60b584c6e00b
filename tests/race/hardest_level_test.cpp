// On the bike a new player starts with, the throttle held on its own rides the first level to the finish; the
// hardest level asks for more: the run keeps crashing and never reaches the finish, however often it goes on
// from a checkpoint.
#include <algorithm>

#include "engine/input/input.h"
#include "race/manager/race_manager.h"
#include "race_flow_mode.h"

namespace mv8k::race {
namespace {

class ThrottleAloneTest : public testing_race::RaceRunTest {
protected:
    // Starts the level and holds the throttle for up to `seconds` of game time, or until a run is finished.
    void Ride(const char* level, float seconds) {
        auto params = mode->FirstParams();
        params->sceneInfo = app::DBList::GetItem<RaceSceneInfo>(level);
        mode->Start(params);
        ASSERT_NE(AwaitRun(), nullptr) << level;
        engine::Input::Instance().PressKey(engine::Key::Up);
        RunUntil([&] { return Finished(); }, seconds);
    }
    bool Finished() const {
        return std::any_of(mode->results.begin(), mode->results.end(),
                           [](const auto& result) { return result->finished; });
    }
};

TEST_F(ThrottleAloneTest, FinishesTheFirstLevel) {
    Ride("DustyTrail", 60);
    EXPECT_TRUE(Finished());
    EXPECT_EQ(mode->crashes, 0);
}

// The crevasses, a narrow one past the first checkpoint and a wide one before the finish, are only crossed by a
// jump taken near their edge.
TEST_F(ThrottleAloneTest, DoesNotFinishTheSummitPass) {
    Ride("SummitPass", 120);
    EXPECT_GT(mode->crashes, 0);
    EXPECT_FALSE(Finished());
}

}  // namespace
}  // namespace mv8k::race
