/*
 * Holds the storyline map and derives its state: star totals, open levels, the active point and
 * the last played one. A rebuild hands over raw entries with SetPoints and SetMilestone, then
 * Refresh computes everything that depends on the whole map, and MarkMapAsChanged notifies the
 * observers of each entry. Play asks MapLevelRestrictionComponent, which either lets the race
 * start or explains the lock. Unlock flags are as old as the last Refresh, while the price is
 * checked at the moment of the call. Server requests go through _storylineApi, which is held from
 * OnConstruct to OnDeconstruct.
 */
#include "modes/storyline/storyline_manager.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "app/db/db_text_utils.h"
#include "app/events/game_events_registry.h"
#include "app/events/restriction_changed_game_event_data.h"
#include "app/events/ui_code_game_event_data.h"
#include "app/features/app_node.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/screens/ui_helper_utils.h"
#include "forms/screens/ui_map_fields.h"
#include "foundation/jobs/async_job_utils.h"
#include "meta/actions/common_screens.h"
#include "meta/currencies/currency_records.h"
#include "meta/prices/price_utils.h"
#include "meta/ranks/ranks_manager.h"
#include "meta/restrictions/restriction_utils.h"
#include "meta/vehicles/request_jobs.h"
#include "modes/road/race_utils.h"
#include "modes/storyline/storyline_road.h"
#include "modes/tournaments/division_tournament.h"

