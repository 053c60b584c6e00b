/*
 * Checks the order in which a request passes through the middleware hooks, the queue and the HTTP
 * client. The recording middlewares write their calls to one shared journal, and the loopback
 * server echoes the request body together with the test's "done" count, so both the order of calls
 * and the state at the time of sending can be compared as text. Tests that call Boot get a queue
 * manager; in the others a request is sent as soon as it starts. A hook placed in a Recorder takes
 * over the duty of calling next, and can so stop, delay or spoil a request.
 */
#include <atomic>

#include <gtest/gtest.h>

#include "foundation/jobs/async_job_utils.h"
#include "foundation/json/json_values_utils.h"
#include "server/middlewares/server_initializer_feature.h"
#include "server/requests/advanced_server_request_job.h"
#include "server/requests/game_server_utils.h"
#include "server/requests/modern_request_builder.h"
#include "server/requests/server_middleware_container.h"
#include "server/requests/server_request_queue_manager.h"
#include "server_fixture.h"

namespace mv8k::server {
namespace {

// Writes "name>" (with "r" on a restart) and "name<" to the journal; a hook given by the test takes over.
class Recorder : public IServerRequestMiddleware,
                 public IBeforeServerRequestMiddleware,
                 public IAfterServerRequestMiddleware {
public:
    using Hook = std::function<void(IServerRequest&, MiddlewareNext&)>;
    // The journal is kept by reference and must outlive the recorder; the fixture owns it as a
    // member.
    Recorder(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}

    // Takes next by value and hands it to the hook by reference, so a hook can copy it and call it
    // after this method has returned. Until next is called, the pass does not go on.
    void Before(IServerRequest& request, bool isRestart, MiddlewareNext next) override {
        // Written before the hook runs, so the call is on record even when the hook stops the
        // request or throws.
        journal.push_back(name + ">" + (isRestart ? "r" : ""));
        if (before)
            before(request, next);
        else
            next();
    }
    void After(IServerRequest& request, const GameServerResponse& response, MiddlewareNext next) override {
        // The reply echoes the request body, whose id is new for each request. Without the id the
        // entry can be compared with fixed text.
        journal.push_back(name + "<" + WithoutRequestId(response.text));
        if (after)
            after(request, next);
        else
            next();
    }

    std::string name;
    std::vector<std::string>& journal;
    // An empty hook means that the recorder only writes and passes on. The after hook is not given
    // the response.
    Hook before, after;
};

// Has no before hook, so the forward pass must step over it and still reach the middlewares behind
// it.
class AfterOnly : public IServerRequestMiddleware, public IAfterServerRequestMiddleware {
public:
    explicit AfterOnly(std::vector<std::string>& journal) : journal(journal) {}
    void After(IServerRequest&, const GameServerResponse&, MiddlewareNext next) override {
        journal.push_back("after-only<");
        next();
    }
    std::vector<std::string>& journal;
};

// The counterpart of AfterOnly: the backward pass must step over it.
class BeforeOnly : public IServerRequestMiddleware, public IBeforeServerRequestMiddleware {
public:
    explicit BeforeOnly(std::vector<std::string>& journal) : journal(journal) {}
    void Before(IServerRequest&, bool, MiddlewareNext next) override {
        journal.push_back("before-only>");
        next();
    }
    std::vector<std::string>& journal;
};

class PipelineTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        // Replaces the default reply for the whole test. The count is read when the request
        // arrives, so a reply tells how many handlers had finished by then.
        loopback.SetHandler([this](const std::string&, const std::string& body) {
            return LoopbackServer::Reply{200,
                                         R"({"echo":)" + body + R"(,"done":)" + std::to_string(completed.load()) + "}"};
        });
    }
    // Returns the recorder so that a test can set its hooks later, even after requests have been
    // created, since the container holds the same object.
    std::shared_ptr<Recorder> Register(const std::string& name) {
        auto recorder = std::make_shared<Recorder>(name, journal);
        AppServerMiddlewareRegistry::container().RegisterMiddleware(recorder);
        return recorder;
    }
    // A queued request with input {"n": n} whose result is the reply's "done" count, or -1 on an error.
    std::shared_ptr<foundation::IAsyncJob<ResponseData<int>>> Request(int n) {
        auto builder = ModernRequestBuilder::Create();
        builder->SetCommand("Test", "n").AddInputValue("n", n);
        return builder->CreateRequestJobWithDataResponse<int>([](const ServerRequestOutput& output) {
            return output.json ? foundation::JsonValuesUtils::GetInt32(output.json, "done", -1) : -1;
        });
    }
    std::vector<std::string> Wire() {
        std::vector<std::string> wire;
        // Entries read "PATH BODY", so the text after the first space is the body.
        for (const auto& body : loopback.bodies()) wire.push_back(WithoutRequestId(body.substr(body.find(' ') + 1)));
        return wire;
    }

