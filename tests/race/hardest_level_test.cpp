// The hardest level asks for more than the throttle: held on its own, the run keeps crashing and never reaches
// the finish, however often it goes on from a checkpoint.
#include "engine/input/input.h"
#include "race/manager/race_manager.h"
#include "race_flow_mode.h"

namespace mv8k::race {
namespace {

class HardestLevelTest : public testing_race::RaceTest {
protected:
    void TearDown() override {
        engine::Input::Instance().ReleaseAll();
        RaceTest::TearDown();
    }
};

TEST_F(HardestLevelTest, TheThrottleAloneDoesNotFinishTheSummitPass) {
    auto mode = std::make_shared<testing_race::TestMode>();
    mode->self = mode;
    auto params = mode->FirstParams();
    params->sceneInfo = app::DBList::GetItem<RaceSceneInfo>("SummitPass");
    mode->Start(params);
    ASSERT_TRUE(RunUntil([] { return app::AppComponentRegistry::Get<RaceManager>() != nullptr; }, 5));
    engine::Input::Instance().PressKey(engine::Key::Up);
    Run(120);
    EXPECT_GT(mode->crashes, 0);
    for (const auto& result : mode->results) EXPECT_FALSE(result->finished);
}

}  // namespace
}  // namespace mv8k::race
