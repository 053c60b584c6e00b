/*
 * Carries out the storyline's server actions and answers its level restriction. A finished race's
 * action item is turned into the data of the finish screen, with its coins shown as a soft
 * currency reward, and the map action opens the storyline screen and completes at once. The
 * restriction looks its level up in the StorylineManager each time, so its answers follow the map
 * as last rebuilt.
 */
#include "modes/storyline/storyline_actions.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "engine/core/text/text_format.h"
#include "engine/core/value_traits.h"
#include "forms/screens/ui_map_utils.h"
#include "meta/currencies/currency_records.h"
#include "modes/storyline/storyline_manager.h"

namespace mv8k::modes {

namespace {

// Returns null both when no manager is registered and when the manager finds no such level, so
// callers need only one check.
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
    // Without a CurrencyMap the reward is still made and keeps its count, but its currencyInfo
    // stays unset.
    if (auto map = app::DBList::GetItem<meta::CurrencyMap>()) coins->currencyInfo = map->softCurrencyInfo();
    coins->count = action.finishCoins;
    finishData.rewards = {coins};
    finishData.finishCoins = action.finishCoins;
    finishData.FillBonuses(action);
}

// Dereferences actionData, so the job must have its action item before this is called.
engine::Value StorylineRaceFinishJob::FinishData() {
    auto data = std::make_shared<StorylineRaceFinishData>();
    StorylineRaceFinishActionController::FillFinishData(*actionData, *data);
    return engine::Value(data);
}

std::shared_ptr<forms::IGUIFormInfo> StorylineRaceFinishJob::GetScreenInfo() {
    return forms::UIMapUtils::Screen(&StorylineUIMap::_finishScreenReference);
}

const char* StorylineRaceFinishJob::BonusSource() const {
    return StorylineRaceFinishActionController::BONUS_SOURCE;
}

bool OpenStorylineMapJob::StartJob() {
    StorylineUIUtils::OpenStorylineScreen();
    Complete(server::DEFAULT_CONSUME_COMMAND);
    return true;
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
    // One finished task is enough: a level with 1 of 3 tasks done counts as completed. The count
    // is the one MapPointEntry::Refresh derives from the tasks.
    return level && level->completedTaskCount > 0;
}

}  // namespace mv8k::modes
