/*
 * Runs the experience and bonus rewards from server JSON through the action bucket to the job that
 * shows and claims them. Actions are put on the server and read back as typed records, then turned
 * into an activity or started as a job that the test drives with `Activate` and `Skip`. A price
 * that is paid only on demand lets the tests act between the payment and the claim. Balances after
 * the claim show what was really granted and charged.
 */
#include <functional>
#include <string>
#include <vector>

#include "meta/core/app_data_bucket_map.h"
#include "meta/currencies/currencies_manager.h"
#include "meta/currencies/currency_entry.h"
#include "meta/currencies/currency_records.h"
#include "meta/level/player_level.h"
#include "meta/prices/price_managers.h"
#include "meta/rewards/rewards_ui_map.h"
#include "modes/rewards/race_reward_controllers.h"
#include "modes_fixture.h"

namespace mv8k::modes {
namespace {

// A price whose payment the test answers: each spend waits until the test calls `Pay`.
class HeldPrice final : public server::IPriceData {};

// Counts the spends and keeps the latest source, so a test can tell one payment from two and see
// what it was made for.
class HeldPriceController final : public meta::IPriceSpendController<HeldPrice> {
public:
    std::vector<meta::SpendCallback> pending;
    int spends = 0;

    // The price is neither free nor out of reach, so activating a bonus has to go through `Spend`.
    bool IsFree(const HeldPrice&) override { return false; }
    bool IsCostly(const HeldPrice&) override { return true; }
    bool CanAfford(const HeldPrice&) override { return true; }
    void Spend(const HeldPrice&, const server::TransactionContext& context, meta::SpendCallback callback) override {
        ++spends;
        source = context.source;
        pending.push_back(std::move(callback));
    }
    bool GetTitle(const HeldPrice&, std::string& title) override {
        title = "held";
        return true;
    }
    void Pay(meta::PriceSpendResult result = meta::PriceSpendResult::Success) {
        // The list is moved out first because a callback may spend again and add to `pending`
        // while the loop runs. The `clear` is needed since a moved-from vector has no specified
        // content.
        auto callbacks = std::move(pending);
        pending.clear();
        for (auto& callback : callbacks) callback(result);
    }
    std::string source;
};

class RaceRewardsTest : public ModesFixture {
protected:
    // The order matters: the managers exist only after the boot, and the controller for
    // `HeldPrice` must be registered before a test activates a bonus.
    void SetUp() override {
        ModesFixture::SetUp();
        BootModes({meta::Record<meta::RewardsUIMap>("RewardsUIMap")});
        token = Login().at("token").get<std::string>();
        Get<meta::PriceSpendManager>()->SetController<HeldPrice>(prices);
    }
    // The job goes before the base fixture tears down the game it works on. Tests that start no
    // bonus leave it null.
    void TearDown() override {
        if (job) job->Dispose();
        job = nullptr;
        ModesFixture::TearDown();
    }

    // A bonus of 100 coins for 5 gems on the server, queued in the game's bucket.
    nlohmann::json BonusFields(bool withPrice = true) {
        nlohmann::json fields = {
            {"title", "Double up"},
            {"bonusRewards", {{"items", {{{"type", "currencyValueReward"}, {"target", "Coins"}, {"value", 100}}}}}}};
        // Without "claimBonus" the record ends up with a null `activatePrice`.
        if (withPrice)
            fields["claimBonus"] = {{"items", {{{"type", "currencyValuePrice"}, {"target", "Gems"}, {"value", 5}}}}};
        return fields;
    }
    // Returns the game's own record, not a copy of the JSON, so a test can replace its price
    // before starting the job. The pointer is null if the bucket built another type.
    std::shared_ptr<RaceBonusRewardActionDataItem> QueueBonus(nlohmann::json fields) {
        EXPECT_TRUE(GameCommand(
            "Test", "put", {{"bucket", "actions"}, {"key", "bonus"}, {"type", "RaceBonusAction"}, {"fields", fields}}));
        return std::dynamic_pointer_cast<RaceBonusRewardActionDataItem>(
            meta::AppDataBucketMap::actionsBucket()->GetItem("bonus"));
    }
    // The fixture's `job` keeps the returned object alive; starting another bonus replaces it and
    // ends the earlier reference's validity. The cast throws if the controller returned some other
    // kind of job.
    RaceBonusRewardActionController::BonusRewardJob& StartBonus(
        const std::shared_ptr<RaceBonusRewardActionDataItem>& action) {
        job = RaceBonusRewardActionController().Start(action);
        foundation::AsyncJobUtils::Start(job, nullptr);
        return dynamic_cast<RaceBonusRewardActionController::BonusRewardJob&>(*job);
    }
    int32_t Balance(const char* currency) {
        auto info = app::DBList::GetItem<meta::CurrencyInfo>(currency);
        return Get<meta::CurrenciesManager>()->FindCurrencyEntry(info.get())->currentValue();
    }
    // Frames until the claim's reply has been applied (or refused), however long the server takes to answer.
    void Settle() {
        // The first frames let the claim be sent; until then nothing is pending and the wait below
        // would end at once. The last ones let the reply take effect.
        for (int i = 0; i < 5; ++i) Frame();
        EXPECT_TRUE(Pump([] { return !engine::HttpClient::Instance().hasPending(); }));
        for (int i = 0; i < 5; ++i) Frame();
    }

