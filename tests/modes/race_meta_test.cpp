/*
 * Checks the tilt-control setting, the default race price, the data behind the finish screen and
 * the lookup of reward controllers on a booted game. The tests boot the modes first and then
 * resolve managers with `Get`; those that need a user or send server commands also log in.
 * Settings are followed from the model through the manager into the stored preferences, while
 * replies and actions start as JSON and are checked as the typed objects that the game builds from
 * them.
 */
#include <string>

#include "engine/os/preferences.h"
#include "engine/scene/scene_object.h"
#include "foundation/json/hash.h"
#include "meta/core/app_data_bucket_map.h"
#include "meta/currencies/currency_records.h"
#include "meta/profile/profile_manager.h"
#include "modes/core/race_meta_manager.h"
#include "modes/core/race_settings_manager.h"
#include "modes/core/race_versus_data.h"
#include "modes/core/race_versus_models.h"
#include "modes/rewards/race_reward_controllers.h"
#include "modes_fixture.h"
#include "server/actions/action_controller_list.h"

namespace mv8k::modes {
namespace {

using RaceMetaTest = ModesFixture;

TEST_F(RaceMetaTest, TiltControlStartsOffAndIsStoredOnlyWhenItChanges) {
    BootModes();
    auto manager = Get<RaceSettingsManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->tiltControlsEnabled());
    // Reading the setting must not write it: while the key is absent, the off state comes from the
    // default.
    EXPECT_FALSE(engine::Preferences::Instance().HasKey(RaceSettingsManager::TILT_CONTROLS_KEY));

    int changes = 0;
    auto subscription = manager->changed.Subscribe([&] { ++changes; });
    // Setting the value that already holds raises no event and stores nothing, so the key stays
    // absent even after an explicit "off".
    manager->SetTiltControlsEnabled(false);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(engine::Preferences::Instance().HasKey(RaceSettingsManager::TILT_CONTROLS_KEY));

    // The model holds no setting of its own. Its switch goes through the manager, which is why the
    // subscription made on the manager counts the change.
    auto& model = engine::SceneObject::Create("Settings").AddComponent<RaceSettingsManagerModel>();
    model.SetItem(engine::Value(manager));
    model.SwitchTiltControls();
    EXPECT_TRUE(model.tiltControlsEnabled());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(engine::Preferences::Instance().GetInt(RaceSettingsManager::TILT_CONTROLS_KEY), 1);
    model.SwitchTiltControls();
    // Switching back stores 0 and does not remove the key, so a default "off" and a chosen "off"
    // differ in the preferences.
    EXPECT_EQ(engine::Preferences::Instance().GetInt(RaceSettingsManager::TILT_CONTROLS_KEY), 0);

    // The value is written past the manager, so only `Reload` can bring it in.
    engine::Preferences::Instance().SetInt(RaceSettingsManager::TILT_CONTROLS_KEY, 1);
    manager->Reload();  // as after a restart
    EXPECT_TRUE(manager->tiltControlsEnabled());
}

TEST_F(RaceMetaTest, TheDefaultRacePriceIsOneEnergy) {
    BootModes();
    auto price = std::dynamic_pointer_cast<server::CurrencyPriceData>(Get<RaceMetaManager>()->defaultRacePrice());
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->currencyInfo, app::DBList::GetItem<meta::CurrencyMap>()->energyCurrencyInfo());
    // Without this check the equality above would also pass if both sides were null.
    EXPECT_NE(price->currencyInfo, nullptr);
    EXPECT_EQ(price->amount, 1);
}

