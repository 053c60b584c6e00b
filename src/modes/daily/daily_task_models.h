#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "binding/core/item_model.h"
#include "forms/binding/item_model_subscriber.h"
#include "modes/daily/daily_task_manager.h"

namespace mv8k::modes {

// The daily tasks panel: the point bar, the period's time left and whether a reward waits.
class DailyTaskManagerModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<DailyTaskManager> manager() const { return GetItem<DailyTaskManager>(); }
    int32_t points() const;
    int32_t maxPoints() const;
    // 0 to 1 of the way to the maximum; 0 without one.
    float pointsProgress() const;
    std::vector<std::shared_ptr<DailyTaskMilestoneEntry>> milestones() const;
    bool hasAvailableReward() const;
    float timeLeft() const;
    float timeLeftProgress() const;
    bool isUpdating() const;

    static void Describe(engine::TypeBuilder<DailyTaskManagerModel>& type);
};

// The milestone's described fields, "isClaimed" as `icClaimed`.
class DailyTaskMilestoneEntryModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<DailyTaskMilestoneEntry> milestoneEntry() const { return GetItem<DailyTaskMilestoneEntry>(); }
    bool canClaim() const;
    bool isActiveMilestone() const;
    std::shared_ptr<server::IRewardData> mainReward() const;
    // The milestone's place along the point bar, 0 to 1.
    float progressPlacement() const;
    void ClaimReward();

    static void Describe(engine::TypeBuilder<DailyTaskMilestoneEntryModel>& type);
};

}  // namespace mv8k::modes
