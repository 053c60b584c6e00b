// Whole runs on the test track through the race scene loader and the race package: the start line, a
// checkpoint, a crash continued from the checkpoint with the penalty, pause, a full restart, the finish and
// leaving the race.
#include <cmath>

#include <malloc.h>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "race/checkpoints/race_checkpoint_manager.h"
#include "race/finish/race_finish_manager.h"
#include "race/ghosts/ghost_frame.h"
#include "race/ghosts/ghost_manager.h"
#include "race/ghosts/ghost_utils.h"
#include "race/manager/race_manager.h"
#include "race_flow_mode.h"

namespace mv8k::race {
namespace {

class RaceFlowTest : public testing_race::RaceRunTest {
protected:
    void SetUp() override {
        RaceRunTest::SetUp();
        engine::SceneManager::Instance().SetSceneBuilder(&testing_race::BuildLevelWithTrackPoints);
    }
    float BikeZ() const { return Manager()->localPlayer()->GetVehiclePosition().z; }
    void Throttle(bool on) {
        if (on)
            engine::Input::Instance().PressKey(engine::Key::Up);
        else
            engine::Input::Instance().ReleaseKey(engine::Key::Up);
    }
    bool RideTo(float z, float seconds = 20) {
        Throttle(true);
        const bool reached = RunUntil([&] { return BikeZ() >= z; }, seconds);
        Throttle(false);
        return reached;
    }
};

TEST_F(RaceFlowTest, RidesCrashesContinuesWithThePenaltyPausesRestartsAndFinishes) {
    mode->Start(mode->FirstParams());
    auto run = AwaitRun();
    ASSERT_NE(run, nullptr);
    ASSERT_NE(run->localPlayer(), nullptr);
    EXPECT_EQ(*mode->loads, std::vector<bool>{true});
    EXPECT_EQ(run->localPlayer()->id, 0);
    EXPECT_EQ(run->localPlayer()->playerRoot->sceneObject().name(), "Player_0");
    EXPECT_NEAR(BikeZ(), -4, 0.01f) << "at the start's respawn marker";
    EXPECT_FALSE(run->isStarted());
    Run(0.5f);
    EXPECT_EQ(run->raceTime(), 0) << "the clock waits for the start line";

    // Through the start line to the checkpoint.
    ASSERT_TRUE(RideTo(1, 10));
    Step(2);
    EXPECT_TRUE(run->isStarted());
    ASSERT_TRUE(RideTo(30.5f));
    Step(2);
    ASSERT_TRUE(run->hasCheckpoint());
    const float reached = run->localPlayer()->lastCheckpoint->distanceTime;
    EXPECT_EQ(run->localPlayer()->lastCheckpoint->checkpointId, 1);
    EXPECT_GT(reached, 1);
    EXPECT_GT(run->playerNormalizedPosition(), 0.45f);

    // A crash: the mode continues from the checkpoint with two seconds more.
    Run(0.5f);
    run->InvokeCrash();
    auto second = AwaitRun(run);
    ASSERT_NE(second, nullptr) << "a new run in a new scene";
    EXPECT_EQ(mode->crashes, 1);
    EXPECT_EQ(mode->loadSources.back(), "RestartFromCrash");
    const auto& params = *second->raceParams();
    EXPECT_FLOAT_EQ(params.raceTimer, reached + 2);
    EXPECT_EQ(params.checkpointId, 1);
    EXPECT_EQ(params.penaltyTime, 2);
    EXPECT_EQ(params.failsCount, 1);
    EXPECT_TRUE(second->isStarted()) << "a continuation runs at once";
    EXPECT_NEAR(second->raceTime(), reached + 2, 0.05f);
    EXPECT_NEAR(BikeZ(), 30, 0.01f);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // The recording goes on from the frames saved at the checkpoint: those end at the checkpoint, and the new
    // run's first frame follows them under the resumed time.
    const auto& frames = *params.playerParams->ghostData->frames;
    ASSERT_GE(frames.size(), 3u);
    EXPECT_FLOAT_EQ(frames.back()->time(), reached + 2);
    const float saved = frames[frames.size() - 2]->time();
    EXPECT_LE(saved, reached + 1e-3f);
    EXPECT_GT(saved, reached - 0.3f) << "sampled four times a second up to the checkpoint";
    // ... where the bike stands again, not at the start where the new run first built it: the server checks a
    // record's speed between frames.
    const float along = frames.back()->bikePosition().z - frames[frames.size() - 2]->bikePosition().z;
    EXPECT_LT(std::fabs(along), 10) << "the first frame after the checkpoint is " << along << " m from the last";

    // Pause and resume: the clock stands.
    Run(0.3f);
    second->PauseRace();
    const float paused = second->raceTime();
    Run(1);
    EXPECT_EQ(second->raceTime(), paused);
    second->ResumeRace();
    EXPECT_EQ(engine::Time::timeScale(), 1);

    // A full restart forgets the checkpoint, the penalty and the fails.
    second->RestartRace();
    auto third = AwaitRun(second);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(mode->loadSources.back(), "RestartRace");
    EXPECT_EQ(third->raceParams()->raceTimer, 0);
    EXPECT_EQ(third->raceParams()->failsCount, 0);
    EXPECT_EQ(third->raceParams()->penaltyTime, 0);
    EXPECT_FALSE(third->isStarted());
    EXPECT_NEAR(BikeZ(), -4, 0.01f);

    // To the finish: the result goes to the mode, then the race leaves.
    ASSERT_TRUE(RideTo(61, 30));
    Step(2);
    EXPECT_TRUE(third->isFinished());
    ASSERT_EQ(mode->results.size(), 0u) << "the finish screen shows for 1.5 s first";
    Run(2);
    ASSERT_EQ(mode->results.size(), 1u);
    EXPECT_TRUE(mode->results[0]->finished);
    EXPECT_GT(mode->results[0]->time, 2);
    EXPECT_GT(mode->results[0]->raceProgress, 0.97f) << "the front wheel reaches the gate first";
    EXPECT_EQ(mode->exits, 1);
    EXPECT_EQ(Manager(), nullptr) << "the race package went with its scene";
    EXPECT_EQ(engine::Time::timeScale(), 1);
    for (const auto& error : errors)
        if (error.find("No IK point") == std::string::npos) ADD_FAILURE() << error;
}

TEST_F(RaceFlowTest, AStartedRaceDoesNotStartAgain) {
    mode->Start(mode->FirstParams());
    auto run = AwaitRun();
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(RideTo(1, 10));
    Run(1);
    const float before = run->raceTime();
    ASSERT_GT(before, 0.5f);
    app::GameEventsRegistry::Invoke(RaceStartEnterGameEventData{});
    EXPECT_GE(run->raceTime(), before) << "the clock is not rewound";
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "Start race"), 1);
}