TEST_F(RaceMetaTest, FinishDataReadsBothRacersAndFallsBackToTheLocalPlayer) {
    BootModes();
    Login();
    auto local = Get<meta::ProfileManager>()->userData();
    // An empty id would mean that no user was loaded, and the fallback below would have nothing
    // real to point at.
    ASSERT_FALSE(local->id().empty());

    RaceFinishVersusDataBase data;
    // The reply has an opponent but no "me", so the player must be the very user object of the
    // profile manager, compared here by pointer.
    RaceFinishUtils::FillBaseFinishVersusData(
        data, foundation::Hash::FromString(R"({"opponent":{"user":{"id":"g1","name":"Ghost","country":"de"}}})"));
    EXPECT_EQ(data.player->userData(), local);
    ASSERT_NE(data.opponent->userData(), nullptr);
    EXPECT_EQ(data.opponent->userData()->name(), "Ghost");
    // The country code is upper-cased when read: "de" becomes "DE".
    EXPECT_EQ(data.opponent->userData()->countryCode(), "DE");
    EXPECT_NE(data.opponent->playerData(), nullptr);  // a missing "player" reads as an empty one

    // The same `data` is filled again, now without an opponent. The ghost of the first fill must
    // not linger: the opponent entry remains, but its user and player data become null.
    RaceFinishUtils::FillBaseFinishVersusData(data, foundation::Hash::FromString(R"({"me":{"user":{"name":"Me"}}})"));
    EXPECT_EQ(data.player->userData()->name(), "Me");
    EXPECT_EQ(data.opponent->userData(), nullptr);
    EXPECT_EQ(data.opponent->playerData(), nullptr);

    auto& model = engine::SceneObject::Create("Finish").AddComponent<RaceFinishMemberDataModel>();
    // The time is set on the object that the model then receives, so the model must report it as
    // present.
    data.player->finishTime = 41.5f;
    model.SetItem(engine::Value(data.player));
    EXPECT_TRUE(model.hasFinishTime());
    EXPECT_EQ(model.userData()->name(), "Me");
}

TEST_F(RaceMetaTest, OnlyTheTwoRaceActionsHaveTheirControllers) {
    BootModes();
    Login();
    ASSERT_TRUE(GameCommand(
        "Test", "put",
        {{"bucket", "actions"}, {"key", "exp"}, {"type", "ExpRewardAction"}, {"fields", {{"nonConsumable", true}}}}));
    ASSERT_TRUE(GameCommand(
        "Test", "put",
        {{"bucket", "actions"}, {"key", "bonus"}, {"type", "RaceBonusAction"}, {"fields", {{"nonConsumable", true}}}}));
    // The "type" text of the put decides which class the bucket creates; the casts below give null
    // if the wrong one was built.
    auto bucket = meta::AppDataBucketMap::actionsBucket();
    auto exp = std::dynamic_pointer_cast<RaceRewardActionDataItem>(bucket->GetItem("exp"));
    auto bonus = std::dynamic_pointer_cast<RaceBonusRewardActionDataItem>(bucket->GetItem("bonus"));
    ASSERT_NE(exp, nullptr);
    ASSERT_NE(bonus, nullptr);
    auto controllers = Get<server::ActionControllerList>();
    using ExpProxy = server::ActionControllerList::ProxyActionController<RaceRewardActionDataItem>;
    using BonusProxy = server::ActionControllerList::ProxyActionController<RaceBonusRewardActionDataItem>;
    // The list returns a proxy typed by the action's class, not the controller itself. The casts
    // therefore go in two steps: first to the proxy, then from its `original` to the controller.
    auto expProxy = std::dynamic_pointer_cast<ExpProxy>(controllers->FindController(*exp));
    auto bonusProxy = std::dynamic_pointer_cast<BonusProxy>(controllers->FindController(*bonus));
    ASSERT_NE(expProxy, nullptr);
    ASSERT_NE(bonusProxy, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<RaceRewardActionController>(expProxy->original), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<RaceBonusRewardActionController>(bonusProxy->original), nullptr);

    // A type name close to "ExpRewardAction" must not yield either of the race records.
    ASSERT_TRUE(GameCommand(
        "Test", "put",
        {{"bucket", "actions"}, {"key", "other"}, {"type", "ExpAction"}, {"fields", {{"nonConsumable", true}}}}));
    auto other = bucket->GetItem("other");
    EXPECT_EQ(std::dynamic_pointer_cast<RaceRewardActionDataItem>(other), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<RaceBonusRewardActionDataItem>(other), nullptr);
}

}  // namespace
}  // namespace mv8k::modes
