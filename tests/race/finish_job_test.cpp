// The end of a run: the finish screen's pause, the mode's report, the queued result screens, and the finish
// code they may change.
#include "app/features/app_node.h"
#include "app/features/asset_feature.h"
#include "app/loop/engine_loop_manager.h"
#include "foundation/jobs/callback_job.h"
#include "race/finish/race_finish_manager.h"
#include "race/screens/race_ui_manager.h"
#include "race_flow_mode.h"
#include "server/actions/action_queue_interfaces.h"

namespace mv8k::race {
namespace {

// The finish manager with its frame loop, in a package node of its own.
class FinishFeature : public app::AssetFeature {
protected:
    // The node constructs these when the fixture calls Construct(). The loop is included because
    // the finish screen's pause needs frames to pass.
    void OnConstruct() override {
        AddComponent(std::make_shared<app::EngineLoopManager>());
        AddComponent(std::make_shared<RaceUIManager>());
        AddComponent(std::make_shared<RaceFinishManager>());
    }
};

// An action queue whose running job completes when the test says so.
class TestQueue : public app::AppObject, public server::IActionQueueLauncher {
public:
    using Job = foundation::CallbackJob<int, server::ActionQueueResultCode>;
    std::shared_ptr<Job> job = std::make_shared<Job>();
    // Empty until the job starts and hands over its completion callback; calling it then completes
    // the job.
    std::function<void(server::ActionQueueResultCode)> finish;

    TestQueue() {
        // The work must be set before Start(). It only stores the callback, so the job stays
        // running; the input 0 is ignored.
        job->Set(0, [this](const int&, std::function<void(server::ActionQueueResultCode)> done) { finish = done; });
        job->Start();
    }
    // Always active, so a finish job that finds this queue has to wait for its current job.
    bool isActive() const override { return true; }
    std::shared_ptr<foundation::IAsyncJob<server::ActionQueueResultCode>> currentQueueJob() const override {
        return job;
    }
    void StopQueue() override {}
    void StartQueue() override {}
};

class FinishJobTest : public testing_race::RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        node = app::AppNode::CreateNode("Race", &engine::SceneObject::Create("Race").transform());
        node->AddFeature(std::make_shared<FinishFeature>());
        node->Construct();
        // The manager can be fetched only after the feature is added and the node constructed.
        manager = node->GetComponent<RaceFinishManager>();
        mode = std::make_shared<testing_race::TestMode>();
    }
    void TearDown() override {
        // The test's own reference goes first, then the node is taken down, and the base fixture
        // comes last.
        manager = nullptr;
        node->Deconstruct();
        node = nullptr;
        RaceTest::TearDown();
    }
    // Starts a finish job; the code it completes with lands in `code`.
    void Finish(bool finished) {
        auto result = std::make_shared<RaceLocalResult>();
        result->finished = finished;
        // Gives each job a known code to start from; a test may replace it while the job is still
        // waiting.
        manager->SetFinishCode(RaceFinishCode::Exit);
        job = manager->CreateFinishJob(mode, result);
        // Subscribed before Start(), because the job of an unfinished run can complete inside that
        // call.
        job->SubscribeCompleted([this] { code = job->result(); });
        job->Start();
    }

    std::shared_ptr<app::AppNode> node;
    std::shared_ptr<RaceFinishManager> manager;
    std::shared_ptr<testing_race::TestMode> mode;
    std::shared_ptr<FinishJob> job;
    // Empty means the job has not completed, which no finish code could express.
    std::optional<RaceFinishCode> code;
};

TEST_F(FinishJobTest, AFinishedRunReportsAfterTheFinishScreensPauseAndExits) {
    Finish(true);
    // The two runs bracket the pause: no report after 1.4 s, one report after 1.6 s.
    Run(1.4f);
    EXPECT_TRUE(mode->results.empty());
    Run(0.2f);
    ASSERT_EQ(mode->results.size(), 1u);
    EXPECT_EQ(code, RaceFinishCode::Exit);
}

TEST_F(FinishJobTest, LeavingFreezesTheGameAndReportsAtOnce) {
    // No frame is run after this, so the freeze, the report and the completion all happen within
    // the start of the job.
    Finish(false);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(mode->results.size(), 1u);
    EXPECT_EQ(code, RaceFinishCode::Exit);
}

TEST_F(FinishJobTest, WaitsForTheQueuedResultScreensWhichMayAskForARestart) {
    auto queue = std::make_shared<TestQueue>();
    // Registered before the job starts, so that the job can find it.
    app::AppComponentRegistry::AddComponent(queue);
    Finish(false);
    EXPECT_FALSE(code.has_value()) << "the result screens are still up";
    // Set while the job waits: the result is Restart and not the earlier Exit, so the code is read
    // only once the queue is done.
    manager->SetFinishCode(RaceFinishCode::Restart);
    queue->finish(server::ActionQueueResultCode::Done);
    EXPECT_EQ(code, RaceFinishCode::Restart);
}

TEST_F(FinishJobTest, AFailedReportGivesErrorWhateverTheCode) {
    mode->completeSucceeds = false;
    auto result = std::make_shared<RaceLocalResult>();
    job = manager->CreateFinishJob(mode, result);
    // Set after the job is created, where a working report would let it through; the failed report
    // overrides it.
    manager->SetFinishCode(RaceFinishCode::Restart);
    job->SubscribeCompleted([this] { code = job->result(); });
    job->Start();
    EXPECT_EQ(code, RaceFinishCode::Error);
}

}  // namespace
}  // namespace mv8k::race