TEST_F(RaceFlowTest, LeavingBeforeTheFinishReportsAnUnfinishedRunAndRestoresTheTimeScale) {
    mode->Start(mode->FirstParams());
    auto run = AwaitRun();
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(RideTo(5, 10));
    const float time = run->raceTime();
    run->ExitRace();
    ASSERT_EQ(mode->results.size(), 1u);
    EXPECT_FALSE(mode->results[0]->finished);
    EXPECT_NEAR(mode->results[0]->time, time, 0.001f);
    EXPECT_EQ(mode->exits, 1);
    EXPECT_EQ(Manager(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "set back by values alone, after the package was gone";
}

TEST_F(RaceFlowTest, ACrashBeforeTheFirstCheckpointGoesBackToTheStartWithThePenalty) {
    mode->showFailScreen = true;
    auto first = mode->FirstParams();
    first->raceTimer = 12.5f;  // a continuation
    mode->Start(first);
    auto run = AwaitRun();
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->isStarted());
    EXPECT_NEAR(run->raceTime(), 12.5f, 0.03f);
    run->InvokeCrash();
    Step(3);
    EXPECT_EQ(mode->crashes, 1);
    EXPECT_FALSE(run->localPlayer()->isAlive);
    run->InvokeCrash();
    Step(3);
    EXPECT_EQ(mode->crashes, 1) << "a second crash does nothing";
    run->ContinueFromCheckpoint();
    auto next = AwaitRun(run);
    ASSERT_NE(next, nullptr);
    EXPECT_FLOAT_EQ(next->raceParams()->raceTimer, 14.5f);
    EXPECT_EQ(next->raceParams()->checkpointId, 0);
    EXPECT_NEAR(BikeZ(), -4, 0.01f);
}

TEST_F(RaceFlowTest, ARestartChosenOnTheFinishScreenStartsAFreshRunInsteadOfLeaving) {
    auto first = mode->FirstParams();
    first->raceTimer = 20;
    first->failsCount = 2;
    mode->Start(first);
    auto run = AwaitRun();
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(RideTo(61, 30));
    Step(2);
    ASSERT_TRUE(run->isFinished());
    app::AppComponentRegistry::Get<RaceFinishManager>()->SetFinishCode(RaceFinishCode::Restart);
    auto next = AwaitRun(run);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(mode->loadSources.back(), "FinishScreen_RestartRace");
    EXPECT_EQ(mode->exits, 0);
    EXPECT_EQ(next->raceParams()->raceTimer, 0);
    EXPECT_EQ(next->raceParams()->failsCount, 0);
    EXPECT_FALSE(next->isStarted());
}

TEST_F(RaceFlowTest, TwoHundredRestartsLeaveObjectsBodiesAndMemoryLevel) {
    mode->Start(mode->FirstParams());
    auto run = AwaitRun();
    ASSERT_NE(run, nullptr);
    struct Count {
        std::size_t objects, bodies, colliders, heap;
    };
    const auto count = [] {
        auto& world = engine::PhysicsWorld::Instance();
        return Count{engine::ObjectStore::Instance().liveCount(), world.bodyCount(), world.colliderCount(),
                     mallinfo2().uordblks};
    };
    std::vector<Count> counts;
    for (int i = 0; i < 200; ++i) {
        run->RestartRace();
        run = AwaitRun(run);
        ASSERT_NE(run, nullptr) << "restart " << i;
        Step(2);
        infos.clear();  // the log the fixture keeps is no part of the game's memory
        infos.shrink_to_fit();
        counts.push_back(count());
    }
    // The first runs fill the caches of shapes and records; from then on every run stands on as much.
    const Count& early = counts[20];
    const Count& last = counts.back();
    EXPECT_EQ(last.objects, early.objects);
    EXPECT_EQ(last.bodies, early.bodies);
    EXPECT_EQ(last.colliders, early.colliders);
    EXPECT_GT(last.bodies, 0u);
    if (mallinfo2().uordblks > 0) {  // the sanitizers' allocator does not count
        EXPECT_LT(last.heap, early.heap + 1024 * 1024) << "bytes in use after 180 more runs";
    }
    EXPECT_EQ(app::AppComponentRegistry::GetAll<RaceManager>().size(), 1u);
}

TEST_F(RaceFlowTest, TheSameSeedGivesTheSameRecordRunAfterRun) {
    const auto ride = [&] {
        engine::Random::Reset(7);
        mode->Start(mode->FirstParams());
        auto run = AwaitRun(Manager());
        if (!run) return std::string("no run");
        Run(0.5f);
        Throttle(true);
        // A crash goes on from the checkpoint in a new run: the record is the one of the run that finishes.
        const bool finished = RunUntil([&] { return Manager() && Manager()->isFinished(); }, 30);
        Throttle(false);
        auto ghosts = app::AppComponentRegistry::Get<GhostManager>();
        std::string record = finished && ghosts ? GhostUtils::GetRaceRecord(*ghosts) : "not finished";
        Run(2.5f);  // the finish screen, the result and the way out
        return record;
    };
    const std::string first = ride();
    ASSERT_GT(first.size(), 100u) << first;
    EXPECT_EQ(ride(), first) << "a second run in the same process";
    Run(600);  // the clock runs on for ten minutes outside a race
    EXPECT_EQ(ride(), first) << "and a third, much later";
}

TEST_F(RaceFlowTest, AFailedReportStillLeavesTheRace) {
    mode->completeSucceeds = false;
    mode->Start(mode->FirstParams());
    auto run = AwaitRun();
    ASSERT_NE(run, nullptr);
    run->ExitRace();
    EXPECT_EQ(mode->exits, 1);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "Got error on race finish"), warnings.end());
}

TEST_F(RaceFlowTest, ALevelWithoutItsTrackCannotBeRaced) {
    engine::SceneManager::Instance().SetSceneBuilder(&testing_race::BuildLevelWithoutStart);
    mode->Start(mode->FirstParams());
    Run(1);
    auto manager = Manager();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->isInitialized());
    EXPECT_EQ(*mode->loads, std::vector<bool>{false}) << "the load reports it";
    EXPECT_NE(std::find(errors.begin(), errors.end(), "The level has no start point"), errors.end());
}

}  // namespace
}  // namespace mv8k::race
