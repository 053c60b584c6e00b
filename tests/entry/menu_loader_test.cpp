#include "entry_fixture.h"
#include "meta/actions/action_storage.h"

namespace mv8k::entry {
namespace {

class MenuLoaderTest : public EntryFixture {
protected:
    // Logged in and initialised, with one message queued on the server for the next reply.
    void ReadyWithQueuedMessage() {
        onMessage = [](std::function<void()> confirm) { confirm(); };
        BootEntry();
        ASSERT_TRUE(GameLogin());
        ASSERT_TRUE(GameCommand("Test", "put",
                                {{"bucket", "actions"},
                                 {"key", "m1"},
                                 {"type", "MessageAction"},
                                 {"fields", {{"text", "Hello"}, {"group", "g"}}}}));
    }
    // Until the queue has sent what it consumed and no transfer is left.
    void Settle() {
        EXPECT_TRUE(Pump([&] {
            return !Get<meta::ActionQueueManager>()->isActive() && !engine::HttpClient::Instance().hasPending();
        }));
        for (int i = 0; i < 5; ++i) Frame();
    }
};

TEST_F(MenuLoaderTest, QueuedActionsWaitForTheEndOfTheLoad) {
    ReadyWithQueuedMessage();
    auto job = Get<MenuLoaderAppComponent>()->CrateSceneLoadingJob("app", nullptr);
    job->Start();
    app::GameEventsRegistry::Invoke(meta::AppInitGameEventData{});
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(messages.empty());
    ASSERT_TRUE(Pump([&] { return job->done(); }));
    EXPECT_TRUE(Pump([&] { return messages.size() == 1; }));
    job->Dispose();
    Settle();
}

TEST_F(MenuLoaderTest, ALoadDisposedEarlyResumesTheQueue) {
    ReadyWithQueuedMessage();
    auto job = Get<MenuLoaderAppComponent>()->CrateSceneLoadingJob("race", nullptr);
    job->Start();
    app::GameEventsRegistry::Invoke(meta::AppInitGameEventData{});
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(messages.empty());
    job->Dispose();
    EXPECT_TRUE(Pump([&] { return messages.size() == 1; }));
    Settle();
}

// With the server down the menu-open request reaches the error screen; retry (with the server back) and
// cancel both end the load, and only then do queued actions show.
TEST_F(MenuLoaderTest, AFailedMenuOpenOffersRetryAndCancelAndTheQueueWaitsForTheAnswer) {
    for (const bool retry : {true, false}) {
        SCOPED_TRACE(retry ? "retry" : "cancel");
        ReadyWithQueuedMessage();
        std::function<void(bool)> answer;
        onGameError = [&](std::function<void(bool)> resolve) { answer = std::move(resolve); };
        const int port = StopServer();
        auto job = Get<MenuLoaderAppComponent>()->CrateSceneLoadingJob("app", nullptr);
        job->Start();
        app::GameEventsRegistry::Invoke(meta::AppInitGameEventData{});
        ASSERT_TRUE(Pump([&] { return answer != nullptr; }));
        EXPECT_EQ(gameErrors.size(), 1u);
        for (int i = 0; i < 5; ++i) Frame();
        EXPECT_FALSE(job->done());
        EXPECT_TRUE(messages.empty());
        if (retry) StartServer(port);
        onGameError = [](std::function<void(bool)> resolve) { resolve(false); };  // a failed consume, if any
        std::exchange(answer, nullptr)(retry);
        ASSERT_TRUE(Pump([&] { return job->done(); }));
        EXPECT_TRUE(Pump([&] { return messages.size() == 1; }));
        job->Dispose();
        Settle();
        if (!retry) break;
        // The next round starts over on a fresh package.
        node->Deconstruct();
        node = nullptr;
        messages.clear();
        gameErrors.clear();
    }
}

TEST_F(MenuLoaderTest, AnExtensionRunsBeforeTheMenuOpenRequest) {
    struct Extension : meta::IMenuLoaderExtension {
        std::vector<std::string>* order;
        std::shared_ptr<foundation::IAsyncJob<>> Init() override {
            order->push_back("init");
            return foundation::AsyncJobUtils::JobFromAction([order = order] { order->push_back("run"); });
        }
    };
    BootEntry();
    ASSERT_TRUE(GameLogin());
    std::vector<std::string> order;
    auto first = std::make_shared<Extension>();
    first->order = &order;
    auto second = std::make_shared<Extension>();
    second->order = &order;
    auto queue = std::make_shared<QueueMenuLoaderExtension>();
    queue->extensions = {first, second};
    auto job = Get<MenuLoaderAppComponent>()->CrateSceneLoadingJob("race", queue);
    job->Start();
    ASSERT_TRUE(Pump([&] { return job->done(); }));
    EXPECT_EQ(order, (std::vector<std::string>{"init", "init", "run", "run"}));
    job->Dispose();
}

}  // namespace
}  // namespace mv8k::entry
