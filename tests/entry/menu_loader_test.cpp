#include "entry_fixture.h"
#include "meta/actions/action_storage.h"
#include "meta/notices/menu_meta_feature.h"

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
    // The stand-in server may answer within a frame or two: whenever the load ends, nothing shows before.
    bool shownDuringLoad = false;
    ASSERT_TRUE(Pump([&] {
        shownDuringLoad = shownDuringLoad || (!job->done() && !messages.empty());
        return job->done();
    }));
    EXPECT_FALSE(shownDuringLoad);
    EXPECT_TRUE(Pump([&] { return messages.size() == 1; }));
    job->Dispose();
    Settle();
}

TEST_F(MenuLoaderTest, ALoadDisposedEarlyResumesTheQueue) {
    ReadyWithQueuedMessage();
    auto job = Get<MenuLoaderAppComponent>()->CrateSceneLoadingJob("race", nullptr);
    job->Start();
    app::GameEventsRegistry::Invoke(meta::AppInitGameEventData{});
    Frame();
    ASSERT_FALSE(job->done());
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

// Home belongs to the menu only while its scene is the active one; elsewhere the menu's handler declines, and
// in the menu it takes the press.
TEST_F(MenuLoaderTest, TheMenusHomeHandlerTakesThePressOnlyInTheMenuScene) {
    struct Helper : app::AppComponent, meta::IMenuHelper {
        bool active = false;
        bool IsMenuSceneActive() const override { return active; }
    };
    struct HelperFeature : app::AssetFeature {
        std::shared_ptr<Helper> helper = std::make_shared<Helper>();
        void OnConstruct() override { AddComponent(helper); }
    };
    UseRecords({meta::Record<meta::MenuUIMap>("MenuUIMap")});
    auto helpers = std::make_shared<HelperFeature>();
    auto helper = helpers->helper;
    node = app::AppNode::CreateNode("Meta");
    node->AddFeature(helpers);
    node->AddFeature(std::make_shared<server::ActionQueueFeature>());
    node->AddFeature(std::make_shared<meta::MenuMetaFeature>());
    node->Construct();
    auto home = Get<meta::MenuHomeButtonHandler>();
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->GoHome());
    helper->active = true;
    EXPECT_TRUE(home->GoHome());
}

}  // namespace
}  // namespace mv8k::entry
