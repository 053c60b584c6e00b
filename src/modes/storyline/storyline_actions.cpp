#include "modes/storyline/storyline_actions.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "engine/core/text/text_format.h"
#include "engine/core/value_traits.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_arg_array.h"
#include "forms/screens/ui_map_utils.h"
#include "foundation/jobs/async_job_pool.h"
#include "meta/currencies/currency_records.h"
#include "meta/prices/price_utils.h"
#include "modes/storyline/storyline_manager.h"
#include "race/screens/race_ui_manager.h"

namespace mv8k::modes {

namespace {

std::shared_ptr<MapLevelEntry> FindLevel(const std::string& levelId) {
    auto manager = app::AppComponentRegistry::Get<StorylineManager>();
    return manager ? manager->FindLevel(levelId) : nullptr;
}

}  // namespace

void StorylineRaceFinishActionController::FillFinishData(const StorylineRaceFinishActionDataItem& action,
                                                         StorylineRaceFinishData& finishData) {
    finishData.raceTime = action.time;
    finishData.bestRaceTime = action.bestTime;
    finishData.tasks = action.tasks;
    auto coins = std::make_shared<server::CurrencyRewardData>();
    if (auto map = app::DBList::GetItem<meta::CurrencyMap>()) coins->currencyInfo = map->softCurrencyInfo();
    coins->count = action.finishCoins;
    finishData.rewards = {coins};
    finishData.finishCoins = action.finishCoins;
    finishData.bonusMultiplier = action.bonusMultiplier;
    finishData.isBonusApplied = action.isBonusApplied;
    finishData.bonusPrice = action.bonusPrice;
    finishData.userRankData = action.userRankData;
    finishData.divisionCoins = action.divisionCoins;
    finishData.divisionMultiplier = action.divisionMultiplier;
    finishData.hasBonus = action.bonusMultiplier > 0;
    finishData.hasDivisionBonus = action.divisionMultiplier > 0;
}

bool StorylineRaceFinishActionController::RewardJob::StartJob() {
    if (auto ui = app::AppComponentRegistry::Get<race::RaceUIManager>()) ui->CloseFinishScreen();
    auto data = std::make_shared<StorylineRaceFinishData>();
    FillFinishData(*actionData, *data);
    _formInfo = forms::UIMapUtils::Screen(&StorylineUIMap::_finishScreenReference);
    auto args = std::make_shared<forms::GUIFormArgArray>();
    args->Add("item", engine::Value(data));
    args->Add("callback", std::function<void()>(Guard([this] { Claim(); })));
    args->Add("claimBonus", std::function<void()>(Guard([this] { ClaimBonus(); })));
    forms::GUIFormManagerUtils::SimpleOpen(_formInfo, false, args);
    return true;
}

void StorylineRaceFinishActionController::RewardJob::Claim() {
    if (done() || _bonusPending) return;
    Complete(server::DEFAULT_CONSUME_COMMAND);
}

void StorylineRaceFinishActionController::RewardJob::ClaimBonus() {
    if (done() || _bonusPending) return;
    auto spend = app::AppComponentRegistry::Get<meta::PriceSpendManager>();
    if (!spend) return;
    _bonusPending = true;
    meta::PriceUtils::Purchase(*spend, actionData->bonusPrice, server::TransactionContext{BONUS_SOURCE},
                               Guard([this](bool paid) { OnBonusPaid(paid); }));
}

void StorylineRaceFinishActionController::RewardJob::OnBonusPaid(bool paid) {
    auto manager = paid ? app::AppComponentRegistry::Get<StorylineManager>() : nullptr;
    if (!manager) {
        _bonusPending = false;
        return;
    }
    manager->ApplyFinishBonus(actionData->id(), Guard([this](bool applied) { OnBonusApplied(applied); }));
}

void StorylineRaceFinishActionController::RewardJob::OnBonusApplied(bool applied) {
    _bonusPending = false;
    if (applied && !done()) Complete(server::DEFAULT_CONSUME_COMMAND);
}

void StorylineRaceFinishActionController::RewardJob::CloseScreen() {
    if (!_formInfo) return;
    auto info = std::move(_formInfo);
    _formInfo = nullptr;
    forms::GUIFormManagerUtils::SimpleClose(info, false);
}

void StorylineRaceFinishActionController::RewardJob::OnDispose() {
    _formInfo = nullptr;
    _bonusPending = false;
    ActionJobBase::OnDispose();
}

std::shared_ptr<server::ActionJob> StorylineRaceFinishActionController::Start(
    const std::shared_ptr<StorylineRaceFinishActionDataItem>& action) {
    auto job = foundation::AsyncJobPool::Get<RewardJob>();
    job->actionData = action;
    return job;
}

bool OpenStorylineMapActionController::OpenMenuJob::StartJob() {
    StorylineUIUtils::OpenStorylineScreen();
    Complete(server::DEFAULT_CONSUME_COMMAND);
    return true;
}

std::shared_ptr<server::ActionJob> OpenStorylineMapActionController::Start(
    const std::shared_ptr<OpenStorylineMapActionDataItem>& action) {
    auto job = foundation::AsyncJobPool::Get<OpenMenuJob>();
    job->actionData = action;
    return job;
}

std::string StorylineLevelCompleteRestrictionController::GetTitle(
    const std::shared_ptr<StorylineLevelCompleteRestrictionData>& restriction) {
    const auto level = restriction ? FindLevel(restriction->levelId) : nullptr;
    if (!level || !level->levelData) return {};
    return engine::text::Format("Complete storyline level {0:00}", level->levelData->index);
}

bool StorylineLevelCompleteRestrictionController::IsCompleted(
    const std::shared_ptr<StorylineLevelCompleteRestrictionData>& restriction) {
    const auto level = restriction ? FindLevel(restriction->levelId) : nullptr;
    return level && level->completedTaskCount > 0;
}

}  // namespace mv8k::modes
