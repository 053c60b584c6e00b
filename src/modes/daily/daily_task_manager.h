#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/components/app_component.h"
#include "app/delayed_events/delayed_event.h"
#include "engine/core/time/date_time.h"
#include "meta/core/game_api.h"
#include "meta/rewards/reward_data.h"
#include "meta/timer/event_date_entry.h"
#include "modes/daily/daily_task_data.h"
#include "server/data/buckets/data_observer.h"
#include "server/data/buckets/generic_data_item_storage.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::app {
class IDelayedEventController;
}  // namespace mv8k::app

namespace mv8k::modes {

class DailyTaskManager;

// One milestone of the period; claimable once reached, and only while it is the first reached and unclaimed.
// An entry of the manager that a reward view can also show and collect.
class DailyTaskMilestoneEntry : public meta::ICollectableReward {
public:
    std::weak_ptr<DailyTaskManager> manager;
    int32_t points = 0;
    bool isCompleted = false;
    bool isClaimed = false;
    meta::RewardList rewards;

    bool canClaim() const { return isCompleted && !isClaimed; }
    bool isActive() const;

    std::shared_ptr<server::IRewardData> rewardData() const override;
    bool isCollected() const override { return isClaimed; }
    bool isEarned() const override { return isCompleted && isActive(); }
    bool isLocked() const override { return false; }
    void Collect() override;

    static void Describe(engine::TypeBuilder<DailyTaskMilestoneEntry>& type);
};

class IDailyTaskApi : public meta::IGameApi, public server::IDataObserverTranslator<DailyTaskManager> {
public:
    // "meta": the server's state of the period, in the background.
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> ReloadState() = 0;
    // "consumeMilestone": the server pays the active milestone.
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> ClaimMilestone() = 0;
};

// The "DailyTaskFeature" item of the bucket "meta"; the manager changes only when the item did.
class ServerDailyTaskApi : public server::ObserverServerApiBase<DailyTaskManager>, public IDailyTaskApi {
public:
    static constexpr const char* FEATURE_NAME = "DailyTaskFeature";

    void Clear() override { _dailyTaskStorage.Clear(); }
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        DailyTaskManager& manager) override {
        return ObserverServerApiBase::Reload(input, manager);
    }
    void ReloadFromBucket(DailyTaskManager& manager) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> ReloadState() override;
    std::shared_ptr<foundation::IAsyncJob<bool>> ClaimMilestone() override;

    static void Describe(engine::TypeBuilder<ServerDailyTaskApi>& type);

private:
    server::GenericDataItemStorage<DailyTaskFeatureDataItem> _dailyTaskStorage;
};

// The daily tasks as the server counts them: points, milestones and the period's end, when the state is
// reloaded in the background.
class DailyTaskManager : public app::AppComponent,
                         public server::IDataObserver,
                         public std::enable_shared_from_this<DailyTaskManager> {
public:
    const std::vector<std::shared_ptr<DailyTaskMilestoneEntry>>& milestones() const { return _milestones; }
    int32_t points() const { return _points; }
    int32_t maxPoints() const { return _maxPoints; }
    // The first entry that is completed and not claimed; none otherwise.
    std::shared_ptr<DailyTaskMilestoneEntry> activeMilestoneEntry() const;
    engine::DateTime startedAt() const { return _startedAt; }
    const meta::EventDateEntry& finishDateEvent() const { return _finishDate; }
    bool isUpdating() const { return _isUpdating; }

    // Sends the claim only for the active entry; otherwise nothing happens and `callback` is not called.
    void ClaimMilestone(const std::shared_ptr<DailyTaskMilestoneEntry>& milestoneEntry,
                        std::function<void(bool)> callback);
    // Whether a background reload was started: not while one runs.
    bool ReloadState(std::function<void(bool)> callback);

    void SetMilestones(const std::vector<std::shared_ptr<DailyTaskMilestoneData>>& milestones);
    void SetPoints(int32_t points) { _points = points; }
    void SetMaxPoints(int32_t maxPoints) { _maxPoints = maxPoints; }
    // A period end that is missing or already past sets no end: the countdown and its reload wait for the
    // next state from the server.
    void SetExpireDate(engine::DateTime startedAt, std::optional<engine::DateTime> expiredAt);
    // Sets up the timer of the period's end.
    void Refresh();

    void Clear() override;
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input) override;

    static void Describe(engine::TypeBuilder<DailyTaskManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    void OnUpdateState();
    void StopTimers();

    std::shared_ptr<IDailyTaskApi> _api;
    int32_t _points = 0;
    int32_t _maxPoints = 0;
    std::vector<std::shared_ptr<DailyTaskMilestoneEntry>> _milestones;
    std::shared_ptr<app::IDelayedEventController> _delayedEventController;
    std::shared_ptr<app::IDelayedEventContainer> _delayedEventContainer;
    engine::DateTime _startedAt = engine::DateTime::MinValue();
    meta::EventDateEntry _finishDate;
    // The period end whose reload was sent: one background reload for each period.
    std::optional<int64_t> _reloadedFinish;
    bool _isUpdating = false;
};

}  // namespace mv8k::modes
