/*
 * Checks how ads pay prices and complete interstitial actions, with the test playing the ad
 * network. A spend goes through the price manager and the ads manager to a provider, which merely
 * notes the placement; the test then reports the start and the end of the watch by hand. The
 * outcome is read in three places: the spend's result, the ordered names of the game events and
 * the toasts. With the api removed, the same watches are answered through the simulator's request
 * queue instead.
 */
#include <string>
#include <vector>

#include "app/events/ads_game_event_data.h"
#include "app/events/game_event_handler.h"
#include "engine/core/event.h"
#include "forms/screens/ui_helper_map.h"
#include "meta/ads/ads_feature.h"
#include "meta/ads/ads_manager.h"
#include "meta/ads/ads_providers.h"
#include "meta/ads/interstitial_ad_action.h"
#include "meta/build/build_manager.h"
#include "meta/prices/price_utils.h"
#include "meta_fixture.h"
#include "server/simulator/simulator_request_queue.h"

namespace mv8k::meta {
namespace {

// A network's provider that the test drives: ready or not, and the notices of the ad it shows.
class TestProvider final : public AdsProviderBase {
public:
    bool ready = true;
    // Placements that really reached the provider, in order. A watch refused earlier leaves no
    // entry here.
    std::vector<std::string> shown;
    bool IsReady() override { return ready; }
    // The fixture's interstitial provider is of this class too, so it also reports the rewarded
    // type.
    std::string GetAdType() override { return AdsType::Rewarded; }
    // Returns without ending the watch, which stays open until the test calls FinishWatch.
    void ShowAds(const std::string& placementId) override { shown.push_back(placementId); }
};

// Registered as an app component so that the ads code can find it; it keeps the parameters of each
// call, so a test can count the calls as well as read them.
class Initializer final : public app::AppComponent, public IAdProviderInitializer {
public:
    std::vector<AdProviderInitParams> calls;
    void Initialize(const AdProviderInitParams& params) override { calls.push_back(params); }
};

// The names of the watch's game events, in the order raised.
class AdEventLog final : public app::IGameEventHandler<app::AdRequestedGameEventData>,
                         public app::IGameEventHandler<app::AdLoadedGameEventData>,
                         public app::IGameEventHandler<app::AdStartedGameEventData>,
                         public app::IGameEventHandler<app::AdFinishedGameEventData>,
                         public app::IGameEventHandler<app::AdFailedToLoadGameEventData>,
                         public app::IGameEventHandler<app::AdFailedToStartGameEventData>,
                         public app::IGameEventHandler<app::AdFailedToFinishGameEventData> {
public:
    // One list shared by all the handlers, which keeps the order across different event types.
    std::vector<std::string> names;
    void HandleEvent(const app::AdRequestedGameEventData&) override { names.push_back("requested"); }
    void HandleEvent(const app::AdLoadedGameEventData&) override { names.push_back("loaded"); }
    void HandleEvent(const app::AdStartedGameEventData&) override { names.push_back("started"); }
    void HandleEvent(const app::AdFinishedGameEventData&) override { names.push_back("finished"); }
    void HandleEvent(const app::AdFailedToLoadGameEventData&) override { names.push_back("failedToLoad"); }
    void HandleEvent(const app::AdFailedToStartGameEventData&) override { names.push_back("failedToStart"); }
    void HandleEvent(const app::AdFailedToFinishGameEventData&) override { names.push_back("failedToFinish"); }

    // The fold subscribes once for each listed type, and the cast picks the matching one of the
    // handler bases. A new event needs its base, its HandleEvent and a place in the caller's list;
    // without the last it is never logged.
    template <class... TEvents>
    void SubscribeAll() {
        ((subscriptions +=
          app::GameEventsRegistry::Subscribe<TEvents>(static_cast<app::IGameEventHandler<TEvents>&>(*this))),
         ...);
    }

    // Kept as a member so the subscriptions are held as long as the log they write to.
    engine::Subscriptions subscriptions;
};

class AdsTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        // Toasts are captured for the tests to compare; the other screen callbacks are left empty.
        CommonScreens::Install({.showMessage = {},
                                .hideMessage = {},
                                .closePopups = {},
                                .showGameError = {},
                                .showToast = [this](const std::string& text) { toasts.push_back(text); }});
        // Each way of failing gets its own text, so a toast tells which one was taken.
        app::DBText::SetText("AdsCanceled", "closed early");
        app::DBText::SetText("AdsNotAvailable", "no ad");
        app::DBText::SetText("AdsFailed", "ad failed");
        UseRecords({Record<forms::UIHelperMap>("UIHelperMap")});  // no screens: the loading screen shows nothing
        // The features must be booted before the manager can be fetched. BuildFeature is here too
        // because a test switches interstitials through BuildManager.
        BootFeatures({std::make_shared<BuildFeature>(), std::make_shared<AdsFeature>()});
        ads = Get<AdsManager>();
        // Both providers are in place before the api is constructed and handed to the manager.
        api->rewardedProvider = provider;
        api->interstitialProvider = interstitial;
        api->Construct();
        ads->SetApi(api);
        log.SubscribeAll<app::AdRequestedGameEventData, app::AdLoadedGameEventData, app::AdStartedGameEventData,
                         app::AdFinishedGameEventData, app::AdFailedToLoadGameEventData,
                         app::AdFailedToStartGameEventData, app::AdFailedToFinishGameEventData>();
    }
    void TearDown() override {
        // The api is taken down while the base fixture is still up, the reverse of the setup
        // order.
        api->Deconstruct();
        MetaFixture::TearDown();
    }
    // Spends one rewarded ad at the placement into `outcome`, which stays empty while the ad is showing.
    std::optional<PriceSpendResult>& Spend(const std::string& placement, std::optional<PriceSpendResult>& outcome) {
        auto price = std::make_shared<server::AdsPriceData>();
        price->placementId = placement;
        // Clears the last result, so a value found afterwards belongs to this spend.
        outcome.reset();
        // The callback holds a reference to `outcome`, so the caller's variable must outlive the
        // watch. It may run inside this call, when the ad is refused at once, or later from
        // FinishWatch.
        Get<PriceSpendManager>()->Spend(*price, {"test"}, [&outcome](PriceSpendResult result) { outcome = result; });
        return outcome;
    }
    // Uses the member `spent`, which lives as long as the fixture and so suits a watch that ends
    // after this returns.
    std::optional<PriceSpendResult>& Spend(const std::string& placement) { return Spend(placement, spent); }

