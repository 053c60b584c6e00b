/*
 * Runs a track of daily rewards in which one day is current and may have to wait for its cooldown.
 * The API reads the server's bucket and pushes days, current day and cooldown range into the
 * manager, which then schedules an event for the end of the cooldown. Entries store no status:
 * they work it out from the manager's current day and shared cooldown each time they are asked.
 * Claims go from an entry to the manager, which checks them before sending the request.
 */
#include "meta/track/daily_reward_manager.h"

#include "app/db/db_list.h"
#include "app/features/app_node.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "meta/core/app_data_bucket_map.h"
#include "meta/currencies/currency_records.h"
#include "meta/timer/meta_timer.h"
#include "meta/vehicles/request_jobs.h"
#include "server/requests/modern_request_builder.h"

namespace mv8k::meta {

void ServerSubscriptionDailyRewardApi::ReloadFromBucket(SubscriptionDailyRewardManager& manager) {
    // The hash is taken before the fill so that the two states can be compared. An unchanged state
    // keeps the existing entry objects, and with them whatever the screens hold.
    const int32_t before = _storage.itemsStateHash();
    if (auto bucket = AppDataBucketMap::metaBucket()) _storage.FillFromBucket(*bucket);
    if (_storage.itemsStateHash() != before) {
        const auto& items = _storage.items();
        if (items.empty()) {
            manager.SetDailyRewards({});
            manager.SetRewardState(0, std::nullopt);
        } else {
            // Only the first stored item feeds the track.
            manager.SetDailyRewards(items.front()->dailyRewards);
            manager.SetRewardState(items.front()->currentRewardDay, items.front()->rewardDate);
        }
    }
    // Timers are set up again even when nothing changed; SetupTimers empties its container first,
    // so repeated reloads don't pile up events.
    manager.SetupTimers();
}

std::shared_ptr<foundation::IAsyncJob<bool>> ServerSubscriptionDailyRewardApi::ClaimCurrentDayReward() {
    return RequestJobs::Command(SUBSCRIPTION_FEATURE_NAME, "consumeReward", "ClaimSubscriptionDailyReward");
}

bool SubscriptionDailyRewardEntry::isClaimed() const {
    auto owner = manager.lock();
    // With current day 3, days 1 and 2 are claimed, day 3 is current and day 4 is neither. An
    // entry whose manager is gone reports false.
    return owner && day < owner->currentDay();
}

bool SubscriptionDailyRewardEntry::isCurrentDay() const {
    auto owner = manager.lock();
    return owner && day == owner->currentDay();
}

bool SubscriptionDailyRewardEntry::hasCooldown() const {
    auto owner = manager.lock();
    if (!owner || day != owner->currentDay()) return false;
    const auto& wait = *owner->rewardCooldownEvent();
    // A missing date counts as a cooldown, so the current day stays locked until a range has been
    // set.
    return !wait.hasDate() || wait.timeLeft() > 0;
}

std::shared_ptr<EventDateEntry> SubscriptionDailyRewardEntry::rewardCooldownEvent() const {
    auto owner = manager.lock();
    return owner ? owner->rewardCooldownEvent() : nullptr;
}

void SubscriptionDailyRewardEntry::Collect() {
    if (auto owner = manager.lock()) owner->ClaimDailyReward(*this);
}

void SubscriptionDailyRewardManager::OnConstruct() {
    auto self = node();
    _api = self->GetComponent<ISubscriptionDailyRewardApi>();
    auto metaTimer = self->GetComponent<MetaTimer>();
    // The API and the clock are required, but the delayed event controller below is optional.
    // Without it no event fires at the end of the cooldown, though the entries still compute the
    // right state when read.
    engine::Check(_api && metaTimer, "The daily reward track needs its API and the meta timer");
    _delayedEventController = self->GetComponent<app::IDelayedEventController>();
    if (_delayedEventController) _delayedEventContainer = _delayedEventController->RegisterEventContainer();
    // The timer must be in place before SetupTimers runs, because creating the delayed event
    // checks for it.
    _rewardCooldownEvent->timer = metaTimer->timer();
    _rewardCooldownEvent->eventHandler = Guard([this] { HandleCooldownTimer(); });
}

void SubscriptionDailyRewardManager::OnDeconstruct() {
    // The container has to be unregistered while the controller is still held.
    if (_delayedEventController) _delayedEventController->UnregisterEventContainer(_delayedEventContainer);
    _delayedEventController = nullptr;
    // Also drops the handler, which refers to this manager.
    _rewardCooldownEvent->Reset();
    _api = nullptr;
}

bool SubscriptionDailyRewardManager::CanClaim(const SubscriptionDailyRewardEntry& entry) const {
    return entry.day == _currentDay && !entry.hasCooldown();
}

void SubscriptionDailyRewardManager::ClaimDailyReward(const SubscriptionDailyRewardEntry& entry,
                                                      std::function<void(bool)> callback) {
    // The request does not say which day it is for, so this check is what stops an entry of
    // another day from claiming the current one. A refusal reaches the callback inside this call.
    if (!CanClaim(entry)) {
        if (callback) callback(false);
        return;
    }
    // Success does not move the current day on; that happens when SetRewardState is next called
    // with new data.
    RequestJobs::StartAndDispose(_api->ClaimCurrentDayReward(), [callback = std::move(callback)](bool success) {
        engine::Log::Info("Claim result: {0}", success);
        if (callback) callback(success);
    });
}

void SubscriptionDailyRewardManager::SetDailyRewards(
    const std::vector<std::shared_ptr<SubscriptionDailyRewardData>>& days) {
    _dailyRewards.clear();
    for (const auto& data : days) {
        auto entry = std::make_shared<SubscriptionDailyRewardEntry>();
        // The manager owns the entries, so they point back weakly to avoid a cycle. This needs the
        // manager itself to be held by a shared_ptr; otherwise the entries would have no owner.
        entry->manager = weak_from_this();
        entry->day = data->day;
        entry->reward = data->rewardData;
        _dailyRewards.push_back(std::move(entry));
    }
}

void SubscriptionDailyRewardManager::SetRewardState(int32_t currentDay, std::optional<EventDateRange> rewardDate) {
    _currentDay = currentDay;
    // An empty range clears the date, which makes the current day unclaimable.
    _rewardCooldownEvent->SetDate(rewardDate);
}

void SubscriptionDailyRewardManager::SetupTimers() {
    // There is no container when the optional controller was not found.
    if (!_delayedEventContainer) return;
    _delayedEventContainer->Clear();
    std::shared_ptr<app::TimerDelayedEvent> delayedEvent;
    if (_rewardCooldownEvent->CreateDelayedEvent(delayedEvent))
        _delayedEventContainer->AddEvent(std::move(delayedEvent));
}

// Nothing is stored when the cooldown ends: the entries' answers change with the clock, so
// receivers only need to be told to read again.
void SubscriptionDailyRewardManager::HandleCooldownTimer() {
    // Iterates over a copy, since a receiver may cause SetDailyRewards to replace the list during
    // the loop. The copy also keeps the entries alive until it ends.
    for (const auto& entry : std::vector<std::shared_ptr<SubscriptionDailyRewardEntry>>(_dailyRewards))
        entry->MarkAsChanged();
    MarkAsChanged();
}

void SubscriptionDailyRewardManager::FillTestValues() {
    const auto& maps = app::DBList::GetItems<CurrencyMap>();
    auto coins = maps.empty() ? nullptr : maps.front()->softCurrencyInfo();
    std::vector<std::shared_ptr<SubscriptionDailyRewardData>> days;
    // Eight days with rising rewards, 1000 on day 1 up to 8000 on day 8.
    for (int32_t day = 1; day <= 8; ++day) {
        auto reward = std::make_shared<server::CurrencyRewardData>();
        reward->currencyInfo = coins;
        reward->count = day * 1000;
        auto data = std::make_shared<SubscriptionDailyRewardData>();
        data->day = day;
        data->rewardData = std::move(reward);
        days.push_back(std::move(data));
    }
    SetDailyRewards(days);
    const engine::DateTime now = _rewardCooldownEvent->timer->now();
    // Days 1 and 2 show as claimed, and day 3 is halfway through a 60 s cooldown that ends 30 s
    // from now. The clock is read through the entry's timer, so OnConstruct must have run.
    SetRewardState(3, EventDateRange{now.AddSeconds(-30), now.AddSeconds(30)});
    SetupTimers();
}

void SubscriptionDailyRewardManager::Clear() {
    // Scheduled events go first, so none is left over from the state being dropped.
    if (_delayedEventContainer) _delayedEventContainer->Clear();
    if (_api) _api->Clear();
    _currentDay = 0;
    // The type is spelled out because a bare std::nullopt would fit both SetDate overloads.
    _rewardCooldownEvent->SetDate(std::optional<EventDateRange>());
    _dailyRewards.clear();
}

std::shared_ptr<foundation::IAsyncJob<bool>> SubscriptionDailyRewardManager::Reload(
    const server::DataObserverInput& input) {
    // The manager passes itself so that the API can push the results back through its setters.
    return _api->Reload(input, *this);
}

void SubscriptionDailyRewardManager::Describe(engine::TypeBuilder<SubscriptionDailyRewardManager>& type) {
    type.Base<app::AppComponent>()
        .Property("dailyRewards", &SubscriptionDailyRewardManager::dailyRewards)
        .Property("currentDay", &SubscriptionDailyRewardManager::currentDay);
}

void SubscriptionDailyRewardEntry::Describe(engine::TypeBuilder<SubscriptionDailyRewardEntry>& type) {
    type.Base<ICollectableReward>()
        .Property("day", [](const SubscriptionDailyRewardEntry& entry) { return entry.day; })
        .Property("isClaimed", &SubscriptionDailyRewardEntry::isClaimed)
        .Property("isCurrentDay", &SubscriptionDailyRewardEntry::isCurrentDay)
        .Property("hasCooldown", &SubscriptionDailyRewardEntry::hasCooldown);
}

}  // namespace mv8k::meta