    std::shared_ptr<HeldPriceController> prices = std::make_shared<HeldPriceController>();
    std::shared_ptr<server::ActionJob> job;
    std::string token;
};

TEST_F(RaceRewardsTest, TheExpRewardReadsItsCounterAndCooldownInUtc) {
    struct Case {
        const char* name;
        nlohmann::json fields;
        engine::DateTime startedAt, finishedAt;
        int32_t current, max;
    };
    const auto reset = engine::DateTime::Create(2026, 6, 1, 10, 0, 0, 0, engine::DateTimeKind::Utc);
    // The cooldown ends at "resetAt" plus its seconds: 10:00 + 3600 s = 11:00. In the last case
    // -1e12 s, over 31,000 years back, would leave the calendar, so both dates stay at the minimum
    // instead of overflowing. Absent counter values read as 0.
    const std::vector<Case> cases = {
        {"cooldown",
         {{"divisionRewardCounter",
           {{"value", 2}, {"maxValue", 5}, {"resetAt", "2026-06-01T10:00:00Z"}, {"cooldown", 3600}}}},
         reset,
         reset.AddHours(1),
         2,
         5},
        {"no counter", nlohmann::json::object(), engine::DateTime::MinValue(), engine::DateTime::MinValue(), 0, 0},
        {"cooldown beyond the calendar",
         {{"divisionRewardCounter", {{"cooldown", -1e12}}}},
         engine::DateTime::MinValue(),
         engine::DateTime::MinValue(),
         0,
         0},
    };
    for (const auto& c : cases) {
        nlohmann::json fields = c.fields;
        // The common fields are merged into those of the case. They do not include the counter, so
        // the case's own one survives.
        fields.update(
            {{"level", {{"level", 3}, {"exp", 200}}},
             {"prevExp", 150},
             {"fixedExp", 80},
             {"divisionExp", 20},
             {"divisionRewardActivated", true},
             {"division", "division1"},
             {"rewards", {{"items", {{{"type", "currencyValueReward"}, {"target", "Coins"}, {"value", 10}}}}}}});
        ASSERT_TRUE(GameCommand(
            "Test", "put", {{"bucket", "actions"}, {"key", "exp"}, {"type", "ExpRewardAction"}, {"fields", fields}}));
        auto action = std::dynamic_pointer_cast<RaceRewardActionDataItem>(
            meta::AppDataBucketMap::actionsBucket()->GetItem("exp"));
        ASSERT_NE(action, nullptr) << c.name;
        EXPECT_EQ(action->divisionRewardCooldownStartedAt, c.startedAt) << c.name;
        // The UTC kind is required even where no reset time was sent and the date is only the
        // minimum.
        EXPECT_EQ(action->divisionRewardCooldownStartedAt.kind, engine::DateTimeKind::Utc) << c.name;
        EXPECT_EQ(action->divisionRewardCooldownFinishedAt, c.finishedAt) << c.name;
        EXPECT_EQ(action->divisionRewardCounterCurrent, c.current) << c.name;
        EXPECT_EQ(action->divisionRewardCounterMax, c.max) << c.name;

        RaceRewardActivity activity;
        // "level" supplies both the level reached and the experience needed for the next one,
        // while "prevExp" is the experience before the race. The fixed and division amounts become
        // two separate rewards, so the screen can count them one after the other.
        RaceRewardActionController::RewardJob::InitializeActivity(activity, *action);
        EXPECT_EQ(activity.currentLevel, 3);
        EXPECT_EQ(activity.nextLevelExp, 200);
        EXPECT_EQ(activity.currentExp, 150);
        EXPECT_EQ(std::dynamic_pointer_cast<meta::PlayerExpRewardData>(activity.raceExpReward)->value, 80);
        EXPECT_EQ(std::dynamic_pointer_cast<meta::PlayerExpRewardData>(activity.divisionExpReward)->value, 20);
        EXPECT_TRUE(activity.hasActiveDivisionReward);
        EXPECT_EQ(activity.levelRewards.size(), 1u);
        EXPECT_EQ(activity.rankData->divisionId, "division1");
        EXPECT_NE(activity.syncTimer, nullptr);
    }
}

// At login the actions may be read before the divisions they name: the rank is found when the screen opens.
TEST_F(RaceRewardsTest, AnExpRewardReadBeforeItsDivisionFindsItsRankWhenShown) {
    ASSERT_TRUE(GameCommand("Test", "put",
                            {{"bucket", "actions"},
                             {"key", "exp"},
                             {"type", "ExpRewardAction"},
                             {"fields", {{"fixedExp", 40}, {"division", "division1"}}}}));
    auto action =
        std::dynamic_pointer_cast<RaceRewardActionDataItem>(meta::AppDataBucketMap::actionsBucket()->GetItem("exp"));
    ASSERT_NE(action, nullptr);
    meta::RankUtils::ResetRankData(*action->rankData);  // as read before the divisions came
    RaceRewardActivity activity;
    // Filling the activity looks the rank up again by its division, so the emptied rank data must
    // come back complete, league included.
    RaceRewardActionController::RewardJob::InitializeActivity(activity, *action);
    ASSERT_NE(activity.rankData, nullptr);
    EXPECT_EQ(activity.rankData->divisionId, "division1");
    ASSERT_NE(activity.rankData->leagueInfo, nullptr);
    EXPECT_EQ(meta::RankUtils::GetRankFullTitle(*activity.rankData), "Bronze 1 Stars");
}

TEST_F(RaceRewardsTest, SkippingConsumesTheBonusWithoutPayingOrClaiming) {
    auto action = QueueBonus(BonusFields());
    // Only the game's copy of the price is replaced. The server still holds its own price of 5
    // gems and would charge that on a claim.
    action->activatePrice = std::make_shared<HeldPrice>();
    auto& bonus = StartBonus(action);
    ASSERT_NE(bonus.activity(), nullptr);
    EXPECT_EQ(bonus.activity()->title, "Double up");
    bonus.activity()->Skip();
    // No frame has run: skipping before activation completes the job at once, with the plain
    // consume as its method.
    ASSERT_TRUE(job->done());
    EXPECT_EQ(job->result().consumeMethod, "consume");
    EXPECT_EQ(prices->spends, 0);
    Settle();
    // 1500 coins is the starting balance, so the bonus of 100 was not granted.
    EXPECT_EQ(Balance("Coins"), 1500);
}

TEST_F(RaceRewardsTest, TapsWhileTheBonusIsActivatedNeitherPayNorCompleteTwice) {
    auto action = QueueBonus(BonusFields());
    action->activatePrice = std::make_shared<HeldPrice>();
    auto& bonus = StartBonus(action);
    auto activity = bonus.activity();
    activity->Activate();
    // The first payment is still held, so this tap and the skip after it must be ignored: one
    // spend, and a job that stays open.
    activity->Activate();
    activity->Skip();
    EXPECT_EQ(prices->spends, 1);
    EXPECT_EQ(prices->source, "ActivateRaceBonus");
    EXPECT_FALSE(job->done());
    // Answering the payment is what sets off the claim.
    prices->Pay();
    activity->Activate();  // the claim is under way
    activity->Skip();
    Settle();
    EXPECT_EQ(Balance("Coins"), 1600);  // claimed once
    // The held price takes nothing itself; the 5 gems, from 50 to 45, are the server's charge for
    // the claim.
    EXPECT_EQ(Balance("Gems"), 45);
    activity->Activate();  // the rewards are shown now; only their screen completes the action
    activity->Skip();
    Settle();
    EXPECT_EQ(prices->spends, 1);
    EXPECT_FALSE(job->done());
    EXPECT_EQ(Balance("Coins"), 1600);
}

TEST_F(RaceRewardsTest, AFailedClaimIsRetriedWithoutPayingAgain) {
    auto action = QueueBonus(BonusFields());
    action->activatePrice = std::make_shared<HeldPrice>();
    Command(token, "bonus", "consume");  // the server no longer knows the bonus, so the claim is refused
    // The handler is set before the claim so that the refusal's message is confirmed as soon as it
    // appears.
    onMessage = [](std::function<void()> confirm) { confirm(); };
    auto& bonus = StartBonus(action);
    bonus.activity()->Activate();
    prices->Pay();
    Settle();
    ASSERT_EQ(messages.size(), 1u);  // a refusal to read, not a connection problem to retry
    EXPECT_TRUE(gameErrors.empty());
    // The job stays open after the refusal, so the player can activate the same bonus again.
    EXPECT_FALSE(job->done());

    // The bonus is put back on the server so that the next claim can succeed.
    Command(token, "Test", "put",
            {{"bucket", "actions"}, {"key", "bonus"}, {"type", "RaceBonusAction"}, {"fields", BonusFields()}});
    // The job remembers that the price was paid: this activation goes straight to the claim, and
    // the spend count stays at 1.
    bonus.activity()->Activate();
    Settle();
    EXPECT_EQ(prices->spends, 1);
    EXPECT_EQ(Balance("Coins"), 1600);
}

TEST_F(RaceRewardsTest, ABonusWithoutAPriceIsFree) {
    auto action = QueueBonus(BonusFields(false));
    EXPECT_EQ(action->activatePrice, nullptr);
    auto& bonus = StartBonus(action);
    // The record keeps its null price, but the activity gets the shared free price in its place,
    // so the screen has a price object to work with.
    EXPECT_EQ(bonus.activity()->activatePrice, server::FreePriceData::instance());
    bonus.activity()->Activate();
    Settle();
    EXPECT_EQ(Balance("Coins"), 1600);
    EXPECT_EQ(Balance("Gems"), 50);
    // `logs.front()` is evaluated only when the check fails, that is, when there is a first entry.
    EXPECT_TRUE(logs.empty()) << logs.front();
}

}  // namespace
}  // namespace mv8k::modes