    std::shared_ptr<AdsManager> ads;
    std::shared_ptr<TestProvider> provider = std::make_shared<TestProvider>();
    std::shared_ptr<TestProvider> interstitial = std::make_shared<TestProvider>();
    std::shared_ptr<ProviderAdsApi> api = std::make_shared<ProviderAdsApi>();
    AdEventLog log;
    // Another name for the log's own list, so clearing it clears the log. It must be declared
    // after `log`, since members are initialized in order of declaration.
    std::vector<std::string>& events = log.names;
    std::vector<std::string> toasts;
    std::optional<PriceSpendResult> spent;
};

TEST_F(AdsTest, OnlyARewardedAdWatchedToItsEndPaysThePrice) {
    // No result yet: the ad is showing and the price waits for its end.
    EXPECT_TRUE(Spend("shop_energy") == std::nullopt);
    ASSERT_EQ(provider->shown, std::vector<std::string>{"shop_energy"});
    EXPECT_EQ(provider->contextData().source, "test");
    provider->StartWatch();
    provider->FinishWatch(AdsWatchResultCode::Succeed);   // the reward
    // The first finish decides the watch. Here the success stands; in the second half the cancel
    // stands although a success follows it.
    provider->FinishWatch(AdsWatchResultCode::Canceled);  // then the closing: ignored
    EXPECT_EQ(spent, PriceSpendResult::Success);
    EXPECT_EQ(events, (std::vector<std::string>{"requested", "loaded", "started", "finished"}));
    EXPECT_TRUE(toasts.empty());

    events.clear();
    Spend("shop_energy");
    provider->FinishWatch(AdsWatchResultCode::Canceled);  // closed before the reward
    provider->FinishWatch(AdsWatchResultCode::Succeed);
    EXPECT_EQ(spent, PriceSpendResult::Canceled);
    // StartWatch was not called for this watch, so "started" is absent.
    EXPECT_EQ(events, (std::vector<std::string>{"requested", "loaded", "finished"}));  // a cancel finishes too
    EXPECT_EQ(toasts, std::vector<std::string>{"closed early"});
}

TEST_F(AdsTest, AnAdThatCannotBeShownFailsTheSpendWithItsToast) {
    provider->ready = false;
    // The result is there as soon as Spend returns, since a provider that is not ready fails the
    // watch before anything is shown.
    EXPECT_EQ(Spend("shop_energy"), PriceSpendResult::Failed);
    EXPECT_EQ(events, (std::vector<std::string>{"requested", "failedToLoad"}));
    EXPECT_EQ(toasts, std::vector<std::string>{"no ad"});
    EXPECT_TRUE(provider->shown.empty());

    provider->ready = true;
    Spend("shop_energy");
    // This failure comes after the ad was handed to the provider, so it gets a different toast
    // from the ad that was not available.
    provider->FinishWatch(AdsWatchResultCode::Failed, "no fill");
    EXPECT_EQ(spent, PriceSpendResult::Failed);
    EXPECT_EQ(toasts.back(), "ad failed");

    // A second watch while one runs fails for its own caller only.
    std::optional<PriceSpendResult> first, second;
    // Two separate outcomes are needed: with the shared `spent`, the second call would reset the
    // first one's result.
    Spend("a", first);
    EXPECT_EQ(Spend("b", second), PriceSpendResult::Failed);
    EXPECT_NE(logs.back().find("Ads already opened"), std::string::npos);
    EXPECT_EQ(first, std::nullopt);
    provider->FinishWatch(AdsWatchResultCode::Succeed);
    EXPECT_EQ(first, PriceSpendResult::Success);
    // "a" is still the last placement shown, so the refused "b" never reached the provider.
    EXPECT_EQ(provider->shown.back(), "a");
}