    std::vector<std::string> journal;
    // Atomic because the test's thread changes it while the server's thread reads it.
    std::atomic<int> completed = 0;
};

TEST_F(PipelineTest, HooksRunForwardBeforeAndBackwardAfterWhereTheyAreImplemented) {
    Register("A");
    AppServerMiddlewareRegistry::container().RegisterMiddleware(std::make_shared<AfterOnly>(journal));
    AppServerMiddlewareRegistry::container().RegisterMiddleware(std::make_shared<BeforeOnly>(journal));
    Register("C");
    auto job = Request(1);  // no queue manager: runs at once
    Register("late");       // not in the job's copy
    job->Start();
    EXPECT_TRUE(engine::HttpClient::Instance().hasPending());  // sent inside the start
    EXPECT_EQ(job->progress(), 0.0f);
    ASSERT_TRUE(Pump([&] { return job->done(); }));
    const std::string reply = R"({"echo":{"item":"Test","command":"n","n":1},"done":0})";
    // Registered in the order A, after-only, before-only, C. The before pass runs from A to C, and
    // the after pass runs back from C to A; each skips the middleware that lacks its hook.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"A>", "before-only>", "C>", "C<" + reply, "after-only<", "A<" + reply}));
    EXPECT_TRUE(job->result().success);
    EXPECT_EQ(job->result().data, 0);
    EXPECT_EQ(job->progress(), 1.0f);

    auto& container = AppServerMiddlewareRegistry::container();
    // The five middlewares have the ids 0 to 4. Removing 4, the "late" one, leaves four and the
    // unknown 99 changes nothing. The null entry gets id 5, not the freed 4, and brings the count
    // back to five.
    container.UnregisterMiddleware(4);
    container.UnregisterMiddleware(99);
    EXPECT_EQ(container.RegisterMiddleware(nullptr), 5);
    EXPECT_EQ(container.count(), 5u);
}

TEST_F(PipelineTest, TheQueueSendsOneAtATimeAndHandlersRunBeforeTheNextRequest) {
    Boot(std::make_shared<ServerInitializerFeature>());
    auto queue = app::AppComponentRegistry::Get<ServerRequestQueueManager>();
    std::vector<int> order;
    std::vector<std::shared_ptr<foundation::IAsyncJob<ResponseData<int>>>> jobs;
    // A std::function rather than auto, because the completion handler calls start again.
    std::function<void(int)> start = [&](int n) {
        auto job = Request(n);
        jobs.push_back(job);
        foundation::AsyncJobUtils::Start(job, [&, n, job] {
            order.push_back(n);
            // Must be raised inside the handler: if the queue sent request 2 before handler 1 had
            // run, its reply would say 0 instead of 1.
            ++completed;
            // The done-count the server saw proves the previous handler had run before this was sent.
            EXPECT_EQ(job->result().data, n - 1);
            // Added while 2 and 3 are still waiting, so 4 has to go to the end of the queue and
            // not straight after 1.
            if (n == 1) start(4);
            job->Dispose();
        });
    };
    start(1);
    start(2);
    start(3);
    EXPECT_TRUE(queue->isRunning());
    ASSERT_TRUE(Pump([&] { return order.size() == 4; }));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(queue->isRunning());
    EXPECT_EQ(queue->waitingCount(), 0u);
}

