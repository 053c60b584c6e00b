/*
 * Mirrors the server's daily task item into a manager and lets the player claim its milestones.
 * ReloadFromBucket pushes a changed item through the manager's setters and then calls Refresh,
 * which arms the timer of the period's end and announces the change. When that timer fires,
 * OnUpdateState asks the server for the next state. A claim runs from an entry through the manager
 * to the API and changes no entry itself; new flags arrive with the next ReloadFromBucket.
 */
#include "modes/daily/daily_task_manager.h"

#include "app/delayed_events/timer_delayed_event.h"
#include "app/features/app_node.h"
#include "engine/core/fault.h"
#include "engine/core/type_builder.h"
#include "meta/core/app_data_bucket_map.h"
#include "meta/timer/meta_timer.h"
#include "meta/vehicles/request_jobs.h"
#include "server/requests/modern_request_builder.h"

namespace mv8k::modes {

bool DailyTaskMilestoneEntry::isActive() const {
    auto held = manager.lock();
    // Compares addresses, so an entry that SetMilestones has replaced is no longer active even if
    // its points match.
    return held && held->activeMilestoneEntry().get() == this;
}

std::shared_ptr<server::IRewardData> DailyTaskMilestoneEntry::rewardData() const {
    // A milestone may hold several rewards, but this view of it offers only the first; the full
    // list stays in `rewards`.
    return rewards.empty() ? nullptr : rewards.front();
}

void DailyTaskMilestoneEntry::Collect() {
    auto held = manager.lock();
    if (!held) return;
    // ClaimMilestone takes a shared pointer, so the entry looks itself up in the manager's list to
    // get one. A replaced entry is not found, and nothing is sent.
    for (const auto& entry : held->milestones())
        if (entry.get() == this) return held->ClaimMilestone(entry, nullptr);
}

void DailyTaskMilestoneEntry::Describe(engine::TypeBuilder<DailyTaskMilestoneEntry>& type) {
    type.Base<foundation::IChangeable>()
        .Field("points", &DailyTaskMilestoneEntry::points)
        .Field("isCompleted", &DailyTaskMilestoneEntry::isCompleted)
        .Field("isClaimed", &DailyTaskMilestoneEntry::isClaimed)
        .Property("canClaim", &DailyTaskMilestoneEntry::canClaim)
        .Property("isActive", &DailyTaskMilestoneEntry::isActive);
}

void ServerDailyTaskApi::ReloadFromBucket(DailyTaskManager& manager) {
    auto bucket = meta::AppDataBucketMap::metaBucket();
    if (!bucket) return;
    // Taken before the fill, since FillFromBucket overwrites the state that the hash describes.
    // Equal hashes leave the manager untouched: entries keep their identity and listeners are not
    // called.
    const int32_t before = _dailyTaskStorage.itemsStateHash();
    _dailyTaskStorage.FillFromBucket(*bucket);
    if (_dailyTaskStorage.itemsStateHash() == before) return;
    const auto& items = _dailyTaskStorage.items();
    if (const auto item = items.empty() ? nullptr : items.front()) {
        manager.SetMilestones(item->milestones);
        manager.SetPoints(item->points);
        manager.SetMaxPoints(item->maxPoints);
        manager.SetExpireDate(item->startedAt, item->expiredAt);
    } else {
        // No item means no period: everything is reset, so that values of the previous period do
        // not stay on screen.
        manager.SetMilestones({});
        manager.SetMaxPoints(0);
        manager.SetPoints(0);
        manager.SetExpireDate(engine::DateTime::MinValue(), std::nullopt);
    }
    // Comes after all the setters, because it builds the timer from the new end date and notifies
    // listeners, who should see one complete state.
    manager.Refresh();
}

std::shared_ptr<foundation::IAsyncJob<bool>> ServerDailyTaskApi::ReloadState() {
    return server::ModernRequestBuilder::Create()
        ->SetCommand(std::string(FEATURE_NAME), std::string("meta"))
        .SetRequestName("ReloadDailyTaskState")
        .SetBackground(true)
        .AddDefaultInput()
        .CreateRequestJobBool();
}

std::shared_ptr<foundation::IAsyncJob<bool>> ServerDailyTaskApi::ClaimMilestone() {
    return meta::RequestJobs::Command(FEATURE_NAME, "consumeMilestone", "ConsumeDailyTaskMilestone");
}

void ServerDailyTaskApi::Describe(engine::TypeBuilder<ServerDailyTaskApi>& type) {
    type.Base<server::ServerApiBase>();
}

void DailyTaskManager::OnConstruct() {
    auto self = node();
    _api = self->GetComponent<IDailyTaskApi>();
    auto metaTimer = self->GetComponent<meta::MetaTimer>();
    // The API and the meta timer are required; the delayed event controller below is optional, and
    // without it no end timer is scheduled.
    engine::Check(_api && metaTimer, "The daily tasks need their API and the meta timer");
    _finishDate.timer = metaTimer->timer();
    // The manager owns `_finishDate` and thereby this handler, so a strong pointer here would keep
    // the manager alive forever.
    _finishDate.eventHandler = [weak = weak_from_this()] {
        if (auto manager = weak.lock()) manager->OnUpdateState();
    };
    _delayedEventController = self->GetComponent<app::IDelayedEventController>();
    if (_delayedEventController) _delayedEventContainer = _delayedEventController->RegisterEventContainer();
}

void DailyTaskManager::OnDeconstruct() {
    // Must run while the container is still held, since StopTimers does nothing once the pointer
    // is null.
    StopTimers();
    if (_delayedEventController) _delayedEventController->UnregisterEventContainer(_delayedEventContainer);
    _delayedEventController = nullptr;
    _delayedEventContainer = nullptr;
    _api = nullptr;
}

std::shared_ptr<DailyTaskMilestoneEntry> DailyTaskManager::activeMilestoneEntry() const {
    // The server's order decides. With the first milestone claimed and the second and third
    // reached, the second is active; the third becomes active only after the second is claimed.
    for (const auto& entry : _milestones)
        if (entry->canClaim()) return entry;
    return nullptr;
}

void DailyTaskManager::SetMilestones(const std::vector<std::shared_ptr<DailyTaskMilestoneData>>& milestones) {
    // Views may still hold the old entries, so their subscriptions are dropped before the list is
    // rebuilt from new objects.
    for (const auto& entry : _milestones) entry->changed.Clear();
    _milestones.clear();
    for (const auto& data : milestones) {
        auto entry = std::make_shared<DailyTaskMilestoneEntry>();
        entry->manager = weak_from_this();
        entry->points = data->points;
        entry->rewards = data->rewards;
        entry->isCompleted = data->isAvailable;
        entry->isClaimed = data->isClaimed;
        _milestones.push_back(std::move(entry));
    }
}

// An end equal to the current time counts as past: with the timer at 500 ticks, an end at 500 is
// dropped and one at 501 is kept. This sets only the date; the timer is armed by Refresh.
void DailyTaskManager::SetExpireDate(engine::DateTime startedAt, std::optional<engine::DateTime> expiredAt) {
    _startedAt = startedAt;
    // A missing, zero or past end would fire at once, and its reload would come back to the same end.
    if (expiredAt &&
        (expiredAt->ticks <= 0 || !_finishDate.timer || expiredAt->ticks <= _finishDate.timer->now().ticks))
        expiredAt.reset();
    if (_finishDate.timer)
        _finishDate.SetDate(expiredAt);
    else
        _finishDate.Clear();
}

void DailyTaskManager::Refresh() {
    // Removes the event of the previous end first, so repeated calls never leave two timers
    // running.
    StopTimers();
    std::shared_ptr<app::TimerDelayedEvent> delayedEvent;
    if (_delayedEventContainer && _finishDate.timer && _finishDate.CreateDelayedEvent(delayedEvent))
        _delayedEventContainer->AddEvent(std::move(delayedEvent));
    // Walks a copy because a listener may cause SetMilestones to run, which would clear the list
    // during the loop; the copy also keeps the entries alive.
    for (const auto& entry : std::vector<std::shared_ptr<DailyTaskMilestoneEntry>>(_milestones)) entry->MarkAsChanged();
    MarkAsChanged();
}

void DailyTaskManager::StopTimers() {
    if (_delayedEventContainer) _delayedEventContainer->Clear();
}

void DailyTaskManager::OnUpdateState() {
    StopTimers();
    if (!_finishDate.hasDate()) return;
    const int64_t finish = _finishDate.date().finishedAt.ticks;
    // The same end is reloaded once. If the server answers with an unchanged period, a further
    // call stops here instead of sending request after request.
    if (_reloadedFinish == finish) return;
    // The end is remembered only when a reload really started, so one refused because another was
    // running can still be made later.
    if (ReloadState(nullptr)) _reloadedFinish = finish;
}

bool DailyTaskManager::ReloadState(std::function<void(bool)> callback) {
    if (_isUpdating || !_api) return false;
    // Set before the job starts, so that a job finishing at once clears the flag after it was set
    // and not before.
    _isUpdating = true;
    MarkAsChanged();
    meta::RequestJobs::StartAndDispose(_api->ReloadState(),
                                       [weak = weak_from_this(), callback = std::move(callback)](bool result) {
                                           // The reply may come after the manager is gone; its
                                           // state is then skipped, but the caller's callback
                                           // still runs.
                                           if (auto manager = weak.lock()) {
                                               manager->_isUpdating = false;
                                               manager->MarkAsChanged();
                                           }
                                           if (callback) callback(result);
                                       });
    return true;
}

void DailyTaskManager::ClaimMilestone(const std::shared_ptr<DailyTaskMilestoneEntry>& milestoneEntry,
                                      std::function<void(bool)> callback) {
    // The claim request names no milestone, so this check ensures that the entry the player chose
    // is the one the manager considers active.
    if (!milestoneEntry || !_api || milestoneEntry != activeMilestoneEntry()) return;
    meta::RequestJobs::StartAndDispose(_api->ClaimMilestone(), [callback = std::move(callback)](bool result) {
        if (callback) callback(result);
    });
}

void DailyTaskManager::Clear() {
    _maxPoints = 0;
    _points = 0;
    SetMilestones({});
    _startedAt = engine::DateTime::MinValue();
    _finishDate.Clear();
    // Forgets the reloaded end, so the same period can trigger its reload again after a clear.
    _reloadedFinish.reset();
    StopTimers();
    // Also empties the API's storage, so the next fill is compared with an empty state rather than
    // the one just cleared here.
    if (_api) _api->Clear();
}

std::shared_ptr<foundation::IAsyncJob<bool>> DailyTaskManager::Reload(const server::DataObserverInput& input) {
    // Needs the API, so it may be called only between OnConstruct and OnDeconstruct.
    return _api->Reload(input, *this);
}

void DailyTaskManager::Describe(engine::TypeBuilder<DailyTaskManager>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::modes
