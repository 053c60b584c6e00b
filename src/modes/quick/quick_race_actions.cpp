#include "modes/quick/quick_race_actions.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "engine/core/type_builder.h"
#include "engine/core/value_traits.h"
#include "foundation/jobs/async_job_pool.h"
#include "meta/currencies/currency_records.h"
#include "meta/prices/price_utils.h"
#include "meta/profile/profile_manager.h"
#include "modes/core/race_versus_data.h"
#include "modes/quick/quick_race_manager.h"
#include "modes/quick/quick_race_ui_map.h"
#include "modes/rewards/race_reward_math.h"
#include "race/screens/race_ui_manager.h"

namespace mv8k::modes {

namespace {

// The race's finish banner has said its word once the race's result opens over it.
void CloseRaceFinishScreen() {
    if (auto ui = app::AppComponentRegistry::Get<race::RaceUIManager>()) ui->CloseFinishScreen();
}

std::shared_ptr<server::ICurrencyInfo> SoftCurrency() {
    auto map = app::DBList::GetItem<meta::CurrencyMap>();
    return map ? map->softCurrencyInfo() : nullptr;
}

// A racer with the time of the run; 0 for one that did not finish.
std::shared_ptr<IRaceVersusMemberData> Member(std::shared_ptr<meta::IUserBaseData> user, float finishTime) {
    auto member = std::make_shared<RaceFinishMemberData>();
    member->SetUserData(std::move(user));
    member->finishTime = finishTime;
    return member;
}

std::shared_ptr<meta::IUserBaseData> ProfileUser() {
    auto profile = app::AppComponentRegistry::Get<meta::ProfileManager>();
    return profile ? profile->userData() : nullptr;
}

template <class TAction>
void FillRacers(const TAction& action, QuickRaceFinishData& finishData) {
    finishData.level = action.level;
    finishData.user = Member(ProfileUser(), action.finishTime);
    finishData.finishTime = action.finishTime;
    finishData.opponent = Member(action.opponentUser, action.opponentFinishTime);
    finishData.opponentFinishTime = action.opponentFinishTime;
}

}  // namespace

void QuickRaceRewardActionController::FillFinishData(const QuickRaceRewardActionDataItem& action,
                                                     QuickRaceFinishData& finishData) {
    FillRacers(action, finishData);
    auto coins = std::make_shared<server::CurrencyRewardData>();
    coins->currencyInfo = SoftCurrency();
    coins->count = action.finishCoins;
    finishData.rewards = {coins};
    finishData.finishCoins = action.finishCoins;
    finishData.pointCoins = action.pointCoins;
    finishData.bonusMultiplier = action.bonusMultiplier;
    finishData.isBonusApplied = action.isBonusApplied;
    finishData.bonusPrice = action.bonusPrice;
    finishData.userRankData = action.userRankData;
    finishData.divisionCoins = action.divisionCoins;
    finishData.divisionMultiplier = action.divisionMultiplier;
    finishData.hasBonus = action.bonusMultiplier > 0;
    finishData.hasDivisionBonus = action.divisionMultiplier > 0;
}

bool QuickRaceRewardActionController::RewardJob::StartJob() {
    CloseRaceFinishScreen();
    auto data = std::make_shared<QuickRaceFinishData>();
    FillFinishData(*actionData, *data);
    _formInfo = forms::UIMapUtils::Screen(&QuickRaceUIMap::_raceFinishVictoryScreenReference);
    auto args = std::make_shared<forms::GUIFormArgArray>();
    args->Add("item", engine::Value(data));
    args->Add("callback", std::function<void()>(Guard([this] { Claim(); })));
    args->Add("claimBonus", std::function<void()>(Guard([this] { ClaimBonus(); })));
    forms::GUIFormManagerUtils::SimpleOpen(_formInfo, false, args);
    return true;
}

void QuickRaceRewardActionController::RewardJob::Claim() {
    if (done() || _bonusPending) return;
    Complete(server::DEFAULT_CONSUME_COMMAND);
}

void QuickRaceRewardActionController::RewardJob::ClaimBonus() {
    if (done() || _bonusPending) return;
    auto spend = app::AppComponentRegistry::Get<meta::PriceSpendManager>();
    if (!spend) return;
    _bonusPending = true;
    meta::PriceUtils::Purchase(*spend, actionData->bonusPrice, server::TransactionContext{BONUS_SOURCE},
                               Guard([this](bool paid) { OnBonusPaid(paid); }));
}

void QuickRaceRewardActionController::RewardJob::OnBonusPaid(bool paid) {
    auto manager = paid ? app::AppComponentRegistry::Get<QuickRaceManager>() : nullptr;
    if (!manager) {
        _bonusPending = false;
        return;
    }
    manager->ApplyFinishBonus(actionData->id(), Guard([this](bool applied) { OnBonusApplied(applied); }));
}

void QuickRaceRewardActionController::RewardJob::OnBonusApplied(bool applied) {
    _bonusPending = false;
    if (applied && !done()) Complete(server::DEFAULT_CONSUME_COMMAND);
}

void QuickRaceRewardActionController::RewardJob::CloseScreen() {
    if (!_formInfo) return;
    auto info = std::move(_formInfo);
    _formInfo = nullptr;
    forms::GUIFormManagerUtils::SimpleClose(info, false);
}

void QuickRaceRewardActionController::RewardJob::OnDispose() {
    _formInfo = nullptr;
    _bonusPending = false;
    ActionJobBase::OnDispose();
}

std::shared_ptr<server::ActionJob> QuickRaceRewardActionController::Start(
    const std::shared_ptr<QuickRaceRewardActionDataItem>& action) {
    auto job = foundation::AsyncJobPool::Get<RewardJob>();
    job->actionData = action;
    return job;
}

void QuickRaceLoseActionController::FillFinishData(const QuickRaceLoseActionDataItem& action,
                                                   QuickRaceFinishData& finishData) {
    FillRacers(action, finishData);
    finishData.rewards = action.rewards;
    const auto soft = SoftCurrency();
    finishData.finishCoins = 0;
    for (const auto& reward : action.rewards)
        if (auto coins = std::dynamic_pointer_cast<server::CurrencyRewardData>(reward);
            coins && soft && coins->currencyInfo == soft)
            finishData.finishCoins = RewardMath::SaturatingAdd(finishData.finishCoins, coins->count);
}

std::shared_ptr<forms::IGUIFormInfo> QuickRaceLoseActionController::RaceLoseJob::GetScreenInfo() {
    return forms::UIMapUtils::Screen(&QuickRaceUIMap::_raceFinishLoseScreenReference);
}

void QuickRaceLoseActionController::RaceLoseJob::FillArgs(forms::GUIFormArgArray& args) {
    auto data = std::make_shared<QuickRaceFinishData>();
    FillFinishData(*actionData, *data);
    args.Add("item", engine::Value(data));
}

std::shared_ptr<server::ActionJob> QuickRaceLoseActionController::Start(
    const std::shared_ptr<QuickRaceLoseActionDataItem>& action) {
    CloseRaceFinishScreen();
    auto job = foundation::AsyncJobPool::Get<RaceLoseJob>();
    job->actionData = action;
    return job;
}

void QuickRaceFinishData::Describe(engine::TypeBuilder<QuickRaceFinishData>& type) {
    using T = QuickRaceFinishData;
    type.Field("level", &T::level)
        .Field("user", &T::user)
        .Field("opponent", &T::opponent)
        .Field("finishTime", &T::finishTime)
        .Field("opponentFinishTime", &T::opponentFinishTime)
        .Field("rewards", &T::rewards)
        .Field("finishCoins", &T::finishCoins)
        .Field("pointCoins", &T::pointCoins)
        .Field("hasBonus", &T::hasBonus)
        .Field("bonusPrice", &T::bonusPrice)
        .Field("bonusMultiplier", &T::bonusMultiplier)
        .Field("isBonusApplied", &T::isBonusApplied)
        .Field("userRankData", &T::userRankData)
        .Field("hasDivisionBonus", &T::hasDivisionBonus)
        .Field("divisionCoins", &T::divisionCoins)
        .Field("divisionMultiplier", &T::divisionMultiplier);
}

}  // namespace mv8k::modes
