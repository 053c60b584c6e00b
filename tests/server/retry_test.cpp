/*
 * Checks what becomes of a request when the server answers with an error. The fixture's server
 * fails as many requests as the failures counter says and then answers normally, and each finished
 * request adds its name and outcome to results. ErrorScreen parks an error until the test retries
 * or cancels it, which holds the queue in the meantime. The last test leaves the server out and
 * drives the error queue directly with scripted answers.
 */
#include <gtest/gtest.h>

#include "foundation/jobs/async_job_utils.h"
#include "server/errors/game_error_resolver_queue.h"
#include "server/errors/request_retry_middleware.h"
#include "server/middlewares/server_initializer_feature.h"
#include "server/requests/modern_request_builder.h"
#include "server/requests/server_request_queue_manager.h"
#include "server_fixture.h"

namespace mv8k::server {
namespace {

// The game's error screen: remembers each error until the test answers it.
class ErrorScreen : public app::AppComponent, public IServerErrorResolver {
public:
    struct Pending {
        std::string error;
        std::shared_ptr<IServerRequest> request;
        // Finishes the resolve job. Until it is called, the error counts as unresolved.
        std::function<void(GameErrorResolveCode)> done;
    };
    GameErrorResolveJob CreateResolverJob(const GameErrorData& error,
                                          std::shared_ptr<IServerRequest> request) override {
        return foundation::AsyncJobUtils::JobFromAction<GameErrorResolveCode>(
            [this, error, request](std::function<void(GameErrorResolveCode)> done) {
                // The job ends when done is called, not when this action returns. The action keeps
                // a bare this, so the screen must outlive the job.
                pending.push_back({error.error, request, std::move(done)});
            });
    }
    void Retry() {
        // The entry leaves the list before the restart, so a new failure of the same request shows
        // up as a fresh entry.
        auto entry = Take();
        entry.request->Restart();
        entry.done(GameErrorResolveCode::Succeed);
    }
    void Cancel() {
        auto entry = Take();
        entry.request->ForceComplete();
        entry.done(GameErrorResolveCode::Canceled);
    }
    Pending Take() {
        // Needs a pending error, since front on an empty vector is undefined; the tests wait for
        // one first. The entry is copied because erase destroys the original.
        Pending entry = pending.front();
        pending.erase(pending.begin());
        return entry;
    }
    std::vector<Pending> pending;
};

// A resolver that answers with the codes it is given, one per resolve job.
class ScriptedResolver : public IGameErrorResolver {
public:
    ScriptedResolver(std::vector<GameErrorResolveCode> codes, std::vector<std::string>& journal, std::string name)
        : codes(std::move(codes)), journal(journal), name(std::move(name)) {}
    GameErrorResolveJob CreateResolveJob(const GameErrorData& error) override {
        // Written when the job is made, so a repeated attempt at the same error leaves a second
        // entry.
        journal.push_back(name + ":" + error.error);
        return foundation::AsyncJobUtils::JobFromAction<GameErrorResolveCode>(
            [this](std::function<void(GameErrorResolveCode)> done) { later.push_back(std::move(done)); });
    }
    void Answer() {
        // Both the callback and its code are taken off their lists before the call, because done
        // may make the next resolve job at once and append to later. Each list must hold an entry.
        auto done = later.front();
        later.erase(later.begin());
        const GameErrorResolveCode code = codes.front();
        codes.erase(codes.begin());
        done(code);
    }
    std::vector<GameErrorResolveCode> codes;
    std::vector<std::function<void(GameErrorResolveCode)>> later;
    std::vector<std::string>& journal;
    std::string name;
};

class RetryTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        UseRecords({std::make_shared<RequestRetryMiddlewareProviderInfo>()});
        loopback.SetHandler([this](const std::string&, const std::string&) {
            // The test and the decrement are two steps, but the server handles one request at a
            // time under its mutex, so the count cannot drop below zero here.
            if (failures > 0) {
                --failures;
                return LoopbackServer::Reply{500, R"({"token":"S"})"};
            }
            return LoopbackServer::Reply{200, "{}"};
        });
    }
    void BootWithScreen(bool withScreen = true) {
        Boot(std::make_shared<ServerInitializerFeature>(), std::make_shared<GameErrorsFeature>());
        // Added after Boot and only on request, so a test can run the error queue with nobody to
        // answer it.
        if (withScreen) app::AppComponentRegistry::AddComponent(screen);
    }
    std::shared_ptr<foundation::IAsyncJob<bool>> Request(const std::string& name, bool background = false) {
        auto builder = ModernRequestBuilder::Create();
        builder->SetCommand("Test", name).SetRequestName(name).SetBackground(background).AddDefaultInput();
        auto job = builder->CreateRequestJobBool();
        foundation::AsyncJobUtils::Start(job, [this, name, job] {
            results.push_back(name + (job->result() ? ":ok" : ":failed"));
            job->Dispose();
        });
        return job;
    }

