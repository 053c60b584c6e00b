/*
 * Turns the result of a quick race into the data its finish screen shows, with one path for a win
 * and one for a loss. Both paths share FillRacers for the level, racers and times, and differ in
 * where the coins come from: a win builds its reward from the action's coin count, while a loss
 * takes the action's rewards and adds up the coins in them. The jobs then wrap the result as a
 * value and name the screen from QuickRaceUIMap.
 */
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

namespace mv8k::modes {

namespace {

// Null when the database has no currency map, so callers must allow for that.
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

// A template, so the win and loss actions need only the same field names, not a common base. Each
// time is stored twice, on the racer and on the finish data itself.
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
    // Replaces the list, leaving the finish coins as the only reward. The point coins stay out of
    // it and are kept in their own field.
    finishData.rewards = {coins};
    finishData.finishCoins = action.finishCoins;
    finishData.pointCoins = action.pointCoins;
    finishData.FillBonuses(action);
}

engine::Value QuickRaceRewardJob::FinishData() {
    auto data = std::make_shared<QuickRaceFinishData>();
    // Reads through actionData without a test, so it must be set before the finish data is asked
    // for.
    QuickRaceRewardActionController::FillFinishData(*actionData, *data);
    return engine::Value(data);
}

std::shared_ptr<forms::IGUIFormInfo> QuickRaceRewardJob::GetScreenInfo() {
    return forms::UIMapUtils::Screen(&QuickRaceUIMap::_raceFinishVictoryScreenReference);
}

const char* QuickRaceRewardJob::BonusSource() const {
    return QuickRaceRewardActionController::BONUS_SOURCE;
}

void QuickRaceLoseActionController::FillFinishData(const QuickRaceLoseActionDataItem& action,
                                                   QuickRaceFinishData& finishData) {
    FillRacers(action, finishData);
    finishData.rewards = action.rewards;
    // Fetched once before the loop. If it is null, no reward counts, even one whose own currency
    // is null.
    const auto soft = SoftCurrency();
    finishData.finishCoins = 0;
    // Only currency rewards in the soft currency are counted, compared by pointer. Rewards of 50
    // soft, 20 of another currency and 30 soft give finishCoins 80, while all three stay in the
    // rewards list.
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
    // The nested job calls the enclosing controller's FillFinishData, and actionData must be set
    // by then, as Start does.
    FillFinishData(*actionData, *data);
    args.Add("item", engine::Value(data));
}

std::shared_ptr<server::ActionJob> QuickRaceLoseActionController::Start(
    const std::shared_ptr<QuickRaceLoseActionDataItem>& action) {
    // The race finish screen is closed before the job is handed out. The job is returned
    // unstarted, so the caller decides when it runs.
    RaceUtils::CloseRaceFinishScreen();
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
        .Field("pointCoins", &T::pointCoins);
    DescribeCoins(type);
}

}  // namespace mv8k::modes