TEST_F(PipelineTest, StopForceCompleteAndRestartFromHooks) {
    auto hook = Register("A");
    // Stop, then next: nothing is sent and the job waits until it is force-completed with an OK empty result.
    hook->before = [](IServerRequest& request, MiddlewareNext& next) {
        request.Stop();
        next();
    };
    auto stopped = Request(1);
    stopped->Start();
    // Gives a request that was sent by mistake time to be answered, so that the check below means
    // something.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FALSE(stopped->done());
    // Request returns a wrapper that converts the result. The server request inside it is needed
    // to call ForceComplete.
    auto request = std::dynamic_pointer_cast<AdvancedServerRequestJob>(
        std::dynamic_pointer_cast<ConvertedJob<ResponseData<int>>>(stopped)->job());
    int completions = 0;
    request->SubscribeCompleted([&completions] { ++completions; });
    request->ForceComplete();
    EXPECT_TRUE(stopped->done());
    EXPECT_TRUE(stopped->result().success);
    // The empty result has no "done", so the converter falls back to -1 although the request
    // counts as a success.
    EXPECT_EQ(stopped->result().data, -1);
    request->ForceComplete();  // completes once: its handlers, the queue's among them, do not run again
    EXPECT_EQ(completions, 1);

    hook->before = [](IServerRequest& request, MiddlewareNext& next) {
        request.ForceComplete();
        next();
    };
    auto forced = Request(2);
    // The hook completes the request inside Start, so no frames are needed, and calling next
    // afterwards must not send it.
    forced->Start();
    EXPECT_TRUE(forced->done());
    EXPECT_TRUE(forced->result().success);

    // Stopped in the after pass, restarted later: only the second reply completes the job.
    hook->before = nullptr;
    std::shared_ptr<IServerRequest> held;
    hook->after = [&](IServerRequest& request, MiddlewareNext& next) {
        // Only the first attempt is stopped; the second passes through and completes the job.
        if (request.attemptCount() == 1) {
            request.Stop();
            // The hook gets a plain reference. Shared ownership lets the test restart the request
            // after the hook has returned.
            held = ShareServerRequest(request);
        }
        next();
    };
    auto restarted = Request(3);
    restarted->Start();
    ASSERT_TRUE(Pump([&] { return held != nullptr; }));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(restarted->done());
    // The first reply said 0 and the second will say 7, so the result shows which of them
    // completed the job.
    completed = 7;
    held->Restart();
    ASSERT_TRUE(Pump([&] { return restarted->done(); }));
    EXPECT_EQ(held->attemptCount(), 2);
    EXPECT_EQ(restarted->result().data, 7);
    EXPECT_EQ(journal.back().substr(0, 3), "A<{");
    EXPECT_EQ(journal[journal.size() - 2], "A>r");
    // Both bodies belong to request 3, one per attempt. The stopped and the force-completed
    // request sent nothing.
    EXPECT_EQ(Wire(), (std::vector<std::string>{R"({"item":"Test","command":"n","n":3})",
                                                R"({"item":"Test","command":"n","n":3})"}));
}

TEST_F(PipelineTest, AReplyToAnAbandonedAttemptIsIgnored) {
    std::atomic<int> arrivals = 0;
    loopback.SetHandler([&](const std::string&, const std::string&) {
        const int arrival = ++arrivals;
        // The sleep runs under the loopback server's mutex, so the other attempt is answered only
        // after this one.
        if (arrival == 1) std::this_thread::sleep_for(std::chrono::milliseconds(100));  // one reply comes late
        return LoopbackServer::Reply{200, R"({"done":)" + std::to_string(arrival) + "}"};
    });
    Register("A");
    auto job = Request(1);
    job->Start();
    auto request = std::dynamic_pointer_cast<AdvancedServerRequestJob>(
        std::dynamic_pointer_cast<ConvertedJob<ResponseData<int>>>(job)->job());
    request->Stop();
    request->Restart();  // both attempts are on their way now
    // Waiting for the job alone is not enough: the abandoned reply must also have come in, or the
    // journal would be checked before it had a chance to add an entry.
    ASSERT_TRUE(Pump([&] { return job->done() && !engine::HttpClient::Instance().hasPending(); }));
    EXPECT_EQ(arrivals.load(), 2);
    // A>, A>r, and the after hook of the live attempt alone, whose reply is the result.
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[1], "A>r");
    // Either attempt may arrive first, so the number is taken from the job's own result instead of
    // being fixed at 1 or 2.
    EXPECT_EQ(journal[2], "A<{\"done\":" + std::to_string(job->result().data) + "}");
}

