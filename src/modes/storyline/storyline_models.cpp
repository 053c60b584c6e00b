/*
 * Lets screens read storyline entries and passes the player's actions on to the storyline manager.
 * A getter fetches the bound item and takes a value out of it on the spot, so the models hold no
 * copies that could go stale. Actions on a level or milestone reach the manager through the
 * entry's weak pointer and do nothing once the manager is gone. A level card is opened by storing
 * the level's id in the manager first, and the card's level is then found again by that id.
 * Describe registers the getters and actions under string names.
 */
#include "modes/storyline/storyline_models.h"

#include <algorithm>

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "app/events/game_events_registry.h"
#include "binding/core/item_model_fields.h"
#include "engine/core/text/text_format.h"
#include "engine/core/type_builder.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/screens/ui_map_utils.h"
#include "foundation/jobs/async_job_utils.h"
#include "meta/ranks/ranks_manager.h"
#include "meta/vehicles/model_read.h"
#include "race/objects/track_points.h"

namespace mv8k::modes {
using meta::ModelRead::Get;

namespace {

// Shared by Play and OpenCard, so the card that one opens is the same screen that the other
// closes.
std::shared_ptr<forms::IGUIFormInfo> LevelCard() {
    return forms::UIMapUtils::Screen(&StorylineUIMap::_levelCardScreenReference);
}

}  // namespace

std::vector<std::shared_ptr<MapPointEntry>> StorylineManagerModel::mapPoints() const {
    return Get(manager(), [](const StorylineManager& m) { return m.mapPoints(); });
}
int32_t StorylineManagerModel::totalTaskCount() const {
    return Get(manager(), [](const StorylineManager& m) { return m.totalTaskCount(); });
}
int32_t StorylineManagerModel::completedTaskCount() const {
    return Get(manager(), [](const StorylineManager& m) { return m.completedTaskCount(); });
}
// With points 1 to 5, point 2 played last and point 4 active, the result is 2. With nothing played
// it is 4, and with no active point either it is 5.
std::shared_ptr<MapPointEntry> StorylineManagerModel::targetPoint() const {
    return Get(manager(), [](const StorylineManager& m) -> std::shared_ptr<MapPointEntry> {
        if (m.lastPlayedPoint()) return m.lastPlayedPoint();
        if (m.activePoint()) return m.activePoint();
        return m.mapPoints().empty() ? nullptr : m.mapPoints().back();
    });
}
std::shared_ptr<StorylineMilestoneEntry> StorylineManagerModel::currentMilestone() const {
    return Get(manager(), [](const StorylineManager& m) { return m.currentMilestoneEntry(); });
}
// The entry is fetched once, so the null test and isActive look at the same object.
// currentMilestone can be non-null while this is false.
bool StorylineManagerModel::hasCurrentMilestone() const {
    const auto milestone = currentMilestone();
    return milestone && milestone->isActive();
}
// Searches by id on each read instead of keeping an entry. After the map is rebuilt the same id
// leads to the new entry, while a stored pointer would go on showing the old one.
std::shared_ptr<MapLevelEntry> StorylineManagerModel::selectedLevel() const {
    return Get(manager(), [](const StorylineManager& m) { return m.FindLevel(m.selectedLevelId()); });
}
std::shared_ptr<server::IPriceData> StorylineManagerModel::levelPlayPrice() const {
    return Get(manager(), [](const StorylineManager& m) { return m.restrictionComponent()->levelPlayPrice(); });
}
void StorylineManagerModel::OpenStorylineScreen() {
    if (auto held = manager()) held->OpenStorylineScreen(false, nullptr);
}
// The manager is captured when the job is created, not when it runs, so the job keeps that manager
// alive and opens its screen even if this model is bound to another item in the meantime.
std::shared_ptr<foundation::IAsyncJob<>> StorylineManagerModel::OpenStorylineScreenJob() {
    return foundation::AsyncJobUtils::JobFromAction([held = manager()](std::function<void()> done) {
        // With no manager the job has to report done itself, or whoever waits for it would be left
        // waiting.
        if (!held) {
            done();
            return;
        }
        held->OpenStorylineScreen(true, done);
    });
}

void StorylineManagerModel::Describe(engine::TypeBuilder<StorylineManagerModel>& type) {
    using T = StorylineManagerModel;
    // The compiler checks the member pointers but not the strings, so renaming a method leaves its
    // registered name as it was.
    type.Base<forms::ItemModelIChangeable>()
        .Property("manager", &T::manager)
        .Property("mapPoints", &T::mapPoints)
        .Property("totalTaskCount", &T::totalTaskCount)
        .Property("completedTaskCount", &T::completedTaskCount)
        .Property("targetPoint", &T::targetPoint)
        .Property("currentMilestone", &T::currentMilestone)
        .Property("hasCurrentMilestone", &T::hasCurrentMilestone)
        .Property("selectedLevel", &T::selectedLevel)
        .Property("levelPlayPrice", &T::levelPlayPrice)
        .Method("OpenStorylineScreen", &T::OpenStorylineScreen)
        .Method("OpenStorylineScreenJob", &T::OpenStorylineScreenJob);
}

std::shared_ptr<MapLevelEntry> MapPointEntryModel::storylineLevel() const {
    return Get(entry(), [](const MapPointEntry& p) { return p.storylineLevel; });
}
std::shared_ptr<MapLevelEntry> MapPointEntryModel::sideLevel() const {
    return Get(entry(), [](const MapPointEntry& p) { return p.sideLevel; });
}
// The gate comes from the point's data, which is dereferenced unchecked, so an entry must have it.
// isMilestone is derived from this value: 12 makes the point a milestone, 0 does not.
int32_t MapPointEntryModel::mapTaskCountToUnlock() const {
    return Get(entry(), [](const MapPointEntry& p) { return p.pointData->mapTaskCountToUnlock; });
}
int32_t MapPointEntryModel::mapCompletedTaskCount() const {
    return Get(entry(), [](const MapPointEntry& p) { return p.mapCompletedTaskCount; });
}
bool MapPointEntryModel::isUnlocked() const {
    return Get(entry(), [](const MapPointEntry& p) { return p.isUnlocked; });
}

void MapPointEntryModel::Describe(engine::TypeBuilder<MapPointEntryModel>& type) {
    using T = MapPointEntryModel;
    type.Base<forms::ItemModelIChangeable>()
        .Property("entry", &T::entry)
        .Property("storylineLevel", &T::storylineLevel)
        .Property("sideLevel", &T::sideLevel)
        .Property("hasSideLevel", &T::hasSideLevel)
        .Property("mapTaskCountToUnlock", &T::mapTaskCountToUnlock)
        .Property("mapCompletedTaskCount", &T::mapCompletedTaskCount)
        .Property("isMilestone", &T::isMilestone)
        .Property("isUnlocked", &T::isUnlocked);
}

std::string MapLevelEntryModel::levelId() const {
    return Get(levelEntry(), [](const MapLevelEntry& e) { return e.levelId; });
}
std::shared_ptr<MapLevelData> MapLevelEntryModel::levelData() const {
    return Get(levelEntry(), [](const MapLevelEntry& e) { return e.levelData; });
}
MapLevelTaskList MapLevelEntryModel::tasks() const {
    return Get(levelEntry(), [](const MapLevelEntry& e) { return e.tasks; });
}
bool MapLevelEntryModel::isUnlocked() const {
    return Get(levelEntry(), [](const MapLevelEntry& e) { return e.isUnlocked; });
}
// Taken from the length of the task list, so it cannot drift from tasks().
int32_t MapLevelEntryModel::taskCount() const {
    return Get(levelEntry(), [](const MapLevelEntry& e) { return static_cast<int32_t>(e.tasks.size()); });
}
// Counts this level's own tasks. The unlock gate is measured against mapCompletedTaskCount
// instead.
int32_t MapLevelEntryModel::completedTaskCount() const {
    return Get(levelEntry(), [](const MapLevelEntry& e) { return e.completedTaskCount; });
}
int32_t MapLevelEntryModel::mapCompletedTaskCount() const {
    return Get(levelEntry(), [](const MapLevelEntry& e) { return e.mapCompletedTaskCount; });
}
// With a gate of 10, 9 tasks completed on the map give true and 10 give false.
bool MapLevelEntryModel::needMoreCompletedTasks() const {
    return Get(levelEntry(),
               [](const MapLevelEntry& e) { return e.mapCompletedTaskCount < e.levelData->mapTaskCountToUnlock; });
}
bool MapLevelEntryModel::isPreviousLevelUnlocked() const {
    return Get(levelEntry(), [](const MapLevelEntry& e) { return e.isPreviousLevelUnlocked; });
}
std::shared_ptr<meta::UserRankData> MapLevelEntryModel::divisionLock() const {
    return Get(levelEntry(), [](const MapLevelEntry& e) { return e.divisionLock; });
}
std::shared_ptr<meta::LeagueInfo> MapLevelEntryModel::leagueLockInfo() const {
    const auto lock = divisionLock();
    return lock ? lock->leagueInfo : nullptr;
}
// A missing ranks manager or division counts as index 0. A level with minDivisionIndex 2 then
// still needs a division (0 < 2), while one with 0 does not. A player at index 2 meets a minimum
// of 2.
bool MapLevelEntryModel::needDivision() const {
    return Get(levelEntry(), [](const MapLevelEntry& e) {
        const auto ranks = e.ranksManager.lock();
        const auto& division = ranks ? ranks->currentDivision() : nullptr;
        return (division ? division->index : 0) < e.levelData->minDivisionIndex;
    });
}
void MapLevelEntryModel::Play() {
    const auto level = levelEntry();
    // Null when no entry is bound or when the entry's manager is gone; the tap then does nothing.
    // The locked pointer also keeps the manager alive for the rest of the call. PurchaseUnlock and
    // OpenCard follow the same pattern.
    const auto manager = level ? level->storylineManager.lock() : nullptr;
    if (!manager) return;
    // CanPlay decides here whether the card closes, not whether Play is called. A refused level
    // leaves the card open and still goes to the manager.
    if (manager->restrictionComponent()->CanPlay(*level)) forms::GUIFormManagerUtils::SimpleClose(LevelCard(), true);
    manager->Play(level);
}
void MapLevelEntryModel::PurchaseUnlock() {
    const auto level = levelEntry();
    const auto manager = level ? level->storylineManager.lock() : nullptr;
    if (manager) manager->PurchaseUnlockLevel(*level->levelData);
}
void MapLevelEntryModel::OpenCard() {
    const auto level = levelEntry();
    const auto manager = level ? level->storylineManager.lock() : nullptr;
    if (!manager) return;
    // Selection comes before opening: the card's level is read through the manager's selected id,
    // so a card opened first could show the level selected before.
    manager->SelectLevel(level->levelId);
    forms::GUIFormManagerUtils::SimpleOpen(LevelCard(), false);
}
void MapLevelEntryModel::HandleEvent(const StorylineLevelCompleteRequireGameEventData& event) {
    // Entries are compared by address, so another entry with the same level id does not match. The
    // null test keeps a model with no entry from matching an event without a level.
    if (event.level && event.level == levelEntry()) completeRequire();
}
// The subscription lasts from OnEnabled to OnDisabled, so a disabled model does not react to the
// game event. The base class is enabled first and disabled last.
void MapLevelEntryModel::OnEnabled() {
    ItemModelIChangeable::OnEnabled();
    _gameEvents += app::GameEventsRegistry::Subscribe<StorylineLevelCompleteRequireGameEventData>(*this);
}
void MapLevelEntryModel::OnDisabled() {
    // Without this, the next OnEnabled would add a second subscription and completeRequire would
    // be raised twice for one event.
    _gameEvents.Clear();
    ItemModelIChangeable::OnDisabled();
}

void MapLevelEntryModel::Describe(engine::TypeBuilder<MapLevelEntryModel>& type) {
    using T = MapLevelEntryModel;
    type.Base<forms::ItemModelIChangeable>()
        .Event("completeRequire", &T::completeRequire)
        .Property("levelEntry", &T::levelEntry)
        .Property("levelId", &T::levelId)
        .Property("levelData", &T::levelData)
        .Property("tasks", &T::tasks)
        .Property("isUnlocked", &T::isUnlocked)
        .Property("taskCount", &T::taskCount)
        .Property("completedTaskCount", &T::completedTaskCount)
        .Property("mapCompletedTaskCount", &T::mapCompletedTaskCount)
        .Property("needMoreCompletedTasks", &T::needMoreCompletedTasks)
        .Property("isPreviousLevelUnlocked", &T::isPreviousLevelUnlocked)
        .Property("divisionLock", &T::divisionLock)
        .Property("leagueLockInfo", &T::leagueLockInfo)
        .Property("needDivision", &T::needDivision)
        .Method("Play", &T::Play)
        .Method("PurchaseUnlock", &T::PurchaseUnlock)
        .Method("OpenCard", &T::OpenCard);
}

// Also tells side levels apart: isSideLevel treats 0 and below as a side level, so main levels
// need an index of 1 or more.
int32_t MapLevelDataModel::index() const {
    return Get(levelData(), [](const MapLevelData& d) { return d.index; });
}
// Pads with zeros: 7 becomes 07, 12 stays 12 and 123 keeps its three digits.
std::string MapLevelDataModel::title() const {
    return engine::text::Format("{0:00}", index());
}
std::shared_ptr<race::MapPackageInfo> MapLevelDataModel::packageInfo() const {
    return Get(levelData(), [](const MapLevelData& d) { return d.packageInfo; });
}
int32_t MapLevelDataModel::minVehicleRatingToUnlock() const {
    return Get(levelData(), [](const MapLevelData& d) { return d.minVehicleRatingToUnlock; });
}
int32_t MapLevelDataModel::mapTaskCountToUnlock() const {
    return Get(levelData(), [](const MapLevelData& d) { return d.mapTaskCountToUnlock; });
}
std::shared_ptr<server::IPriceData> MapLevelDataModel::unlockPrice() const {
    return Get(levelData(), [](const MapLevelData& d) { return d.unlockPrice; });
}
// Needs both the flag and the price object, so a set flag without a price gives false and a screen
// is not sent to read a null unlockPrice.
bool MapLevelDataModel::hasUnlockPrice() const {
    return Get(levelData(), [](const MapLevelData& d) { return d.hasUnlockPrice && d.unlockPrice != nullptr; });
}
float MapLevelDataModel::bestTime() const {
    return Get(levelData(), [](const MapLevelData& d) { return d.bestTime; });
}

void MapLevelDataModel::Describe(engine::TypeBuilder<MapLevelDataModel>& type) {
    using T = MapLevelDataModel;
    type.Base<binding::ItemModel>()
        .Property("levelData", &T::levelData)
        .Property("index", &T::index)
        .Property("isSideLevel", &T::isSideLevel)
        .Property("title", &T::title)
        .Property("packageInfo", &T::packageInfo)
        .Property("minVehicleRatingToUnlock", &T::minVehicleRatingToUnlock)
        .Property("mapTaskCountToUnlock", &T::mapTaskCountToUnlock)
        .Property("hasTaskCountRestriction", &T::hasTaskCountRestriction)
        .Property("unlockPrice", &T::unlockPrice)
        .Property("hasUnlockPrice", &T::hasUnlockPrice)
        .Property("bestTime", &T::bestTime)
        .Property("hasBestTime", &T::hasBestTime);
}

// Returned through the interface, so values of one kind of task, such as maxTime, are read by the
// model for that concrete type.
std::shared_ptr<IMapLevelTaskData> MapLevelTaskEntryModel::task() const {
    return Get(entry(), [](const MapLevelTaskEntry& t) { return t.taskData; });
}
bool MapLevelTaskEntryModel::isCompleted() const {
    return Get(entry(), [](const MapLevelTaskEntry& t) { return t.isCompleted; });
}

void MapLevelTaskEntryModel::Describe(engine::TypeBuilder<MapLevelTaskEntryModel>& type) {
    using T = MapLevelTaskEntryModel;
    type.Base<forms::ItemModelIChangeable>()
        .Property("entry", &T::entry)
        .Property("task", &T::task)
        .Property("isCompleted", &T::isCompleted);
}

float TimerMapLevelTaskDataModel::maxTime() const {
    return Get(task(), [](const TimerMapLevelTaskData& t) { return t.maxTime; });
}

void TimerMapLevelTaskDataModel::Describe(engine::TypeBuilder<TimerMapLevelTaskDataModel>& type) {
    using T = TimerMapLevelTaskDataModel;
    type.Base<binding::ItemModel>().Property("task", &T::task).Property("maxTime", &T::maxTime);
}

void NoCrashMapLevelTaskDataModel::Describe(engine::TypeBuilder<NoCrashMapLevelTaskDataModel>& type) {
    type.Base<binding::ItemModel>().Property("task", &NoCrashMapLevelTaskDataModel::task);
}

int32_t StorylineMilestoneEntryModel::requiredTaskCount() const {
    return Get(milestoneEntry(), [](const StorylineMilestoneEntry& m) { return m.requiredTaskCount; });
}
int32_t StorylineMilestoneEntryModel::completedTaskCount() const {
    return Get(milestoneEntry(), [](const StorylineMilestoneEntry& m) { return m.completedTaskCount; });
}
int32_t StorylineMilestoneEntryModel::missingTaskCount() const {
    return Get(milestoneEntry(), [](const StorylineMilestoneEntry& m) { return m.missingTaskCount(); });
}
meta::RewardList StorylineMilestoneEntryModel::rewards() const {
    return Get(milestoneEntry(), [](const StorylineMilestoneEntry& m) { return m.rewards; });
}
bool StorylineMilestoneEntryModel::isActive() const {
    return Get(milestoneEntry(), [](const StorylineMilestoneEntry& m) { return m.isActive(); });
}
bool StorylineMilestoneEntryModel::isCompleted() const {
    return Get(milestoneEntry(), [](const StorylineMilestoneEntry& m) { return m.isCompleted(); });
}
std::shared_ptr<StorylineManager> StorylineMilestoneEntryModel::storylineManager() const {
    return Get(milestoneEntry(), [](const StorylineMilestoneEntry& m) { return m.storylineManager.lock(); });
}
void StorylineMilestoneEntryModel::Claim() {
    // Both conditions are read at the moment of the tap, so a button still on screen after the
    // state changed sends nothing. ClaimMilestone takes no argument, so the manager settles which
    // milestone is claimed.
    if (!isActive() || !isCompleted()) return;
    if (auto manager = storylineManager()) manager->ClaimMilestone();
}

void StorylineMilestoneEntryModel::Describe(engine::TypeBuilder<StorylineMilestoneEntryModel>& type) {
    using T = StorylineMilestoneEntryModel;
    type.Base<forms::ItemModelIChangeable>()
        .Property("milestoneEntry", &T::milestoneEntry)
        .Property("requiredTaskCount", &T::requiredTaskCount)
        .Property("completedTaskCount", &T::completedTaskCount)
        .Property("missingTaskCount", &T::missingTaskCount)
        .Property("rewards", &T::rewards)
        .Property("isActive", &T::isActive)
        .Property("isCompleted", &T::isCompleted)
        .Property("storylineManager", &T::storylineManager)
        .Method("Claim", &T::Claim);
}

// Equal times count as a record: 61.5 against a best of 61.5 gives true, 61.6 gives false.
bool StorylineRaceFinishDataModel::isNewTimeRecord() const {
    return Get(finishData(), [](const StorylineRaceFinishData& d) { return d.raceTime <= d.bestRaceTime; });
}
bool StorylineRaceFinishDataModel::allTasksCompleted() const {
    return Get(finishData(), [](const StorylineRaceFinishData& d) {
        // An empty task list gives true, because all_of finds nothing that fails. The entries are
        // dereferenced unchecked and must not be null.
        return std::ranges::all_of(d.tasks, [](const auto& task) { return task->isCompleted; });
    });
}

void StorylineRaceFinishDataModel::Describe(engine::TypeBuilder<StorylineRaceFinishDataModel>& type) {
    using T = StorylineRaceFinishDataModel;
    type.Base<binding::ItemModel>()
        .Property("finishData", &T::finishData)
        .Property("isNewTimeRecord", &T::isNewTimeRecord)
        .Property("allTasksCompleted", &T::allTasksCompleted);
    // Adds the finish data's own described fields to this type under the names from ScreenNames,
    // so they need no getters here.
    binding::ItemModelFields::Forward<StorylineRaceFinishData>(type, RaceFinishCoinsData::ScreenNames());
}

}  // namespace mv8k::modes
