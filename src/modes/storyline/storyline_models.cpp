#include "modes/storyline/storyline_models.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "engine/core/text/text_format.h"
#include "engine/core/type_builder.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "meta/vehicles/model_read.h"

namespace mv8k::modes {
using meta::ModelRead::Get;

namespace {

const TimerMapLevelTaskData* Timer(const MapLevelTaskEntry& task) {
    return dynamic_cast<const TimerMapLevelTaskData*>(task.taskData.get());
}

void OpenCard(const std::shared_ptr<MapLevelEntry>& level) {
    auto manager = level ? level->storylineManager.lock() : nullptr;
    if (!manager) return;
    manager->SelectLevel(level->levelId);
    auto map = app::DBList::GetItem<StorylineUIMap>();
    forms::GUIFormManagerUtils::SimpleOpen(map ? map->levelCardScreenInfo() : nullptr, false);
}

}  // namespace

std::vector<std::shared_ptr<MapPointEntry>> StorylineManagerModel::mapPoints() const {
    return Get(manager(), [](const StorylineManager& m) { return m.mapPoints(); });
}
int32_t StorylineManagerModel::completedTaskCount() const {
    return Get(manager(), [](const StorylineManager& m) { return m.completedTaskCount(); });
}
int32_t StorylineManagerModel::totalTaskCount() const {
    return Get(manager(), [](const StorylineManager& m) { return m.totalTaskCount(); });
}
int32_t StorylineManagerModel::targetPointIndex() const {
    return Get(manager(), [](const StorylineManager& m) { return m.targetPointIndex(); });
}
bool StorylineManagerModel::hasMilestone() const {
    return Get(manager(), [](const StorylineManager& m) { return m.currentMilestoneEntry()->isActive(); });
}
int32_t StorylineManagerModel::milestoneTaskCount() const {
    return Get(manager(), [](const StorylineManager& m) { return m.currentMilestoneEntry()->requiredTaskCount; });
}
bool StorylineManagerModel::canClaimMilestone() const {
    return Get(manager(), [](const StorylineManager& m) {
        const auto& milestone = *m.currentMilestoneEntry();
        return milestone.isActive() && milestone.isCompleted();
    });
}
meta::RewardList StorylineManagerModel::milestoneRewards() const {
    return Get(manager(), [](const StorylineManager& m) { return m.currentMilestoneEntry()->rewards; });
}
void StorylineManagerModel::ClaimMilestone() {
    if (canClaimMilestone()) manager()->ClaimMilestone();
}
void StorylineManagerModel::OpenMap() {
    if (auto held = manager()) held->OpenStorylineScreen(true, nullptr);
}

std::shared_ptr<MapLevelEntry> StorylineManagerModel::selectedLevel() const {
    return Get(manager(), [](const StorylineManager& m) { return m.FindLevel(m.selectedLevelId()); });
}
std::string StorylineManagerModel::selectedTitle() const {
    return Get(selectedLevel(), [](const MapLevelEntry& level) {
        return level.levelData->index > 0 ? engine::text::Format("LEVEL {0}", level.levelData->index)
                                          : std::string("SIDE LEVEL");
    });
}
MapLevelTaskList StorylineManagerModel::selectedTasks() const {
    return Get(selectedLevel(), [](const MapLevelEntry& level) { return level.tasks; });
}
bool StorylineManagerModel::selectedHasBestTime() const {
    return selectedBestTime() > 0;
}
float StorylineManagerModel::selectedBestTime() const {
    return Get(selectedLevel(), [](const MapLevelEntry& level) { return level.levelData->bestTime; });
}
bool StorylineManagerModel::selectedIsUnlocked() const {
    return Get(selectedLevel(), [](const MapLevelEntry& level) { return level.isUnlocked; });
}
bool StorylineManagerModel::selectedHasUnlockPrice() const {
    return Get(selectedLevel(), [](const MapLevelEntry& level) {
        return !level.isUnlocked && level.levelData->hasUnlockPrice && level.levelData->unlockPrice != nullptr;
    });
}
std::shared_ptr<server::IPriceData> StorylineManagerModel::selectedUnlockPrice() const {
    return Get(selectedLevel(), [](const MapLevelEntry& level) { return level.levelData->unlockPrice; });
}
std::shared_ptr<server::IPriceData> StorylineManagerModel::playPrice() const {
    return Get(manager(), [](const StorylineManager& m) { return m.restrictionComponent()->levelPlayPrice(); });
}
void StorylineManagerModel::PlaySelected() {
    auto held = manager();
    auto level = selectedLevel();
    if (!held || !level) return;
    if (held->restrictionComponent()->CanPlay(*level)) {
        auto map = app::DBList::GetItem<StorylineUIMap>();
        forms::GUIFormManagerUtils::SimpleClose(map ? map->levelCardScreenInfo() : nullptr, true);
    }
    held->Play(level);
}
void StorylineManagerModel::UnlockSelected() {
    auto held = manager();
    auto level = selectedLevel();
    if (held && level && selectedHasUnlockPrice()) held->PurchaseUnlockLevel(*level->levelData);
}

void StorylineManagerModel::Describe(engine::TypeBuilder<StorylineManagerModel>& type) {
    using T = StorylineManagerModel;
    type.Base<forms::ItemModelIChangeable>()
        .Property("manager", &T::manager)
        .Property("mapPoints", &T::mapPoints)
        .Property("completedTaskCount", &T::completedTaskCount)
        .Property("totalTaskCount", &T::totalTaskCount)
        .Property("targetPointIndex", &T::targetPointIndex)
        .Property("hasMilestone", &T::hasMilestone)
        .Property("milestoneTaskCount", &T::milestoneTaskCount)
        .Property("canClaimMilestone", &T::canClaimMilestone)
        .Property("milestoneRewards", &T::milestoneRewards)
        .Property("selectedLevel", &T::selectedLevel)
        .Property("selectedTitle", &T::selectedTitle)
        .Property("selectedTasks", &T::selectedTasks)
        .Property("selectedHasBestTime", &T::selectedHasBestTime)
        .Property("selectedBestTime", &T::selectedBestTime)
        .Property("selectedIsUnlocked", &T::selectedIsUnlocked)
        .Property("selectedHasUnlockPrice", &T::selectedHasUnlockPrice)
        .Property("selectedUnlockPrice", &T::selectedUnlockPrice)
        .Property("playPrice", &T::playPrice)
        .Method("ClaimMilestone", &T::ClaimMilestone)
        .Method("OpenMap", &T::OpenMap)
        .Method("PlaySelected", &T::PlaySelected)
        .Method("UnlockSelected", &T::UnlockSelected);
}

int32_t MapPointEntryModel::number() const {
    return Get(point(), [](const MapPointEntry& p) { return p.index + 1; });
}
int32_t MapPointEntryModel::stars() const {
    return Get(point(), [](const MapPointEntry& p) { return p.storylineLevel->completedTaskCount; });
}
bool MapPointEntryModel::isLocked() const {
    return Get(point(), [](const MapPointEntry& p) { return !p.storylineLevel->isUnlocked; });
}
bool MapPointEntryModel::hasStarGate() const {
    return starGate() > 0;
}
int32_t MapPointEntryModel::starGate() const {
    return Get(point(), [](const MapPointEntry& p) { return p.pointData->mapTaskCountToUnlock; });
}
bool MapPointEntryModel::hasSideLevel() const {
    return Get(point(), [](const MapPointEntry& p) { return p.sideLevel != nullptr; });
}
int32_t MapPointEntryModel::sideStars() const {
    return Get(point(), [](const MapPointEntry& p) { return p.sideLevel ? p.sideLevel->completedTaskCount : 0; });
}
bool MapPointEntryModel::isSideLocked() const {
    return Get(point(), [](const MapPointEntry& p) { return p.sideLevel && !p.sideLevel->isUnlocked; });
}
void MapPointEntryModel::OpenMain() {
    if (auto held = point()) OpenCard(held->storylineLevel);
}
void MapPointEntryModel::OpenSide() {
    if (auto held = point()) OpenCard(held->sideLevel);
}

void MapPointEntryModel::Describe(engine::TypeBuilder<MapPointEntryModel>& type) {
    using T = MapPointEntryModel;
    type.Base<forms::ItemModelIChangeable>()
        .Property("point", &T::point)
        .Property("number", &T::number)
        .Property("stars", &T::stars)
        .Property("isLocked", &T::isLocked)
        .Property("hasStarGate", &T::hasStarGate)
        .Property("starGate", &T::starGate)
        .Property("hasSideLevel", &T::hasSideLevel)
        .Property("sideStars", &T::sideStars)
        .Property("isSideLocked", &T::isSideLocked)
        .Method("OpenMain", &T::OpenMain)
        .Method("OpenSide", &T::OpenSide);
}

float MapLevelTaskEntryModel::time() const {
    return Get(task(), [](const MapLevelTaskEntry& t) {
        const auto* timer = Timer(t);
        return timer ? timer->maxTime : 0.0f;
    });
}
bool MapLevelTaskEntryModel::isCompleted() const {
    return Get(task(), [](const MapLevelTaskEntry& t) { return t.isCompleted; });
}

void MapLevelTaskEntryModel::Describe(engine::TypeBuilder<MapLevelTaskEntryModel>& type) {
    using T = MapLevelTaskEntryModel;
    type.Base<forms::ItemModelIChangeable>()
        .Property("task", &T::task)
        .Property("time", &T::time)
        .Property("isCompleted", &T::isCompleted);
}

float StorylineRaceFinishDataModel::raceTime() const {
    return Get(finishData(), [](const StorylineRaceFinishData& d) { return d.raceTime; });
}
float StorylineRaceFinishDataModel::bestRaceTime() const {
    return Get(finishData(), [](const StorylineRaceFinishData& d) { return d.bestRaceTime; });
}
bool StorylineRaceFinishDataModel::isNewRecord() const {
    return Get(finishData(),
               [](const StorylineRaceFinishData& d) { return d.raceTime > 0 && d.raceTime <= d.bestRaceTime; });
}
MapLevelTaskList StorylineRaceFinishDataModel::tasks() const {
    return Get(finishData(), [](const StorylineRaceFinishData& d) { return d.tasks; });
}
int32_t StorylineRaceFinishDataModel::coins() const {
    return Get(finishData(), [](const StorylineRaceFinishData& d) { return d.finishCoins; });
}
bool StorylineRaceFinishDataModel::hasBonus() const {
    return Get(finishData(), [](const StorylineRaceFinishData& d) { return d.hasBonus; });
}
bool StorylineRaceFinishDataModel::isBonusApplied() const {
    return Get(finishData(), [](const StorylineRaceFinishData& d) { return d.isBonusApplied; });
}
float StorylineRaceFinishDataModel::bonusCoinsMultiplier() const {
    return Get(finishData(), [](const StorylineRaceFinishData& d) { return d.bonusMultiplier; });
}
std::shared_ptr<server::IPriceData> StorylineRaceFinishDataModel::bonusPrice() const {
    return Get(finishData(), [](const StorylineRaceFinishData& d) { return d.bonusPrice; });
}
bool StorylineRaceFinishDataModel::hasDivisionBonus() const {
    return Get(finishData(), [](const StorylineRaceFinishData& d) { return d.hasDivisionBonus; });
}
int32_t StorylineRaceFinishDataModel::divisionCoins() const {
    return Get(finishData(), [](const StorylineRaceFinishData& d) { return d.divisionCoins; });
}
float StorylineRaceFinishDataModel::divisionCoinsMultiplier() const {
    return Get(finishData(), [](const StorylineRaceFinishData& d) { return d.divisionMultiplier; });
}

void StorylineRaceFinishDataModel::Describe(engine::TypeBuilder<StorylineRaceFinishDataModel>& type) {
    using T = StorylineRaceFinishDataModel;
    type.Base<binding::ItemModel>()
        .Property("finishData", &T::finishData)
        .Property("raceTime", &T::raceTime)
        .Property("bestRaceTime", &T::bestRaceTime)
        .Property("isNewRecord", &T::isNewRecord)
        .Property("tasks", &T::tasks)
        .Property("coins", &T::coins)
        .Property("hasBonus", &T::hasBonus)
        .Property("isBonusApplied", &T::isBonusApplied)
        .Property("bonusCoinsMultiplier", &T::bonusCoinsMultiplier)
        .Property("bonusPrice", &T::bonusPrice)
        .Property("hasDivisionBonus", &T::hasDivisionBonus)
        .Property("divisionCoins", &T::divisionCoins)
        .Property("divisionCoinsMultiplier", &T::divisionCoinsMultiplier);
}

}  // namespace mv8k::modes