TEST_F(AdsTest, AnInterstitialActionIsConsumedWhateverItsAdGave) {
    // A failed and a successful ad must both end in the same consume; otherwise a missing ad would
    // leave the action waiting.
    for (const auto code : {AdsWatchResultCode::Failed, AdsWatchResultCode::Succeed}) {
        auto action = std::make_shared<InterstitialAdActionDataItem>();
        action->placementId = "between_races";
        auto job = InterstitialAdActionController().Start(action);
        foundation::AsyncJobUtils::Start(job, nullptr);
        // The job stays open while the ad shows and is done as soon as the provider reports the
        // end, with no further step by the test.
        EXPECT_FALSE(job->done());
        EXPECT_EQ(interstitial->shown.back(), "between_races");
        interstitial->FinishWatch(code, "no fill");
        ASSERT_TRUE(job->done());
        EXPECT_EQ(job->result().consumeMethod, "consume");
        job->Dispose();
    }
}

TEST_F(AdsTest, TheNetworksAreToldWhoPlaysAtTheFirstLoginAndInterstitialsFollowTheBuild) {
    auto initializer = std::make_shared<Initializer>();
    // Must be registered before the first login, which is when the initializer gets its call.
    app::AppComponentRegistry::AddComponent(initializer);
    int preloads = 0;
    class Counting final : public AdsProviderBase {
    public:
        // A local class cannot capture the function's variables, so the counter is reached through
        // a pointer set after construction.
        int* count = nullptr;
        void PreloadAds() override { ++*count; }
        void ShowAds(const std::string&) override {}
    };
    auto counting = std::make_shared<Counting>();
    counting->count = &preloads;
    api->interstitialProvider = counting;

    Login();
    // The second login shows the difference: the initializer is called once in all, while
    // interstitials are preloaded at each login, giving 2.
    Login();
    ASSERT_EQ(initializer->calls.size(), 1u);
    EXPECT_TRUE(initializer->calls[0].interstitialEnabled);  // the new player's build information enables them
    EXPECT_EQ(preloads, 2);
    Get<BuildManager>()->interstitialAdEnabled = false;
    app::GameEventsRegistry::Invoke(LoginGameEventData{});
    // Still 2 after a third login event, so the build flag is looked at again at login and not
    // just the first time.
    EXPECT_EQ(preloads, 2);
    // The registry is reached statically and could keep the component past this test, so it is
    // removed by hand.
    app::AppComponentRegistry::RemoveComponent(initializer.get());
}

TEST_F(AdsTest, WithoutANetworkEveryWatchIsAnsweredOnThePanel) {
    // With no api set, a watch becomes a request in the simulator queue, to be answered by
    // choosing a variant.
    ads->SetApi(nullptr);
    const PriceSpendResult expected[] = {PriceSpendResult::Failed, PriceSpendResult::Failed, PriceSpendResult::Canceled,
                                         PriceSpendResult::Success};
    // Both tables are indexed by the answer: 0 fails to load, 1 loads but fails to start, 2 is
    // canceled after starting and 3 is watched to the end. Answer 0 raises failedToLoad twice, and
    // a cancel here ends in failedToFinish, while a provider's cancel ends in finished.
    const std::vector<std::string> expectedEvents[] = {{"requested", "failedToLoad", "failedToLoad"},
                                                       {"requested", "loaded", "failedToStart"},
                                                       {"requested", "loaded", "started", "failedToFinish"},
                                                       {"requested", "loaded", "started", "finished"}};
    for (int32_t answer = 0; answer < 4; ++answer) {
        events.clear();
        Spend("shop_energy");
        // Each request is finished before the next spend, so the head is the one just made.
        auto head = server::SimulatorRequestQueue::Head();
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->message, "Watch rewarded ads of \"shop_energy\"");
        ASSERT_EQ(head->resultVariants.size(), 4u);
        server::SimulatorRequestQueue::FinishRequest(head, answer);
        EXPECT_EQ(spent, expected[answer]) << answer;
        EXPECT_EQ(events, expectedEvents[answer]) << answer;
    }
}

}  // namespace
}  // namespace mv8k::meta
