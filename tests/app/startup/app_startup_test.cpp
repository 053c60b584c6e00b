/*
 * Drives a startup initiator through lists of weighted steps and checks their order, progress,
 * logs and failures. A test adds steps with AddStep, starts the process by a call or through
 * autoStart, then finishes the jobs by hand through the returned providers and runs frames with
 * Step. The fixture's sink sorts log lines into errors and infos, and its subscription counts
 * change notices, so both can be compared with what the test did.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/startup/app_init_provider.h"
#include "app/startup/app_startup_initiator.h"
#include "app/startup/app_startup_process.h"
#include "engine/core/fault.h"
#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace mv8k::app {
namespace {

// A step's job: done inside its start when asked, otherwise when told; it counts its cancels.
struct StepJob : foundation::AsyncJob<>, foundation::ICancelableJob {
    bool completeInStart = false;
    bool refuseStart = false;
    float running = 0;
    int cancels = 0;
    int disposes = 0;
    void Finish() { OnCompleted(); }
    void Cancel() override { ++cancels; }

protected:
    // Refusal is tested first, so it wins over completeInStart. Otherwise the job may already be
    // over when this returns true, a case the process has to cope with.
    bool StartJob() override {
        if (refuseStart) return false;
        if (completeInStart) Finish();
        return true;
    }
    float GetJobProgress() const override { return running; }
    void OnDispose() override { ++disposes; }
};

// CreateInitJob returns the same job on each call, so the job a test reaches through the provider
// is the one the process runs.
struct Provider : IAppInitProvider {
    std::shared_ptr<StepJob> job = std::make_shared<StepJob>();
    std::shared_ptr<foundation::IAsyncJob<>> CreateInitJob() override { return job; }
};
// Registered without IAppInitProvider as a base, so a step can hold an object that exists but
// cannot serve as an initializer.
struct NotAProvider {};

class AppStartupTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        engine::Types().Add<Provider>("Test.Provider", "Test").Base<IAppInitProvider>();
        engine::Types().Add<NotAProvider>("Test.NotAProvider", "Test");
        // SetSink hands back the sink it replaces, which TearDown restores. The lambda captures
        // this, so it must not stay installed after the fixture is gone.
        fullSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line, const auto*) {
            (level == engine::LogLevel::Error ? errors : infos).emplace_back(line);
        });
        boot = &MakeInitiator();
    }
    void TearDown() override {
        engine::Log::SetSink(fullSink);
        AppFixture::TearDown();
    }

    std::shared_ptr<Provider> AddStep(std::string name, float weight, bool completeInStart = false) {
        auto provider = std::make_shared<Provider>();
        provider->job->completeInStart = completeInStart;
        auto step = std::make_shared<AppStartupInitiator::InitializationStep>();
        step->name = std::move(name);
        step->weight = weight;
        step->initializer = engine::Value(provider);
        boot->steps.push_back(step);
        return provider;
    }
    // autoStart is switched off so that no frame starts the process before the test has set it up.
    // A second call leaves boot alone but overwrites subscription.
    AppStartupInitiator& MakeInitiator() {
        auto& made = engine::SceneObject::Create("Boot").AddComponent<AppStartupInitiator>();
        made.autoStart = false;
        subscription = made.changed.Subscribe([this] { ++changes; });
        return made;
    }

    AppStartupInitiator* boot = nullptr;
    std::vector<std::string> infos;
    engine::Log::Sink fullSink;
    engine::Subscription subscription;
    int changes = 0;
};

TEST_F(AppStartupTest, RunsStepsInOrderWithWeightedProgress) {
    auto first = AddStep("first", 1, true);
    auto second = AddStep("second", 3);
    second->job->running = 0.5f;

    EXPECT_TRUE(boot->StartInitialization());
    // Initializing, the first step's end, then the first poll of the second.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(first->job->disposes, 1);
    // The weights sum to 4; the first step is done and the second is halfway: (1 + 3 * 0.5) / 4 =
    // 0.625.
    EXPECT_FLOAT_EQ(boot->initializationProgress(), 0.625f);
    EXPECT_EQ(boot->state(), StartupState::Initializing);

    Step();
    EXPECT_EQ(changes, 4);
    second->job->Finish();
    Step();
    EXPECT_EQ(boot->state(), StartupState::Initialized);
    EXPECT_FLOAT_EQ(boot->initializationProgress(), 1.0f);
    EXPECT_EQ(second->job->disposes, 1);
    EXPECT_EQ(changes, 6);  // the second step's end and the end
}

TEST_F(AppStartupTest, StepsThatEndInTheirStartTakeNoFrameAndLeaveProgressAlone) {
    AddStep("a", 1, true);
    AddStep("b", 1, true);
    auto waiting = AddStep("c", 2);
    boot->StartInitialization();
    EXPECT_FLOAT_EQ(boot->initializationProgress(), 0.5f);  // polled once the two had finished
    waiting->job->Finish();
    Step();
    EXPECT_EQ(boot->state(), StartupState::Initialized);

    auto& empty = MakeInitiator();
    EXPECT_TRUE(empty.StartInitialization());
    EXPECT_EQ(empty.state(), StartupState::Initialized);
    EXPECT_FLOAT_EQ(empty.initializationProgress(), 1.0f);
}

// The sum 1 - 3 = -2 is replaced by 0.0001. The finished step gives 1 and the half-done one -1.5,
// so progress is -0.5 / 0.0001 = -5000, not clamped to 0..1.
TEST_F(AppStartupTest, ANegativeSumOfWeightsCountsAsATinyOne) {
    AddStep("a", 1, true);
    AddStep("b", -3)->job->running = 0.5f;
    boot->StartInitialization();
    EXPECT_NEAR(boot->initializationProgress(), (1 - 1.5f) / 0.0001f, 1.0f);
}

TEST_F(AppStartupTest, StartsOnceAtTheFirstFrameWhenAsked) {
    auto provider = AddStep("a", 1);
    boot->autoStart = true;
    Step();
    EXPECT_EQ(boot->state(), StartupState::Initializing);
    EXPECT_EQ(boot->sceneObject().scene(), &engine::SceneManager::Instance().keptScene());

    EXPECT_FALSE(boot->StartInitialization());
    EXPECT_EQ(errors, (std::vector<std::string>{"Initialization already started"}));
    provider->job->Finish();
    Step();
    EXPECT_EQ(boot->state(), StartupState::Initialized);
}

TEST_F(AppStartupTest, DestroyingTheInitiatorCancelsTheRunningJobOnce) {
    auto provider = AddStep("a", 1);
    AddStep("never", 1);
    boot->StartInitialization();
    // Taken before the destroy, since boot must not be used after it. The two frames that follow
    // show that the cancel is not repeated.
    const auto process = boot->process();
    engine::ObjectStore::Instance().Destroy(boot->sceneObject());
    Step(2);
    EXPECT_EQ(provider->job->cancels, 1);
    EXPECT_EQ(process->state(), StartupState::Initializing);
}

TEST_F(AppStartupTest, AMissingProviderOrARefusedStartIsLoggedAndEndsTheWait) {
    auto step = std::make_shared<AppStartupInitiator::InitializationStep>();
    step->name = "missing";
    // This step has no initializer, which gives the first error; the refused start gives the
    // second. Neither stops the process from reaching the last step.
    boot->steps.push_back(step);
    AddStep("refused", 1)->job->refuseStart = true;
    auto last = AddStep("last", 1, true);

    boot->StartInitialization();
    EXPECT_EQ(boot->state(), StartupState::Initialized);
    EXPECT_EQ(last->job->disposes, 1);
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(AppStartupTest, AnInitializerThatIsNoProviderKeepsTheProcessFromStarting) {
    AddStep("a", 1);
    boot->steps.back()->initializer = engine::Value(std::make_shared<NotAProvider>());
    EXPECT_THROW(boot->StartInitialization(), engine::Fault);
    EXPECT_EQ(boot->state(), StartupState::None);
}

TEST_F(AppStartupTest, StepLogsCountFromZero) {
    boot->logs = true;
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) AddStep(name, 1, true);
    boot->StartInitialization();
    // Seven steps log a start and a finish line each, plus one closing line: 2 * 7 + 1 = 15. Step
    // "d" has index 3, so its lines sit at 6 and 7, and with four steps done the total is 4 / 7 =
    // 57.14%.
    ASSERT_EQ(infos.size(), 15u);
    EXPECT_EQ(infos[6], "Start step \"d\" 3/7");
    EXPECT_EQ(infos[7], "Finish step \"d\" with time 0.00ms; Total progress: 57.14%");
    EXPECT_EQ(infos[14], "App initialization done with time 0.00ms");
}

}  // namespace
}  // namespace mv8k::app
