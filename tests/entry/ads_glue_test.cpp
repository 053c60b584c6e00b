/*
 * Drives the interstitial and rewarded ad providers through whole watches and checks the result
 * code each watch ends with. A provider gets its network side as an API object: hand-driven fakes
 * whose events the test raises itself, or the editor APIs, which put questions into the simulator
 * request queue for Answer to settle. Time comes from a FakeClock, so the pause after a failed
 * load passes without waiting. A test starts a watch, raises events or answers questions, then
 * reads the shared result.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/events/game_events_registry.h"
#include "engine/core/time/clock.h"
#include "entry/ads/editor_iron_source.h"
#include "entry/ads/iron_source_providers.h"
#include "server/simulator/simulator_request_queue.h"

namespace mv8k::entry {
namespace {

using meta::AdsWatchResultCode;

// The network's interstitial side as the test drives it: loads and shows are counted, notices sent by hand.
class FakeInterstitialApi final : public IIronSourceInterstitialApi {
public:
    // Load calls so far. Tests compare this running total, so a preload and the load that follows
    // a close both count.
    int loads = 0;
    std::vector<std::string> shown;
    // What IsReady answers. Raising adReadyEvent does not change it, so a test sets both to say
    // that an ad is there.
    bool ready = false;
    void Show(const std::string& placementId) override { shown.push_back(placementId); }
    void Load() override { ++loads; }
    bool IsReady() override { return ready; }
};

class FakeRewardedApi final : public IIronSourceRewardedApi {
public:
    std::vector<std::string> shown;
    bool IsAvailable() override { return true; }
    void Show(const std::string& placementId) override { shown.push_back(placementId); }
};

class AdsGlueTest : public testing::Test {
protected:
    // The clock is installed before Construct, so the provider runs on the fake time from its
    // first call.
    void SetUp() override {
        engine::Clock::Install(clock);
        interstitial->Construct();
    }
    void TearDown() override {
        interstitial->Deconstruct();
        app::GameEventsRegistry::Reset();
        engine::Clock::Reset();
    }
    // Returns a reference to the fixture's result, not a copy: an answer given during Watch is
    // visible at once, and a later one appears in the same place. The reset keeps the previous
    // watch's code from passing for the new one.
    std::optional<AdsWatchResultCode>& Watch(meta::AdsProviderBase& provider) {
        result.reset();
        provider.Watch({"between_races", "test"}, [this](AdsWatchResultCode code) { result = code; });
        return result;
    }

    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(
        engine::DateTime::Create(2026, 6, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
    // Declared before interstitial because members are initialised in this order and the provider
    // takes api in its constructor.
    std::shared_ptr<FakeInterstitialApi> api = std::make_shared<FakeInterstitialApi>();
    std::shared_ptr<IronSourceInterstitialAdsProvider> interstitial =
        std::make_shared<IronSourceInterstitialAdsProvider>(api);
    std::optional<AdsWatchResultCode> result;
};

TEST_F(AdsGlueTest, AnInterstitialIsLoadedWhenAskedForThenShownAndTheNextOneLoaded) {
    interstitial->PreloadAds();
    api->ready = true;
    api->adReadyEvent();
    EXPECT_EQ(Watch(*interstitial), std::nullopt);
    EXPECT_EQ(api->shown, std::vector<std::string>{"between_races"});  // the preloaded ad
    api->ready = false;
    api->adClosedEvent();
    EXPECT_EQ(result, AdsWatchResultCode::Succeed);
    EXPECT_EQ(api->loads, 2);  // the next one is on its way

    api->adReadyEvent();
    api->ready = false;  // the network let that ad go
    // IsReady answers false here, so the watch starts load number 3 in place of a show. The ad is
    // shown once adReadyEvent arrives, which makes the second entry in shown.
    Watch(*interstitial);
    EXPECT_EQ(api->loads, 3);
    api->ready = true;
    api->adReadyEvent();
    EXPECT_EQ(api->shown.size(), 2u);
    // A show that fails ends the watch with the network's error.
    api->adShowFailedEvent(IronSourceError{5, "no fill"});
    EXPECT_EQ(result, AdsWatchResultCode::Failed);
}

TEST_F(AdsGlueTest, AFailedLoadFailsTheWatchAndBlocksLoadsForTwoMinutes) {
    Watch(*interstitial);
    ASSERT_EQ(api->loads, 1);
    api->adLoadFailedEvent(IronSourceError{1, "no fill"});
    EXPECT_EQ(result, AdsWatchResultCode::Failed);
    clock->AdvanceSeconds(60);
    EXPECT_EQ(Watch(*interstitial), AdsWatchResultCode::Failed);  // at once, "Not available right now"
    EXPECT_EQ(api->loads, 1);
    // 60 + 61 = 121 seconds since the failure, just past the two minutes, so this watch loads
    // again.
    clock->AdvanceSeconds(61);
    Watch(*interstitial);
    EXPECT_EQ(api->loads, 2);
}

TEST_F(AdsGlueTest, ARewardedAdClosedBeforeItsRewardIsCanceled) {
    auto rewardedApi = std::make_shared<FakeRewardedApi>();
    IronSourceRewardedAdsProvider rewarded(rewardedApi);
    rewarded.Construct();
    Watch(rewarded);
    ASSERT_EQ(rewardedApi->shown, std::vector<std::string>{"between_races"});
    // The order of the two events decides. A reward that arrives after the close no longer turns
    // the watch into a success, while the second watch gets its reward first and succeeds.
    rewardedApi->adClosed();
    rewardedApi->adRewarded("between_races");
    EXPECT_EQ(result, AdsWatchResultCode::Canceled);
    Watch(rewarded);
    rewardedApi->adRewarded("between_races");
    rewardedApi->adClosed();
    EXPECT_EQ(result, AdsWatchResultCode::Succeed);
    rewarded.Deconstruct();
}

// Answers the panel's question with the answer of that name (shown as "[key] name"); gives its message.
std::string Answer(const std::string& name) {
    auto head = server::SimulatorRequestQueue::Head();
    if (!head) return "no question";
    // The leading "] " makes the match cover the whole name: "Close" does not pick "[key] Close
    // with reward". When nothing matches, the returned text names the missing answer, so a failed
    // comparison shows what went wrong.
    for (std::size_t i = 0; i < head->resultVariants.size(); ++i)
        if (head->resultVariants[i].header.ends_with("] " + name)) {
            const std::string message = head->message.value_or("");
            server::SimulatorRequestQueue::FinishRequest(head, static_cast<int32_t>(i));
            return message;
        }
    return "no answer " + name;
}

TEST_F(AdsGlueTest, ThePanelsStandInsOfTheNetworkAnswerTheProviders) {
    auto rewardedApi = std::make_shared<EditorIronSourceRewardedApi>();
    IronSourceRewardedAdsProvider rewarded(rewardedApi);
    rewarded.Construct();
    Watch(rewarded);
    EXPECT_EQ(Answer("Success"), "Iron source preload rewarded ad \"between_races\"");
    EXPECT_EQ(Answer("Close with reward"), "Iron source rewarded ad \"between_races\"");
    EXPECT_EQ(result, AdsWatchResultCode::Succeed);
    // The second watch asks its questions anew, and an error at the first of them is enough to
    // fail it.
    Watch(rewarded);
    Answer("Error");
    EXPECT_EQ(result, AdsWatchResultCode::Failed);
    rewarded.Deconstruct();

    auto editorApi = std::make_shared<EditorIronSourceInterstitialApi>();
    IronSourceInterstitialAdsProvider editor(editorApi);
    editor.Construct();
    // The load question carries no placement, unlike the rewarded preload above. The placement
    // appears when the ad is shown.
    Watch(editor);
    EXPECT_EQ(Answer("Success"), "Iron source load interstitial");
    EXPECT_EQ(Answer("Close"), "Iron source interstitial ad \"between_races\"");
    EXPECT_EQ(result, AdsWatchResultCode::Succeed);
    EXPECT_EQ(Answer("Error"), "Iron source load interstitial");  // the next one, loaded after the close
    editor.Deconstruct();
    // The fixture's TearDown does not reset this queue, so the test that used it does, and no
    // question is carried into the next test.
    server::SimulatorRequestQueue::Reset();
}

}  // namespace
}  // namespace mv8k::entry