TEST_F(PipelineTest, DisposedQueueJobsNeitherHoldUpTheQueueNorWithdrawTheirRequests) {
    Boot(std::make_shared<ServerInitializerFeature>());
    auto first = Request(1);
    auto waiting = Request(2);
    auto last = Request(3);
    first->Start();
    waiting->Start();
    last->Start();
    Frame();
    first->Dispose();    // running
    waiting->Dispose();  // still in the queue
    ASSERT_TRUE(Pump([&] { return last->done(); }));
    // All three bodies arrive: disposing a job drops the caller's interest, not the request.
    EXPECT_EQ(Wire().size(), 3u);
    // A disposed job does not turn done, even though its request reached the server.
    EXPECT_FALSE(first->done());
    last->Dispose();
    EXPECT_FALSE(app::AppComponentRegistry::Get<ServerRequestQueueManager>()->isRunning());
}

// A fault while a reply is handled, in a hook or in the reading of the result, fails that request: the hooks see
// the failure, the caller gets its result and the next request is sent.
TEST_F(PipelineTest, AFaultWhileAReplyIsHandledFailsThatRequestAndTheQueueGoesOn) {
    Boot(std::make_shared<ServerInitializerFeature>());
    auto hook = Register("H");
    int faults = 0;
    hook->after = [&](IServerRequest&, MiddlewareNext& next) {
        // Only the first call throws. The failure is then passed through the same hook, which has
        // to let it through for the request to complete.
        if (faults++ == 0) engine::ThrowFault("a reply that the hook cannot apply");
        next();
    };
    auto spoiled = Request(1);
    auto next = Request(2);
    spoiled->Start();
    next->Start();
    ASSERT_TRUE(Pump([&] { return spoiled->done() && next->done(); }));
    EXPECT_FALSE(spoiled->result().success);
    EXPECT_TRUE(next->result().success);
    // Entry 0 is "H>". Entry 1 is the call that threw, with the reply's text.
    EXPECT_EQ(journal[1].substr(0, 3), "H<{");
    EXPECT_EQ(journal[2], "H<");  // the failure, without a reply text
    spoiled->Dispose();
    next->Dispose();

    auto builder = ModernRequestBuilder::Create();
    builder->SetCommand("Test", "n");
    // The second case: the hooks pass the reply on, and the fault comes from the function that
    // converts the result.
    auto unreadable = builder->CreateRequestJobWithDataResponse<int>(
        [](const ServerRequestOutput&) -> int { engine::ThrowFault("a result that cannot be read"); });
    auto after = Request(3);
    unreadable->Start();
    after->Start();
    ASSERT_TRUE(Pump([&] { return unreadable->done() && after->done(); }));
    EXPECT_FALSE(unreadable->result().success);
    EXPECT_TRUE(after->result().success);
    unreadable->Dispose();
    after->Dispose();
    EXPECT_FALSE(app::AppComponentRegistry::Get<ServerRequestQueueManager>()->isRunning());
}

TEST_F(PipelineTest, TheLoginBypassesAHeldQueueAndTeardownDropsWaitingRequests) {
    Boot(std::make_shared<ServerInitializerFeature>());
    auto hook = Register("hold");
    MiddlewareNext release;
    hook->before = [&](IServerRequest& request, MiddlewareNext& next) {
        // Lets the login through and parks any other request by keeping a copy of its next.
        if (request.requestOptions().isCustomRequest)
            next();
        else
            release = next;
    };
    auto held = Request(1);
    auto waiting = Request(2);
    held->Start();
    waiting->Start();
    // The hook ran inside Start, so release is already set. The second request stays in the queue
    // and has not reached the hook.
    ASSERT_TRUE(release != nullptr);

    auto login = GameServerUtils::CreateRequestJobWithMiddlewares(
        GameServerUtils::CreateRequestParams("login", ServerRequestInput::Create()));
    login->options = {false, true, 0, "Login"};
    login->Start();
    ASSERT_TRUE(Pump([&] { return login->done(); }));
    // The login is the only body so far, so it did not wait for the held request.
    EXPECT_EQ(loopback.bodies(), std::vector<std::string>{"/login {}"});

    node->Deconstruct();
    // Cleared so that TearDown does not deconstruct the node a second time.
    node = nullptr;
    // Empties release before the call, so the callback and what it holds are dropped when this
    // statement ends.
    std::exchange(release, nullptr)();
    ASSERT_TRUE(Pump([&] { return held->done(); }));
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FALSE(waiting->done());
    // The login and the held request. The held one is still sent and answered after the teardown,
    // while the waiting one is dropped with the queue.
    EXPECT_EQ(loopback.bodies().size(), 2u);
}

}  // namespace
}  // namespace mv8k::server
