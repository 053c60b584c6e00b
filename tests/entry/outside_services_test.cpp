#include <gtest/gtest.h>

#include "entry/attribution/apps_flyer_feature.h"
#include "entry/attribution/desktop_attribution.h"
#include "entry/login/login_utils.h"
#include "entry/social/social_platforms.h"
#include "entry_fixture.h"
#include "foundation/json/json_values_utils.h"
#include "meta/social/social_manager.h"

namespace mv8k::entry {
namespace {

class OutsideServicesTest : public EntryFixture {
protected:
    void Boot() {
        BootEntry({std::make_shared<AppsFlyerFeature>(), std::make_shared<meta::SocialManagerFeature>(),
                   std::make_shared<FacebookFeature>(), std::make_shared<GooglePlayGamesFeature>()});
    }
    static std::string Input(const char* key) {
        return foundation::JsonValuesUtils::GetString(LoginUtils::CreateLoginInput().customInput.json, key);
    }
};

TEST_F(OutsideServicesTest, TheFirstLoginCarriesTheAttributionIdKeptInTheDataFolderAndStartsItOnce) {
    Boot();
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
    auto gpgs = social->GetPlatform("GPGS");
    auto facebook = social->GetPlatform("facebook");
    ASSERT_NE(gpgs, nullptr);
    EXPECT_TRUE(gpgs->IsInitialized()) << "its first silent attempt failed, which initialises it";
    EXPECT_FALSE(gpgs->IsLoggedIn());
    EXPECT_TRUE(Input("googlePlayGamesId").empty());
    bool reported = false;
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

    node->Deconstruct();
    Boot();
    auto again = Get<meta::SocialManager>()->GetPlatform("gpgs");
    EXPECT_TRUE(again->IsLoggedIn()) << "signed in when the game last ran";
    EXPECT_EQ(again->GetUserId(), gpgsId);
    EXPECT_FALSE(Get<meta::SocialManager>()->GetPlatform("facebook")->IsLoggedIn());
}

}  // namespace
}  // namespace mv8k::entry
