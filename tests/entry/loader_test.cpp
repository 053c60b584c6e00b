/*
 * Checks how login and start-up together bring the application to its initialised state, and how a
 * progress model shows the way there. BootLoader sets up a start-up the test triggers by hand and
 * a loader over it. A subscribed handler counts the initialisation events, so the tests can tell
 * once from twice.
 */
#include "app/startup/app_startup_initiator.h"
#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "entry/loader/app_loader_manager.h"
#include "entry_fixture.h"

namespace mv8k::entry {
namespace {

class LoaderTest : public EntryFixture {
protected:
    struct Inits : app::IGameEventHandler<meta::AppInitGameEventData> {
        int count = 0;
        void HandleEvent(const meta::AppInitGameEventData&) override { ++count; }
    };

    // A start-up without steps, which is done once started, and the loader over it and the login.
    std::shared_ptr<AppLoaderManager> BootLoader() {
        auto& object = engine::SceneObject::Create("Startup");
        initiator = &object.AddComponent<app::AppStartupInitiator>();
        // Keeps the start-up waiting for StartInitialization, so a test chooses whether it
        // finishes before or after the login.
        initiator->autoStart = false;
        BootEntry();
        auto loader = std::make_shared<AppLoaderManager>();
        // BootEntry has already constructed the node, so the loader added afterwards is given its
        // node and constructed by hand.
        node->AddComponent(loader);
        loader->SetNode(node);
        loader->Construct();
        // Must follow the boot. From here on count holds the events the test itself causes.
        initsSubscription = app::GameEventsRegistry::Subscribe<meta::AppInitGameEventData>(inits);
        return loader;
    }
    void TearDown() override {
        // Ended before the fixture takes the game down, while the handler and the registry's state
        // are still there.
        initsSubscription.End();
        EntryFixture::TearDown();
    }

    app::AppStartupInitiator* initiator = nullptr;
    Inits inits;
    engine::Subscription initsSubscription;
};

TEST_F(LoaderTest, TheApplicationIsInitialisedOnceWhenLoginAndStartUpAreDone) {
    auto loader = BootLoader();
    ASSERT_TRUE(GameLogin());
    EXPECT_FALSE(loader->isAppInited());  // half of the way: the start-up has not run
    EXPECT_EQ(inits.count, 0);
    initiator->StartInitialization();
    EXPECT_TRUE(loader->isAppInited());
    EXPECT_EQ(inits.count, 1);
    ASSERT_TRUE(GameLogin());  // a re-login reaches 1 again but initialises nothing
    EXPECT_EQ(inits.count, 1);
}

TEST_F(LoaderTest, AFailedLoginShowsItsErrorAndRestartLogsInAgain) {
    auto loader = BootLoader();
    initiator->StartInitialization();
    auto settings = Get<server::ServerSettingsComponent>();
    const std::string host = settings->host;
    // Nothing is expected to listen on this port, so the login fails at the connection.
    settings->host = "http://127.0.0.1:1";
    EXPECT_FALSE(GameLogin());
    auto& model = engine::SceneObject::Create("Model").AddComponent<LoaderProgressProviderModel>();
    AppLoaderManager::AppLoaderProgressProvider provider;
    provider.loginManager = Get<LoginManager>();
    provider.startupInitiator = initiator;
    // The provider lives on the stack, so the shared pointer gets a deleter that does nothing.
    model.SetItem(engine::Value(std::shared_ptr<ILoaderProgressProvider>(&provider, [](auto*) {})));
    EXPECT_TRUE(model.isFailed());
    EXPECT_FALSE(model.error().empty());
    EXPECT_EQ(model.progressFormatted(), "80%");  // 0.5 × 0.6 + 0.5 × 1
    EXPECT_EQ(inits.count, 0);
    // The host is put back before Restart, which logs in at once. The start-up stays done, so the
    // login alone takes the progress from 80% to 100% and sets off the one initialisation.
    settings->host = host;
    model.Restart();
    EXPECT_TRUE(Pump([&] { return Get<LoginManager>()->isConnectionSucceed(); }));
    EXPECT_FALSE(model.isFailed());
    EXPECT_EQ(model.progressFormatted(), "100%");
    EXPECT_EQ(inits.count, 1);
}

TEST_F(LoaderTest, ThePercentageIsRoundedDown) {
    struct FixedProgress : ILoaderProgressProvider {
        float value = 0;
        float GetProgress() const override { return value; }
        bool IsDone() const override { return false; }
        bool IsFailed() const override { return false; }
        std::string GetError() const override { return {}; }
        void Restart() override {}
    };
    // The test keeps its own pointer, so it can change value while the model holds the same
    // object. The model is set once and asks again for each text.
    auto provider = std::make_shared<FixedProgress>();
    auto& model = engine::SceneObject::Create("Model").AddComponent<LoaderProgressProviderModel>();
    model.SetItem(engine::Value(std::static_pointer_cast<ILoaderProgressProvider>(provider)));
    // 0.995 gives 99.5, which rounding to the nearest would show as "100%" with loading still
    // under way. Rounding down keeps "100%" for a value of 1.
    for (auto [value, text] : {std::pair{0.0f, "0%"}, {0.995f, "99%"}, {0.999f, "99%"}, {1.0f, "100%"}}) {
        provider->value = value;
        EXPECT_EQ(model.progressFormatted(), text) << value;
    }
}

}  // namespace
}  // namespace mv8k::entry
