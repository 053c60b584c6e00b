#include <optional>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/events/game_events_registry.h"
#include "engine/os/preferences.h"
#include "entry/analytics/analytics_file.h"
#include "entry/analytics/dive_feature.h"
#include "entry/attribution/apps_flyer_feature.h"
#include "entry/attribution/desktop_attribution.h"
#include "entry/login/login_utils.h"
#include "entry/push/firebase_manager.h"
#include "entry/social/editor_sign_in.h"
#include "entry/social/social_platforms.h"
#include "entry_fixture.h"
#include "forms/screens/ui_helper_map.h"
#include "foundation/json/json_values_utils.h"
#include "meta/currencies/currency_records.h"
#include "meta/social/social_manager.h"
#include "server/simulator/simulated_apis.h"
#include "server/simulator/simulator_request_queue.h"

namespace mv8k::entry {
namespace {

class OutsideServicesTest : public EntryFixture {
protected:
    // Makes new feature objects on each call, so a second boot within a test starts without the
    // state the first ones held in memory.
    void Boot() {
        BootEntry({std::make_shared<AppsFlyerFeature>(), std::make_shared<meta::SocialManagerFeature>(),
                   std::make_shared<FacebookFeature>(), std::make_shared<GooglePlayGamesFeature>()});
    }
    // Builds the login input anew each time, so the result reflects the sign-ins at that moment. A
    // field that is absent reads as an empty string.
    static std::string Input(const char* key) {
        return foundation::JsonValuesUtils::GetString(LoginUtils::CreateLoginInput().customInput.json, key);
    }
};

TEST_F(OutsideServicesTest, TheFirstLoginCarriesTheAttributionIdKeptInTheDataFolderAndStartsItOnce) {
    Boot();
    // Asking for the login input is enough to create the id and write it to its file; the service
    // itself stays unstarted until the login has succeeded.
    const std::string id = Input("appsflyerId");
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(ReadFile(DesktopAttribution::idFileName), id);
    EXPECT_FALSE(DesktopAttribution::started());
    ASSERT_TRUE(GameLogin());
    EXPECT_TRUE(Get<AppsFlyerLoginHandler>()->isStarted());
    EXPECT_EQ(Input("appsflyerId"), id);
}

TEST_F(OutsideServicesTest, SignInsAddTheirIdsToTheLoginAndGoBySilentlyAtTheNextStart) {
    Boot();
    auto social = Get<meta::SocialManager>();
    ASSERT_EQ(social->platforms.size(), 2u);
    // Platforms are found without regard to case: this spelling and the lower-case one used after
    // the restart reach the same platform.
    auto gpgs = social->GetPlatform("GPGS");
    auto facebook = social->GetPlatform("facebook");
    ASSERT_NE(gpgs, nullptr);
    // Initialised and logged in are separate states: a silent attempt that finds no account still
    // completes the initialisation.
    EXPECT_TRUE(gpgs->IsInitialized()) << "its first silent attempt failed, which initialises it";
    EXPECT_FALSE(gpgs->IsLoggedIn());
    EXPECT_TRUE(Input("googlePlayGamesId").empty());
    bool reported = false;
    // The desktop sign-in reports before the call returns, so no frame is needed. Signing out,
    // further down, does need pumping.
    facebook->Login(false, [&](bool success) { reported = success; });
    EXPECT_TRUE(reported);
    EXPECT_EQ(Input("facebookId"), facebook->GetUserId());
    gpgs->Login(false, {});
    const std::string gpgsId = gpgs->GetUserId();
    EXPECT_EQ(Input("googlePlayGamesId"), gpgsId);

    reported = false;
    facebook->Logout([&](bool success) { reported = success; });
    EXPECT_TRUE(Pump([&] { return reported; }));
    EXPECT_TRUE(Input("facebookId").empty());

    // At this point one platform is signed in and the other signed out, so the restart shows both
    // outcomes: the first comes back silently with the same id, the second stays out.
    node->Deconstruct();
    Boot();
    auto again = Get<meta::SocialManager>()->GetPlatform("gpgs");
    EXPECT_TRUE(again->IsLoggedIn()) << "signed in when the game last ran";
    EXPECT_EQ(again->GetUserId(), gpgsId);
    EXPECT_FALSE(Get<meta::SocialManager>()->GetPlatform("facebook")->IsLoggedIn());
}

TEST_F(OutsideServicesTest, EveryStepOfAWatchIsAnAnalyticsEventAndOnlyAWatchedOneOfAKnownTypeIsAttributed) {
    UseRecords({meta::Record<meta::CurrencyMap>("CurrencyMap"), meta::Record<forms::UIHelperMap>("UIHelperMap")});
    dbReady = true;
    BootEntry({std::make_shared<DiveFeature>(), std::make_shared<AppsFlyerFeature>()});
    ASSERT_TRUE(GameLogin());
    auto context = [](const char* type) { return app::AdsGameEventContextData{"Refuel", type, "shop"}; };
    app::GameEventsRegistry::Invoke(app::AdRequestedGameEventData{{}, context("rewarded")});
    app::GameEventsRegistry::Invoke(app::AdLoadedGameEventData{{}, context("rewarded")});
    app::GameEventsRegistry::Invoke(app::AdFailedToLoadGameEventData{{}, context("rewarded"), "Not available"});
    app::GameEventsRegistry::Invoke(app::AdStartedGameEventData{{}, context("rewarded")});
    app::GameEventsRegistry::Invoke(app::AdFailedToStartGameEventData{{}, context("interstitial"), "No fill"});
    app::GameEventsRegistry::Invoke(app::AdFailedToFinishGameEventData{{}, context("interstitial")});
    // All four finishes must reach analytics, but attribution knows just the first two types. The
    // capitalised one is there to show that the type is matched exactly.
    for (const char* type : {"rewarded", "interstitial", "Rewarded", "banner"})
        app::GameEventsRegistry::Invoke(app::AdFinishedGameEventData{{}, context(type)});

    std::vector<std::string> analytics, attribution;
    std::istringstream lines(ReadFile(AnalyticsFile::fileName));
    for (std::string text; std::getline(lines, text);) {
        const auto line = nlohmann::json::parse(text);
        // The file also holds lines for calls other than events, and the login adds events of its
        // own, so both this check and the name prefix below are needed to isolate the ad steps.
        if (line.value("call", "") != "event") continue;
        const std::string name = line.value("name", "");
        if (line.value("service", "") == "attribution") {
            attribution.push_back(name);
            continue;
        }
        if (!name.starts_with("ad")) continue;
        const auto& params = line["params"];
        EXPECT_EQ(params["id"], "Refuel");
        EXPECT_EQ(params["source"], "shop");
        // Just the failures to load and to start carry a reason. The failure to finish is logged
        // as adFinished without one, so it falls on the other side of this comparison.
        EXPECT_EQ(params.contains("reason"), name.starts_with("adFailed")) << name;
        analytics.push_back(name + " " + params["type"].get<std::string>());
    }
    // Five adFinished entries come from four finishes: the first, for an interstitial, is the
    // watch that failed to finish. Attribution leaves that one out, so it lists a single
    // interstitial.
    EXPECT_EQ(analytics,
              (std::vector<std::string>{"adRequested rewarded", "adLoaded rewarded", "adFailedtoLoad rewarded",
                                        "adStarted rewarded", "adFailedtoStart interstitial", "adFinished interstitial",
                                        "adFinished rewarded", "adFinished interstitial", "adFinished Rewarded",
                                        "adFinished banner"}));
    EXPECT_EQ(attribution, (std::vector<std::string>{"Watched rewarded", "Watched interstitial"}));
}

TEST_F(OutsideServicesTest, SimulatedSignInsChosenForTheNextStartAskThePanelAndKeepTheirAccountInThePreferences) {
    Boot();
    EXPECT_EQ(server::SimulatedApis::Offered(),
              (std::vector<std::string>{"Facebook sign-in", "Google Play Games sign-in"}));
    EXPECT_FALSE(server::SimulatorRequestQueue::HasRequests()) << "the desktop's accounts ask nobody";
    // The choice is read when the platforms are set up, so it takes effect with the boot that
    // follows and not on the ones already running.
    server::SimulatedApis::SetChosen("Facebook sign-in", true);
    server::SimulatedApis::SetChosen("Google Play Games sign-in", true);
    node->Deconstruct();
    Boot();

    auto social = Get<meta::SocialManager>();
    auto facebook = social->GetPlatform("facebook");
    auto gpgs = social->GetPlatform("gpgs");
    EXPECT_TRUE(facebook->IsInitialized());
    // Answers the oldest request after checking that it is the expected one. Here variant 0
    // refuses the sign-in and 1 accepts it. A failed assertion leaves just this lambda, not the
    // test.
    auto answer = [](const char* message, int32_t variant) {
        auto head = server::SimulatorRequestQueue::Head();
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->message.value_or(""), message);
        server::SimulatorRequestQueue::FinishRequest(head, variant);
    };
    // The platform waits for this answer before it counts as initialised, and a refusal is enough
    // for that. The other one was ready without asking.
    answer("Google play games login", 0);  // the silent attempt at start, with nothing stored
    EXPECT_TRUE(gpgs->IsInitialized());
    EXPECT_FALSE(gpgs->IsLoggedIn());