    std::atomic<int> failures = 0;
    std::shared_ptr<ErrorScreen> screen = std::make_shared<ErrorScreen>();
    std::vector<std::string> results;
};

TEST_F(RetryTest, AFailedForegroundRequestHoldsTheQueueUntilThePlayerRetriesOrCancels) {
    BootWithScreen();
    // Covers the first attempt and the first retry, so the second retry succeeds.
    failures = 2;
    Request("First");
    Request("Second");
    ASSERT_TRUE(Pump([&] { return screen->pending.size() == 1; }));
    EXPECT_EQ(screen->pending[0].error, "DefaultServerError");
    // Time for the second request to slip out, if the queue let it.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(loopback.bodies().size(), 1u);  // the second waits behind the held one
    EXPECT_TRUE(results.empty());

    screen->Retry();  // fails again: the screen comes back
    ASSERT_TRUE(Pump([&] { return screen->pending.size() == 1; }));
    EXPECT_EQ(screen->pending[0].request->attemptCount(), 2);
    screen->Retry();
    ASSERT_TRUE(Pump([&] { return results.size() == 2; }));
    EXPECT_EQ(results, (std::vector<std::string>{"First:ok", "Second:ok"}));
    // Three attempts of First, at indices 0 to 2, and then one of Second.
    ASSERT_EQ(loopback.bodies().size(), 4u);
    // Sent again, a request is the very same, its id included: a server that carried it out answers as before.
    EXPECT_EQ(loopback.bodies()[2], loopback.bodies()[0]);
    EXPECT_NE(loopback.bodies()[3], loopback.bodies()[0]);

    failures = 1;
    Request("Third");
    Request("Fourth");
    ASSERT_TRUE(Pump([&] { return screen->pending.size() == 1; }));
    // Cancelling completes the request as failed without another attempt, and the queue moves on
    // to Fourth.
    screen->Cancel();
    ASSERT_TRUE(Pump([&] { return results.size() == 4; }));
    EXPECT_EQ(results[2], "Third:failed");
    EXPECT_EQ(results[3], "Fourth:ok");
    // The failing replies carry a token in their body, and its value must not show up in an Info
    // line.
    for (const auto& line : LogLines(engine::LogLevel::Info)) EXPECT_EQ(line.find("\"S\""), std::string::npos);
}

TEST_F(RetryTest, BackgroundFailuresAndFailuresWithoutAnErrorScreenGoStraightBack) {
    BootWithScreen(false);
    failures = 2;
    Request("Background", true);
    Request("NoScreen");  // the error queue cancels at once
    ASSERT_TRUE(Pump([&] { return results.size() == 2; }));
    EXPECT_EQ(results, (std::vector<std::string>{"Background:failed", "NoScreen:failed"}));
    // One body each: neither failure led to another attempt.
    EXPECT_EQ(loopback.bodies().size(), 2u);
}

TEST_F(RetryTest, WithoutTheErrorQueueAFailureStillReachesItsCaller) {
    // Boots without GameErrorsFeature while the retry middleware is still in the records, so the
    // middleware has to hand the failure back itself.
    Boot(std::make_shared<ServerInitializerFeature>());
    failures = 1;
    Request("Lonely");
    Request("Next");
    ASSERT_TRUE(Pump([&] { return results.size() == 2; }));
    EXPECT_EQ(results, (std::vector<std::string>{"Lonely:failed", "Next:ok"}));
}

TEST_F(RetryTest, TheErrorQueueResolvesOneAtATimeAndRetriesAFailedResolution) {
    auto queue = std::make_shared<GameErrorResolverQueue>();
    std::vector<std::string> journal;
    auto a = std::make_shared<ScriptedResolver>(
        std::vector{GameErrorResolveCode::Failed, GameErrorResolveCode::Succeed}, journal, "a");
    auto b = std::make_shared<ScriptedResolver>(std::vector{GameErrorResolveCode::Canceled}, journal, "b");
    // Starts a's job inside the call, while b's error waits until a is finished.
    queue->AddError({"one"}, a);
    queue->AddError({"two"}, b);
    EXPECT_EQ(journal, std::vector<std::string>{"a:one"});
    a->Answer();  // Failed: the same error again
    EXPECT_EQ(journal, (std::vector<std::string>{"a:one", "a:one"}));
    // Succeed ends the first error and starts b's job within the same call.
    a->Answer();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:one", "a:one", "b:two"}));
    EXPECT_TRUE(queue->isRunning());
    // Canceled, unlike Failed, ends the error, so nothing is left and the queue stops.
    b->Answer();
    EXPECT_FALSE(queue->isRunning());
}

}  // namespace
}  // namespace mv8k::server
