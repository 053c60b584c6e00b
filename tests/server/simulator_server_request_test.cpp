/*
 * Runs simulated server requests from the builder to the finished job, with middleware passes
 * before and after the answer that a key press gives. The registered hooks write to a journal
 * owned by the fixture, which shows the order of passes and the attempt they belong to. Further
 * tests stop, restart, force and dispose requests, and then let a feature fill the middleware
 * registry from database records. Registry and database are reached through static calls, so the
 * fixture resets both after each test.
 */
#include <string>
#include <vector>

#include "app/features/app_node.h"
#include "engine/input/input.h"
#include "engine/scene/engine_loop.h"
#include "foundation/jobs/async_job_utils.h"
#include "server/data_fixture.h"
#include "server/errors/request_retry_middleware.h"
#include "server/middlewares/server_middleware_provider_info.h"
#include "server/simulator/simulator_api_base.h"
#include "server/simulator/simulator_request_builder.h"
#include "server/simulator/simulators_initializer_feature.h"
#include "server/test_database.h"

namespace mv8k::server {
namespace {

// Journals its passes; a hook given by the test may hold `next`.
class Hooks final : public ISimulatorMiddleware, public IBeforeSimulatorMiddleware, public IAfterSimulatorMiddleware {
public:
    // Refers to the fixture's vector, so hooks built on the same journal write one common
    // sequence.
    std::vector<std::string>& journal;
    // Takes `next` by reference and decides whether and when it is called; while this is empty,
    // the pass goes on by itself.
    std::function<void(IServerRequest&, MiddlewareNext&)> after;
    explicit Hooks(std::vector<std::string>& journal) : journal(journal) {}
    void Before(IServerRequest& request, MiddlewareNext next) override {
        // The attempt number tells a retry from the first run: a restarted request writes "before
        // 2".
        journal.push_back("before " + std::to_string(request.attemptCount()));
        next();
    }
    void After(IServerRequest& request, const SimulatorResponse& response, MiddlewareNext next) override {
        journal.push_back("after " + std::string(response.success ? "ok" : response.error));
        if (after)
            after(request, next);
        else
            next();
    }
};

class SimulatorServerRequestTest : public DataFixture {
protected:
    void TearDown() override {
        // The registry may still hold hooks that refer to this fixture's journal, so it is emptied
        // before the journal is destroyed with the fixture.
        AppSimulatorMiddlewareRegistry::Reset();
        app::DBList::Reset();
        DataFixture::TearDown();
    }
    void Press(engine::Key key) {
        auto& input = engine::Input::Instance();
        // Press and release lie between BeginFrame and Step, so the step sees one complete stroke.
        input.BeginFrame();
        input.PressKey(key);
        input.ReleaseKey(key);
        clock->AdvanceSeconds(0.02);
        engine::EngineLoop::Instance().Step();
    }
    std::shared_ptr<SimulatorRequestBuilder<int>> Builder() {
        auto builder = SimulatorUtils::CreateRequest<int>();
        // The order of the calls sets the keys: the error added first answers to Digit1, the
        // success with 5 to Digit2.
        builder->SetMessage("Level unlock").AddErrorResult("Fail").AddResult("Success", [] {
            return ResponseData<int>::Succeed(5);
        });
        return builder;
    }
    std::vector<std::string> journal;
};

TEST_F(SimulatorServerRequestTest, PassesEncloseTheAnswerAndRetriesPutTheRequestBack) {
    auto hooks = std::make_shared<Hooks>(journal);
    AppSimulatorMiddlewareRegistry::container().RegisterMiddleware(hooks);
    IServerRequest* held = nullptr;
    hooks->after = [&](IServerRequest& request, MiddlewareNext& next) {
        // Only the first attempt is stopped. `next` is called in both cases, so it is the stop,
        // not a held pass, that keeps the job from completing.
        if (request.attemptCount() == 1) {
            held = &request;
            request.Stop();  // as the retry middleware does with a failure
        }
        next();
    };
    auto job = Builder()->CreateJob();
    // No callback is given, so the outcome is read from the job itself.
    foundation::AsyncJobUtils::Start(job, nullptr);
    EXPECT_EQ(SimulatorRequestQueue::Head()->resultVariants[0].header, "[1] Fail");
    Press(engine::Key::Digit1);
    EXPECT_FALSE(job->done());
    // The pointer does not own the request; it stays usable because the job is held until the end
    // of the test.
    ASSERT_NE(held, nullptr);
    // The first key used up the queue entry. The restart queues the request again, which gives the
    // next key something to answer.
    held->Restart();
    Press(engine::Key::Digit2);
    ASSERT_TRUE(job->done());
    EXPECT_EQ(job->result().data, 5);
    // A restart goes through the before pass again rather than only waiting for a new answer,
    // hence two complete pairs.
    EXPECT_EQ(journal, (std::vector<std::string>{"before 1", "after Error from simulator", "before 2", "after ok"}));
    job->Dispose();
}

TEST_F(SimulatorServerRequestTest, StoppedOrStaleAnswersCompleteNothing) {
    auto builder = Builder();
    auto job = builder->CreateJob();
    // The job interface is cast across to the request interface of the same object, so this
    // pointer must not be used after the job is gone.
    auto* request = dynamic_cast<IServerRequest*>(job.get());
    foundation::AsyncJobUtils::Start(job, nullptr);
    // Stopped while the answer is still pending, so the key that follows picks a success that
    // completes nothing.
    request->Stop();
    Press(engine::Key::Digit2);
    EXPECT_FALSE(job->done());
    request->ForceComplete();
    EXPECT_TRUE(job->done());
    // A forced completion carries no answer: the result is a failure with an empty error text,
    // unlike the "Error from simulator" of a chosen failure.
    EXPECT_FALSE(job->result().success);
    EXPECT_TRUE(job->result().error.empty());
    job->Dispose();

    // A pooled job disposed while its answer is pending serves a new request; the old answer must not
    // complete the new one.
    auto first = builder->CreateJob();
    foundation::AsyncJobUtils::Start(first, nullptr);
    first->Dispose();
    auto second = Builder()->CreateJob();
    // The same address proves that the pool handed the object out again; with a fresh object the
    // check of the stale answer would prove nothing.
    EXPECT_EQ(second.get(), first.get());
    foundation::AsyncJobUtils::Start(second, nullptr);
    Press(engine::Key::Digit2);  // answers the old entry
    EXPECT_FALSE(second->done());
    // The old entry is gone, so this key reaches the request of the second job.
    Press(engine::Key::Digit2);
    EXPECT_TRUE(second->done());
    EXPECT_EQ(second->result().data, 5);
    second->Dispose();

    // The converter also runs for a failed response: Digit1 picks "Fail", success is false, and so
    // the job is done with the result false.
    auto converted = Builder()->CreateConvertedResultJob<bool>([](const ResponseData<int>& r) { return r.success; });
    foundation::AsyncJobUtils::Start(converted, nullptr);
    Press(engine::Key::Digit1);
    EXPECT_TRUE(converted->done());
    EXPECT_FALSE(converted->result());
    converted->Dispose();
}

class Provider final : public ServerMiddlewareProviderInfo, public ISimulatorMiddlewareProvider {
public:
    // Handed out as it is; null stands for a provider that has no middleware to offer at the
    // moment.
    std::shared_ptr<ISimulatorMiddleware> made;
    std::shared_ptr<IServerRequestMiddleware> CreateMiddleware(const std::shared_ptr<app::AppNode>&) override {
        return nullptr;
    }
    std::shared_ptr<ISimulatorMiddleware> CreateSimulatorMiddleware() override { return made; }
};

class Observed final : public ObserverSimulatorApiBase<int> {
public:
    // Counts the OnClear calls, so that one Clear can be shown to notify exactly once.
    int cleared = 0;
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const DataObserverInput&, int&) override { return nullptr; }

protected:
    void OnClear() override { ++cleared; }
};

TEST_F(SimulatorServerRequestTest, SetUpRegistersTheEnabledProvidersInOrderAndRemovesOnlyThose) {
    std::vector<std::shared_ptr<ISimulatorMiddleware>> made;
    std::vector<std::shared_ptr<app::IDBItem>> records;
    auto provider = [&](int priority, bool enabled, bool serves) {
        auto record = std::make_shared<Provider>();
        record->_priority = priority;
        record->_enabled = enabled;
        // emplace_back returns the new element, so the record and `made` share one middleware.
        // Records that do not serve add nothing, which leaves index 0 for priority 5, 1 for
        // priority 1 and 2 for the disabled record.
        if (serves) record->made = made.emplace_back(std::make_shared<Hooks>(journal));
        records.push_back(record);
    };
    provider(5, true, true);
    provider(1, true, true);
    provider(1, false, true);  // disabled: never asked
    provider(1, true, false);  // cannot serve now: skipped
    TestDatabase::Use(records);
    auto other = std::make_shared<Hooks>(journal);
    // Registered by hand before the feature runs, so it comes first and is not the feature's to
    // remove.
    AppSimulatorMiddlewareRegistry::container().RegisterMiddleware(other);

    auto node = app::AppNode::CreateNode("Simulators");
    node->AddFeature(std::make_shared<SimulatorsInitializerFeature>());
    node->Construct();
    std::vector<std::shared_ptr<ISimulatorMiddleware>> registered;
    AppSimulatorMiddlewareRegistry::container().GetMiddlewares(registered);
    // Lower priorities come first: made[1] with 1 stands before made[0] with 5, though its record
    // was added later.
    EXPECT_EQ(registered, (std::vector<std::shared_ptr<ISimulatorMiddleware>>{other, made[1], made[0]}));
    node->Deconstruct();
    // Emptied so that entries of the earlier call cannot take part in the next comparison.
    registered.clear();
    AppSimulatorMiddlewareRegistry::container().GetMiddlewares(registered);
    EXPECT_EQ(registered, (std::vector<std::shared_ptr<ISimulatorMiddleware>>{other}));

    Observed api;
    EXPECT_FALSE(api.isDirty());
    // Clear sets the dirty mark and calls OnClear; ClearDirty below takes back only the mark.
    api.Clear();
    EXPECT_TRUE(api.isDirty());
    EXPECT_EQ(api.cleared, 1);
    api.ClearDirty();
    EXPECT_FALSE(api.isDirty());
}

// A failed simulated request is held for the player's answer as a failed game-server request is.
TEST_F(SimulatorServerRequestTest, TheRetryRecordServesSimulatedRequestsWhileEnabled) {
    auto enabled = std::make_shared<RequestRetryMiddlewareProviderInfo>();
    auto disabled = std::make_shared<RequestRetryMiddlewareProviderInfo>();
    disabled->_enabled = false;
    // The record itself answers null when disabled, so a caller that asks it directly gets no
    // middleware either.
    EXPECT_EQ(disabled->CreateSimulatorMiddleware(), nullptr);
    TestDatabase::Use({enabled, disabled});

    auto node = app::AppNode::CreateNode("Simulators");
    node->AddFeature(std::make_shared<SimulatorsInitializerFeature>());
    node->Construct();
    std::vector<std::shared_ptr<ISimulatorMiddleware>> registered;
    AppSimulatorMiddlewareRegistry::container().GetMiddlewares(registered);
    // Two records are in the database, and only the enabled one may leave an entry.
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<RequestRetryMiddleware>(registered[0]), nullptr);
    node->Deconstruct();
}

}  // namespace
}  // namespace mv8k::server