    std::optional<bool> reported;
    facebook->Login(false, [&](bool success) { reported = success; });
    answer("Facebook Social Platform login", 1);
    ASSERT_EQ(reported, true);
    const std::string id = facebook->GetUserId();
    // The account id is written to the preferences on success, which is what lets the next start
    // sign in without the panel.
    EXPECT_EQ(id, engine::Preferences::Instance().GetString(EditorFacebookPlatformApi::idKey));
    EXPECT_EQ(Input("facebookId"), id);
    gpgs->Login(false, {});
    answer("Google play games login", 1);
    EXPECT_TRUE(gpgs->IsLoggedIn());

    node->Deconstruct();
    Boot();
    facebook = Get<meta::SocialManager>()->GetPlatform("facebook");
    gpgs = Get<meta::SocialManager>()->GetPlatform("gpgs");
    EXPECT_TRUE(gpgs->IsLoggedIn()) << "silently, from the stored flag";
    // With accounts stored, neither platform queues a request at start, and the silent login below
    // is answered at once with the same id.
    EXPECT_FALSE(server::SimulatorRequestQueue::HasRequests());
    reported.reset();
    facebook->Login(true, [&](bool success) { reported = success; });
    EXPECT_EQ(reported, true);
    EXPECT_EQ(facebook->GetUserId(), id);