namespace mv8k::modes {

namespace {

// No ranks manager or no current division counts as index 0, so a level with minDivisionIndex 0 is
// open to a player without a division.
int32_t CurrentDivisionIndex(const meta::RanksManager* ranks) {
    const auto& division = ranks ? ranks->currentDivision() : nullptr;
    return division ? division->index : 0;
}

std::shared_ptr<forms::IGUIFormInfo> StorylineScreen() {
    return forms::UIMapUtils::Screen(&StorylineUIMap::_storylineScreenReference);
}

}  // namespace

void StorylineUIUtils::OpenStorylineScreen() {
    forms::GUIFormManagerUtils::SimpleOpen(StorylineScreen(), false);
}

void StorylineUIUtils::OpenStorylineScreenAsync(std::function<void()> callback) {
    // The map is opened before the transition screen is told to hide, and the callback comes last,
    // so it can rely on both calls having been made. An empty callback is allowed.
    forms::UIHelperUtils::ShowTransitionScreen([callback = std::move(callback)] {
        OpenStorylineScreen();
        forms::UIHelperUtils::HideTransitionScreen(nullptr);
        if (callback) callback();
    });
}

void MapLevelRestrictionComponent::OnConstruct() {
    auto price = std::make_shared<server::CurrencyPriceData>();
    // Without a CurrencyMap record the price still exists, with amount 1 but no currency set here.
    // CanPlay and ShowLevelLock dereference it without a check, so it has to be set in any case.
    if (auto currencies = app::DBList::GetItem<meta::CurrencyMap>())
        price->currencyInfo = currencies->energyCurrencyInfo();
    price->amount = 1;
    _levelPlayPrice = std::move(price);
    // Controllers on the component's own node win; the registry's are only the fallback.
    _priceController = node()->GetComponent<meta::PriceSpendManager>();
    _priceLackController = node()->GetComponent<meta::PriceLackManager>();
    if (!_priceController) _priceController = app::AppComponentRegistry::Get<meta::PriceSpendManager>();
    if (!_priceLackController) _priceLackController = app::AppComponentRegistry::Get<meta::PriceLackManager>();
}

void MapLevelRestrictionComponent::OnDeconstruct() {
    _priceController = nullptr;
    _priceLackController = nullptr;
}

bool MapLevelRestrictionComponent::CanPlay(const MapLevelEntry& level) const {
    // isUnlocked is the result of the last Refresh, the price is asked now. Without a price
    // controller nothing can be played.
    return level.isUnlocked && _priceController && _priceController->CanAfford(*_levelPlayPrice);
}

void MapLevelRestrictionComponent::ShowLevelLock(const std::shared_ptr<MapLevelEntry>& level,
                                                 const server::TransactionContext& context) const {
    if (!level) return;
    // A level bought open that fails only on its price goes straight to the price lack; any other is explained by
    // its first failing condition, the division read live.
    const bool checked = !level->isForceUnlocked;
    // This flag and the star count below were stored by RefreshLevel; only the division is read
    // again here. The order of the checks decides which single reason the player sees.
    if (checked && !level->isPreviousLevelUnlocked) {
        meta::CommonScreens::ShowShortMessageToast(
            app::DBTextUtils::Localize(StorylineTextMap::LEVEL_RESTRICTED_BY_PREVIOUS));
        // The toast only says that a previous level is missing; the event carries which one. The
        // link is weak, so the level in it can be null.
        StorylineLevelCompleteRequireGameEventData event;
        event.level = level->previousLevel.lock();
        app::GameEventsRegistry::Invoke(std::move(event));
        return;
    }
    auto ranks = level->ranksManager.lock();
    if (checked && CurrentDivisionIndex(ranks.get()) < level->levelData->minDivisionIndex) {
        const std::string title = level->divisionLock ? meta::RankUtils::GetRankFullTitle(*level->divisionLock) : "";
        // "open" leads to the division tournament's screen, and closes the message once it is there.
        meta::RestrictionUtils::ShowRestrictionWithPlaceToGo(
            app::DBTextUtils::Localize(StorylineTextMap::LEVEL_RESTRICTED_BY_DIVISION, title),
            [](std::function<void()> close) {
                // Without the tournament manager there is no screen to go to, so the message is
                // closed right away.
                if (auto tournament = app::AppComponentRegistry::Get<DivisionTournamentManager>())
                    tournament->OpenTournamentScreen(std::move(close));
                else
                    close();
            });
        return;
    }
    if (checked && level->mapCompletedTaskCount < level->levelData->mapTaskCountToUnlock) {
        meta::CommonScreens::ShowShortMessageToast(
            app::DBTextUtils::Localize(StorylineTextMap::LEVEL_RESTRICTED_BY_TASKS));
        // Sent along with the toast, so that whoever listens for this code can point out the star
        // counter.
        app::UICodeGameEventData event;
        event.code = app::UICodeGameEventData::GetCodeFromString(MAP_TASK_COUNTER_HIGHLIGHT_KEY);
        app::GameEventsRegistry::Invoke(std::move(event));
        return;
    }
    if (_priceController && !_priceController->CanAfford(*_levelPlayPrice)) {
        if (_priceLackController) _priceLackController->ResolveLack(*_levelPlayPrice, context);
        return;
    }
    // Reached when no check above explains the refusal. For example, a level needs division 2 and
    // the player rose from 1 to 2 after the last Refresh: isUnlocked is still false, yet the live
    // division passes. A missing price controller ends here too.
    engine::Log::Warning("Level {0} is locked for unknown reason", level->levelId);
}

void MapLevelRestrictionComponent::Describe(engine::TypeBuilder<MapLevelRestrictionComponent>& type) {
    type.Base<app::AppComponent>();
}

std::shared_ptr<foundation::IAsyncJob<>> StorylineManager::RaceMenuLoadExtenstion::Init() {
    // Goes straight to the map, without the transition screen and without touching the manager's
    // _isStorylineScreenCreated.
    return foundation::AsyncJobUtils::JobFromAction([] { StorylineUIUtils::OpenStorylineScreen(); });
}

void StorylineManager::OnConstruct() {
    _storylineApi = node()->GetComponent<IStorylineApi>();
    _restrictionComponent = node()->GetComponent<MapLevelRestrictionComponent>();
    _priceController = node()->GetComponent<meta::PriceSpendManager>();
    if (!_priceController) _priceController = app::AppComponentRegistry::Get<meta::PriceSpendManager>();
    _ranksManager = app::AppComponentRegistry::Get<meta::RanksManager>();
    // The milestone entry is created with the manager and afterwards changed in place, never
    // replaced, so this link is set once. Levels get theirs on every SetPoints.
    _milestoneEntry->storylineManager = node()->GetComponent<StorylineManager>();
}

void StorylineManager::OnDeconstruct() {
    _storylineApi = nullptr;
    _restrictionComponent = nullptr;
    _priceController = nullptr;
    _ranksManager = nullptr;
}

std::shared_ptr<foundation::IAsyncJob<bool>> StorylineManager::Reload(const server::DataObserverInput& input) {
    // Needs _storylineApi, so it may only be called between OnConstruct and OnDeconstruct. The
    // manager passes itself along as the target of the reload.
    return _storylineApi->Reload(input, *this);
}

void StorylineManager::Clear() {
    // Forgetting the index as well keeps a later Refresh from finding a last played point again.
    // The selected level id is left alone.
    _lastPlayedPointIndex = -1;
    _lastPlayedPoint = nullptr;
    _activePoint = nullptr;
    _mapPoints.clear();
    _mapLevels.clear();
    _milestoneEntry->Clear();
    // The check allows Clear after OnDeconstruct has dropped the API.
    if (_storylineApi) _storylineApi->Clear();
}

std::shared_ptr<MapLevelEntry> StorylineManager::FindLevel(const std::string& levelId) const {
    // A linear search in map order; if two levels shared an id, the first would be returned.
    for (const auto& level : _mapLevels)
        if (level->levelId == levelId) return level;
    return nullptr;
}

void StorylineManager::SelectLevel(std::string levelId) {
    // The id is not checked against the map, so FindLevel can return null for it. Observers are
    // notified even when the same id is chosen again.
    _selectedLevelId = std::move(levelId);
    MarkAsChanged();
}

void StorylineManager::SetPoints(std::vector<std::shared_ptr<MapPointEntry>> points) {
    _mapLevels.clear();
    _mapPoints = std::move(points);
    auto owner = node();
    // Levels need a shared pointer to the manager, which is obtained through its node. Without a
    // node they are given null.
    const std::shared_ptr<StorylineManager> self = owner ? owner->GetComponent<StorylineManager>() : nullptr;
    // Flattens the points in map order, the storyline level before the side level: points (A, a)
    // and (B, none) give A, a, B. Null levels are left out, but the points themselves must not be
    // null.
    for (const auto& point : _mapPoints)
        for (const auto& level : {point->storylineLevel, point->sideLevel}) {
            if (!level) continue;
            level->storylineManager = self;
            level->ranksManager = _ranksManager;
            _mapLevels.push_back(level);
        }
}

void StorylineManager::SetMilestone(int32_t requiredTaskCount, const meta::RewardList& rewards) {
    // The completed count of the milestone is not set here; Refresh fills it in, so it has to
    // follow.
    _milestoneEntry->requiredTaskCount = requiredTaskCount;
    _milestoneEntry->rewards = rewards;
}

// Works out one level's unlock state. Needs the map's total and the prevPoint links, so Refresh
// calls it only after its first pass over the points.
void StorylineManager::RefreshLevel(MapLevelEntry& level, const MapPointEntry& point, bool side,
                                    int32_t divisionIndex) {
    level.mapCompletedTaskCount = _completedTaskCount;
    // A side level follows the storyline level of its own point; a storyline level follows that of
    // the point before. Side levels are never a predecessor, so skipping them does not block the
    // way.
    std::shared_ptr<MapLevelEntry> previous;
    if (side)
        previous = point.storylineLevel;
    else if (auto before = point.prevPoint.lock())
        previous = before->storylineLevel;
    level.previousLevel = previous;
    // Despite the name, this asks for at least one completed task on the previous level, not just
    // that it is open. Having no previous level, as at the first point, counts as fulfilled.
    level.isPreviousLevelUnlocked = !previous || previous->completedTaskCount > 0;
    // Either bought open, or all three conditions together. With 6 stars and division 2 required,
    // a player with 7 stars in division 1 stays locked out, while isForceUnlocked opens the level
    // regardless of stars, division and previous level.
    level.isUnlocked = level.isForceUnlocked ||
                       (level.isPreviousLevelUnlocked && _completedTaskCount >= level.levelData->mapTaskCountToUnlock &&
                        divisionIndex >= level.levelData->minDivisionIndex);
    // The point's own star threshold is stored separately and does not take part in isUnlocked.
    level.isMilestoneUnlocked = point.isUnlocked;
    // A fresh object for each refresh, filled even when the level is open; ShowLevelLock takes the
    // division's title from it. When no division has the required index, the data is reset.
    level.divisionLock = std::make_shared<meta::UserRankData>();
    const meta::DivisionDataItem* division = nullptr;
    if (_ranksManager)
        for (const auto& item : _ranksManager->divisions())
            if (item && item->index == level.levelData->minDivisionIndex) division = item.get();
    if (division)
        meta::RankUtils::FillRankDataFromDivision(*level.divisionLock, *division);
    else
        meta::RankUtils::ResetRankData(*level.divisionLock);
}

// Recomputes all derived state from the current points. Two passes are needed: a level's unlock
// compares with the stars of the whole map, including points further on, so the total must be
// complete before the first level is judged.
void StorylineManager::Refresh() {
    const int32_t divisionIndex = CurrentDivisionIndex(_ranksManager.get());
    _totalTaskCount = 0;
    _completedTaskCount = 0;
    for (std::size_t i = 0; i < _mapPoints.size(); ++i) {
        MapPointEntry& point = *_mapPoints[i];
        point.index = static_cast<int32_t>(i);
        // Indexes and neighbours follow from the position in the list and are set anew each time.
        // The first point has no previous one and the last no next one.
        point.prevPoint = i > 0 ? _mapPoints[i - 1] : nullptr;
        point.nextPoint = i + 1 < _mapPoints.size() ? _mapPoints[i + 1] : nullptr;
        // The point updates its own counts here, so they may be added to the totals only
        // afterwards.
        point.Refresh();
        _totalTaskCount += point.totalTaskCount;
        _completedTaskCount += point.completedTaskCount;
    }
    for (const auto& point : _mapPoints) {
        point->isUnlocked = _completedTaskCount >= point->pointData->mapTaskCountToUnlock;
        point->mapCompletedTaskCount = _completedTaskCount;
        if (point->storylineLevel) RefreshLevel(*point->storylineLevel, *point, false, divisionIndex);
        if (point->sideLevel) RefreshLevel(*point->sideLevel, *point, true, divisionIndex);
    }
    _activePoint = nullptr;
    // The active point is the first one whose storyline level has no completed task. With counts
    // 2, 1, 0 it is the third point, even if a side level was left out earlier.
    for (const auto& point : _mapPoints)
        if (point->storylineLevel && point->storylineLevel->completedTaskCount == 0) {
            _activePoint = point;
            break;
        }
    // Once each storyline level has a completed task, the first untouched side level takes over.
    // If there is none either, the map has no active point.
    if (!_activePoint)
        for (const auto& point : _mapPoints)
            if (point->sideLevel && point->sideLevel->completedTaskCount == 0) {
                _activePoint = point;
                break;
            }
    // Looked up by index because a rebuild replaces the point objects. When the new map is too
    // short for the index, there is no last played point, but the index is kept.
    _lastPlayedPoint = nullptr;
    if (_lastPlayedPointIndex >= 0)
        for (const auto& point : _mapPoints)
            if (point->index == _lastPlayedPointIndex) {
                _lastPlayedPoint = point;
                break;
            }
    _milestoneEntry->completedTaskCount = _completedTaskCount;
    // Comes last, so listeners that query the manager see the finished state.
    app::GameEventsRegistry::Invoke(app::RestrictionChangedGameEventData{});
}

void StorylineManager::MarkMapAsChanged() {
    // Refresh does not call this itself, so a rebuild has to do it afterwards. The manager is
    // marked last, after its levels, points and milestone.
    for (const auto& point : _mapPoints) {
        if (point->storylineLevel) point->storylineLevel->MarkAsChanged();
        if (point->sideLevel) point->sideLevel->MarkAsChanged();
        point->MarkAsChanged();
    }
    _milestoneEntry->MarkAsChanged();
    MarkAsChanged();
}

void StorylineManager::OpenStorylineScreen(bool tryAsync, std::function<void()> callback) {
    // The transition screen is used only until one asynchronous opening has completed. A direct
    // opening does not set the flag, so a later call with tryAsync can still take the transition.
    if (!_isStorylineScreenCreated && tryAsync) {
        StorylineUIUtils::OpenStorylineScreenAsync(Guard([this, callback = std::move(callback)] {
            _isStorylineScreenCreated = true;
            if (callback) callback();
        }));
        return;
    }
    StorylineUIUtils::OpenStorylineScreen();
    if (callback) callback();
}

void StorylineManager::Play(const std::shared_ptr<MapLevelEntry>& level) {
    if (!level) return;
    // A refusal stops here, before the last played point is touched.
    if (!_restrictionComponent->CanPlay(*level)) {
        _restrictionComponent->ShowLevelLock(level, server::TransactionContext{PLAY_SOURCE});
        return;
    }
    // Cleared before the search, so a level that is not on the map leaves no last played point
    // instead of the previous one.
    _lastPlayedPoint = nullptr;
    _lastPlayedPointIndex = -1;
    // Compares objects, not ids: an entry kept from before a rebuild is not found here. The index
    // is remembered too, since Refresh uses it to find the point again.
    for (const auto& point : _mapPoints)
        if (point->storylineLevel == level || point->sideLevel == level) {
            _lastPlayedPoint = point;
            _lastPlayedPointIndex = point->index;
            break;
        }
    RaceUtils::StartRace(StorylineRoad::CreateRaceWrapper(_storylineApi, level, _restrictionComponent), PLAY_SOURCE,
                         nullptr);
    MarkAsChanged();
}

void StorylineManager::PurchaseUnlockLevel(const MapLevelData& level) {
    // A level without an unlock price is never sent "unlock".
    if (!level.hasUnlockPrice || !level.unlockPrice || !_priceController) return;
    // The callback holds its own copies of the API pointer and the level id. It uses neither the
    // manager nor the level reference, which need not live until the payment is settled.
    meta::PriceUtils::Purchase(*_priceController, level.unlockPrice, [api = _storylineApi, id = level.id](bool paid) {
        if (!paid || !api) return;
        // The unlock request is sent only after a successful payment. Its result is just logged;
        // the level entry is not changed here, so it shows as open only after new data and a
        // Refresh.
        meta::RequestJobs::StartAndDispose(api->UnlockLevel(id), std::function<void(bool)>([](bool unlocked) {
                                               if (unlocked) engine::Log::Info("PurchaseUnlockLevel DONE");
                                           }));
    });
}

void StorylineManager::ClaimMilestone() {
    // The empty function means that nothing here reacts to the result; the milestone entry stays
    // as it is until SetMilestone and Refresh run again.
    meta::RequestJobs::StartAndDispose(_storylineApi->ClaimMilestone(), std::function<void(bool)>());
}

void StorylineManager::ApplyFinishBonus(const std::string& actionId, std::function<void(bool)> callback) {
    // The callback is handed on with the request and not called here, so the caller must not
    // expect it to have run on return.
    meta::RequestJobs::StartAndDispose(_storylineApi->ApplyFinishBonus(actionId), std::move(callback));
}

void StorylineManager::Describe(engine::TypeBuilder<StorylineManager>& type) {
    type.Base<app::AppComponent>();
}

void StorylineUIMap::Describe(engine::TypeBuilder<StorylineUIMap>& type) {
    type.Base<app::DBItem>().Base<forms::IUIMap>();
    // StorylineScreen resolves its form through this first reference, so all openings of the map
    // in this code depend on it.
    forms::UIMapUtils::ScreenReference(type, "_storylineScreenReference", &StorylineUIMap::_storylineScreenReference);
    forms::UIMapUtils::ScreenReference(type, "_finishScreenReference", &StorylineUIMap::_finishScreenReference);
    forms::UIMapUtils::ScreenReference(type, "_levelCardScreenReference", &StorylineUIMap::_levelCardScreenReference);
}

}  // namespace mv8k::modes
