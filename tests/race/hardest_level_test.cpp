// On the bike a new player starts with, the throttle held on its own rides the first level to the finish, whenever
// in the bike's settling at the start it is pressed; the hardest level asks for more: the run keeps crashing and never
// reaches the finish, however often it goes on from a checkpoint.
#include <algorithm>

#include "engine/input/input.h"
#include "race/manager/race_manager.h"
#include "race_flow_mode.h"

namespace mv8k::race {
namespace {

class ThrottleAloneTest : public testing_race::RaceRunTest {
protected:
    // Starts the level, lets the bike stand `wait` frames, then holds the throttle for up to `seconds` of game
    // time, or until a run is finished.
    void Ride(const char* level, float seconds, int wait = 0) {
        auto params = mode->FirstParams();
        params->sceneInfo = app::DBList::GetItem<RaceSceneInfo>(level);
        mode->Start(params);
        ASSERT_NE(AwaitRun(), nullptr) << level;
        Step(wait);
        engine::Input::Instance().PressKey(engine::Key::Up);
        RunUntil([&] { return Finished(); }, seconds);
    }
    bool Finished() const {
        return std::any_of(mode->results.begin(), mode->results.end(),
                           [](const auto& result) { return result->finished; });
    }
};

// A bike that has just come to rest still moves by a hair, and a ride follows such a hair a long way: a person
// holding the throttle presses it at any moment, so each of these must finish.
class ThrottleAloneFromAnyStart : public ThrottleAloneTest, public testing::WithParamInterface<int> {};

TEST_P(ThrottleAloneFromAnyStart, FinishesTheFirstLevel) {
    Ride("DustyTrail", 60, GetParam());
    EXPECT_TRUE(Finished());
    EXPECT_EQ(mode->crashes, 0);
}

INSTANTIATE_TEST_SUITE_P(FramesStanding, ThrottleAloneFromAnyStart, testing::Range(0, 48, 3));

// The crevasses, a narrow one past the first checkpoint and a wide one before the finish, are only crossed by a
// jump taken near their edge.
TEST_F(ThrottleAloneTest, DoesNotFinishTheSummitPass) {
    Ride("SummitPass", 120);
    EXPECT_GT(mode->crashes, 0);
    EXPECT_FALSE(Finished());
}

}  // namespace
}  // namespace mv8k::race