    bool out = false;
    gpgs->Logout([&](bool) { out = true; });
    // Signing out is delayed, so the old state must still hold straight after the call; the stored
    // key is gone once the callback has run.
    EXPECT_TRUE(gpgs->IsLoggedIn()) << "half a second later";
    EXPECT_TRUE(Pump([&] { return out; }));
    EXPECT_FALSE(gpgs->IsLoggedIn());
    EXPECT_FALSE(engine::Preferences::Instance().HasKey(EditorGooglePlayPlatformApi::idKey));
}

TEST_F(OutsideServicesTest, TheSimulatedPushMessagingMakesTestTokensAndATestOnThePanel) {
    auto api = std::make_shared<EditorFirebaseApi>();
    std::vector<std::string> tokens;
    // Subscribed before Initialize so that a token handed out during it is counted, and held in a
    // variable because the subscription ends with that object.
    engine::Subscription received = api->TokenReceived.Subscribe([&](const std::string& t) { tokens.push_back(t); });
    api->Initialize();
    api->TestFirebase();
    server::SimulatorRequestQueue::FinishRequest(server::SimulatorRequestQueue::Head(), 0);  // "Error"
    api->TestFirebase();
    server::SimulatorRequestQueue::FinishRequest(server::SimulatorRequestQueue::Head(), 1);  // "Success"
    // An initialisation and two answered tests leave two tokens, not three, and the two must
    // differ even though they share a prefix.
    ASSERT_EQ(tokens.size(), 2u);
    for (const auto& token : tokens) EXPECT_TRUE(token.starts_with(EditorFirebaseApi::tokenPrefix)) << token;
    EXPECT_NE(tokens[0], tokens[1]);
}

}  // namespace
}  // namespace mv8k::entry
