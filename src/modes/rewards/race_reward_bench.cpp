/*
 * Opens the two race reward screens with sample figures taken from the component's fields, with no
 * race and no action job behind them. Each method builds an activity, looks up its screen in
 * RaceMetaUIMap, passes the activity along as the "item" argument and opens the screen through the
 * local Open helper. The closing callbacks hold their own copy of the screen info, so they still
 * work after the method has returned.
 */
#include "modes/rewards/race_reward_bench.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "engine/core/type_builder.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_arg_array.h"
#include "forms/screens/ui_map_utils.h"
#include "meta/currencies/currency_records.h"
#include "meta/ranks/ranks_manager.h"
#include "meta/timer/meta_timer.h"
#include "modes/core/race_meta_ui_map.h"
#include "modes/rewards/race_reward_activities.h"

namespace mv8k::modes {

namespace {

// A screen with no form info is skipped without a message, so either button does nothing in that
// case.
void Open(const std::shared_ptr<forms::IGUIFormInfo>& info, std::shared_ptr<forms::GUIFormArgArray> args) {
    if (info) forms::GUIFormManagerUtils::SimpleOpen(info, false, std::move(args));
}

}  // namespace

// Fills the same activity type as the real reward job, but from the bench's fields. With the
// default figures, 120 + 140 = 260 stays below the 300 needed, and the division's 60 takes the sum
// to 320, past the level. Level rewards and cooldown times are not set here and keep the
// activity's own defaults.
void RaceRewardBench::ShowReward() {
    auto activity = std::make_shared<RaceRewardActivity>();
    activity->currentLevel = currentLevel;
    activity->currentExp = currentExp;
    activity->nextLevelExp = nextLevelExp;
    activity->raceExp = raceExp;
    activity->raceExpReward = RaceRewardActivity::CreateExpReward(raceExp);
    activity->divisionExp = divisionExp;
    activity->divisionExpReward = RaceRewardActivity::CreateExpReward(divisionExp);
    activity->hasActiveDivisionReward = hasActiveDivisionReward;
    activity->divisionRewardCounterCurrent = divisionRewardCounterCurrent;
    activity->divisionRewardCounterMax = divisionRewardCounterMax;
    auto ranks = app::AppComponentRegistry::Get<meta::RanksManager>();
    // Without a RanksManager an empty rank object stands in, so the screen gets an object rather
    // than a null pointer.
    activity->rankData = ranks ? ranks->userRank() : std::make_shared<meta::UserRankData>();
    auto timer = app::AppComponentRegistry::Get<meta::MetaTimer>();
    // With no timer the model reports 0 seconds of cooldown left.
    activity->syncTimer = timer ? timer->timer() : nullptr;
    auto info = forms::UIMapUtils::Screen(&RaceMetaUIMap::_raceRewardScreenReference);
    auto args = std::make_shared<forms::GUIFormArgArray>();
    args->Add("item", engine::Value(activity));
    args->Add("callback", std::function<void()>([info] { forms::GUIFormManagerUtils::SimpleClose(info, false); }));
    Open(info, args);
}

void RaceRewardBench::ShowBonus() {
    auto currencies = app::DBList::GetItem<meta::CurrencyMap>();
    // The coin reward and a gem price both need a currency's info from this map, so without it no
    // screen opens.
    if (!currencies) return;
    auto activity = std::make_shared<RaceBonusRewardActivity>();
    auto coins = std::make_shared<server::CurrencyRewardData>();
    coins->currencyInfo = currencies->softCurrencyInfo();
    coins->count = bonusCoins;
    activity->rewards = {coins, RaceRewardActivity::CreateExpReward(raceExp)};
    // 5 gems give a price of 5 in the hard currency; 0 or a negative number gives the shared free
    // price.
    if (bonusGems > 0) {
        auto price = std::make_shared<server::CurrencyPriceData>();
        price->currencyInfo = currencies->hardCurrencyInfo();
        price->amount = bonusGems;
        activity->activatePrice = price;
    } else {
        activity->activatePrice = server::FreePriceData::instance();
    }
    activity->description = "Extra rewards for this race";
    auto info = forms::UIMapUtils::Screen(&RaceMetaUIMap::_raceRewardBonusScreenReference);
    // The flag that tells a taken bonus from a skipped one is ignored: both close the screen, and
    // nothing is paid or granted.
    activity->completeHandler = [info](bool) { forms::GUIFormManagerUtils::SimpleClose(info, false); };
    auto args = std::make_shared<forms::GUIFormArgArray>();
    args->Add("item", engine::Value(activity));
    Open(info, args);
}

void RaceRewardBench::Describe(engine::TypeBuilder<RaceRewardBench>& type) {
    using T = RaceRewardBench;
    type.Base<engine::SceneBehaviour>()
        .Field("currentLevel", &T::currentLevel)
        .Field("currentExp", &T::currentExp)
        .Field("nextLevelExp", &T::nextLevelExp)
        .Field("raceExp", &T::raceExp)
        .Field("divisionExp", &T::divisionExp)
        .Field("hasActiveDivisionReward", &T::hasActiveDivisionReward)
        .Field("divisionRewardCounterCurrent", &T::divisionRewardCounterCurrent)
        .Field("divisionRewardCounterMax", &T::divisionRewardCounterMax)
        .Field("bonusCoins", &T::bonusCoins)
        .Field("bonusGems", &T::bonusGems)
        .Method("ShowReward", &T::ShowReward)
        .Method("ShowBonus", &T::ShowBonus);
}

}  // namespace mv8k::modes
