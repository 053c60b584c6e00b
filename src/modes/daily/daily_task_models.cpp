/*
 * Presents the daily tasks and their milestones to the interface as values worked out afresh on
 * each read. The getters fetch the held manager or milestone entry and read it through `Get` with
 * a small lambda, so neither model keeps a copy that could go stale. The two `Describe` functions
 * publish those getters by name. `ClaimReward` is the one call here that acts, and it hands the
 * work to the manager that owns the milestone.
 */
#include "modes/daily/daily_task_models.h"

#include <algorithm>

#include "binding/core/item_model_fields.h"
#include "engine/core/type_builder.h"
#include "meta/vehicles/model_read.h"

namespace mv8k::modes {
using meta::ModelRead::Get;

namespace {

// The casts come before the division because dividing the integers would give 0 for every value
// below the maximum. With a maximum of 120, 30 gives 0.25, 150 is held at 1 and -5 at 0. A maximum
// of 0 or less returns 0 and so never reaches the division.
float Placement(int32_t value, int32_t max) {
    if (max <= 0) return 0;
    return std::clamp(static_cast<float>(value) / static_cast<float>(max), 0.0f, 1.0f);
}

}  // namespace

int32_t DailyTaskManagerModel::points() const {
    return Get(manager(), [](const DailyTaskManager& held) { return held.points(); });
}
int32_t DailyTaskManagerModel::maxPoints() const {
    return Get(manager(), [](const DailyTaskManager& held) { return held.maxPoints(); });
}
float DailyTaskManagerModel::pointsProgress() const {
    return Placement(points(), maxPoints());
}
std::vector<std::shared_ptr<DailyTaskMilestoneEntry>> DailyTaskManagerModel::milestones() const {
    return Get(manager(), [](const DailyTaskManager& held) { return held.milestones(); });
}
// A reward counts as waiting as soon as the manager names an active milestone entry; only the
// presence of the entry matters here, not its contents.
bool DailyTaskManagerModel::hasAvailableReward() const {
    return Get(manager(), [](const DailyTaskManager& held) { return held.activeMilestoneEntry() != nullptr; });
}
float DailyTaskManagerModel::timeLeft() const {
    return Get(manager(), [](const DailyTaskManager& held) { return held.finishDateEvent().timeLeft(); });
}
float DailyTaskManagerModel::timeLeftProgress() const {
    return Get(manager(), [](const DailyTaskManager& held) { return held.finishDateEvent().timeLeftProgress(); });
}
bool DailyTaskManagerModel::isUpdating() const {
    return Get(manager(), [](const DailyTaskManager& held) { return held.isUpdating(); });
}

// The strings are the published names and stand apart from the C++ identifiers: renaming a getter
// does not rename its property.
void DailyTaskManagerModel::Describe(engine::TypeBuilder<DailyTaskManagerModel>& type) {
    using T = DailyTaskManagerModel;
    type.Base<forms::ItemModelIChangeable>()
        .Property("manager", &T::manager)
        .Property("points", &T::points)
        .Property("maxPoints", &T::maxPoints)
        .Property("pointsProgress", &T::pointsProgress)
        .Property("milestones", &T::milestones)
        .Property("hasAvailableReward", &T::hasAvailableReward)
        .Property("timeLeft", &T::timeLeft)
        .Property("timeLeftProgress", &T::timeLeftProgress)
        .Property("isUpdating", &T::isUpdating);
}

bool DailyTaskMilestoneEntryModel::canClaim() const {
    return Get(milestoneEntry(), [](const DailyTaskMilestoneEntry& entry) { return entry.canClaim(); });
}
bool DailyTaskMilestoneEntryModel::isActiveMilestone() const {
    return Get(milestoneEntry(), [](const DailyTaskMilestoneEntry& entry) { return entry.isActive(); });
}
std::shared_ptr<server::IRewardData> DailyTaskMilestoneEntryModel::mainReward() const {
    return Get(milestoneEntry(), [](const DailyTaskMilestoneEntry& entry) { return entry.rewardData(); });
}
// The entry refers to its manager weakly, so the lock keeps the manager alive while the maximum is
// read. Once the manager is gone the maximum counts as 0, and `Placement` then returns 0. A
// milestone at 40 points on a bar of 100 sits at 0.4.
float DailyTaskMilestoneEntryModel::progressPlacement() const {
    return Get(milestoneEntry(), [](const DailyTaskMilestoneEntry& entry) {
        auto manager = entry.manager.lock();
        return Placement(entry.points, manager ? manager->maxPoints() : 0);
    });
}
// Does nothing when the model holds no entry or the entry's manager is already gone, so the caller
// gets no sign that a claim was not made.
void DailyTaskMilestoneEntryModel::ClaimReward() {
    auto entry = milestoneEntry();
    if (auto manager = entry ? entry->manager.lock() : nullptr) manager->ClaimMilestone(entry, nullptr);
}

void DailyTaskMilestoneEntryModel::Describe(engine::TypeBuilder<DailyTaskMilestoneEntryModel>& type) {
    using T = DailyTaskMilestoneEntryModel;
    type.Base<forms::ItemModelIChangeable>()
        .Property("milestoneEntry", &T::milestoneEntry)
        .Property("canClaim", &T::canClaim)
        .Property("isActiveMilestone", &T::isActiveMilestone)
        .Property("mainReward", &T::mainReward)
        .Property("progressPlacement", &T::progressPlacement)
        .Method("ClaimReward", &T::ClaimReward);
    // These fields reach the model by forwarding, which is why the class has no getter for the
    // claimed state.
    binding::ItemModelFields::Forward<DailyTaskMilestoneEntry>(type, {{"isClaimed", "icClaimed"}});
}

}  // namespace mv8k::modes
