#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/components/app_component.h"
#include "app/delayed_events/delayed_event.h"
#include "meta/core/game_api.h"
#include "meta/rewards/reward_data.h"
#include "meta/timer/event_date_entry.h"
#include "meta/track/daily_track_data.h"
#include "server/data/buckets/data_observer.h"
#include "server/data/buckets/generic_data_item_storage.h"

namespace mv8k::meta {

class SubscriptionDailyRewardManager;

class ISubscriptionDailyRewardApi : public IGameApi,
                                    public server::IDataObserverTranslator<SubscriptionDailyRewardManager> {
public:
    // "SubscriptionFeature" "consumeReward": the success flag; the moved track comes in the reply's buckets.
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> ClaimCurrentDayReward() = 0;
};

class ServerSubscriptionDailyRewardApi : public server::ObserverServerApiBase<SubscriptionDailyRewardManager>,
                                         public ISubscriptionDailyRewardApi {
public:
    static constexpr const char* SUBSCRIPTION_FEATURE_NAME = "SubscriptionFeature";

    // Empties the storage, so that the next reload fills the manager again.
    void Clear() override { _storage.Clear(); }
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        SubscriptionDailyRewardManager& manager) override {
        return ObserverServerApiBase::Reload(input, manager);
    }
    void ReloadFromBucket(SubscriptionDailyRewardManager& manager) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> ClaimCurrentDayReward() override;

private:
    server::GenericDataItemStorage<SubscriptionFeatureDataItem> _storage;
};

// One day of the track, its states read against the manager's current day.
class SubscriptionDailyRewardEntry : public ICollectableReward {
public:
    std::weak_ptr<SubscriptionDailyRewardManager> manager;
    int32_t day = 0;
    std::shared_ptr<server::IRewardData> reward;

    bool isClaimed() const;
    bool isCurrentDay() const;
    // The current day while its wait runs (or has no date).
    bool hasCooldown() const;
    std::shared_ptr<EventDateEntry> rewardCooldownEvent() const;

    std::shared_ptr<server::IRewardData> rewardData() const override { return reward; }
    bool isCollected() const override { return isClaimed(); }
    bool isEarned() const override { return isCurrentDay() && !hasCooldown(); }
    bool isLocked() const override { return false; }
    void Collect() override;

    static void Describe(engine::TypeBuilder<SubscriptionDailyRewardEntry>& type);
};

// The daily reward track from the server's "SubscriptionFeature" item; a claim is the server's to move it on.
class SubscriptionDailyRewardManager : public app::AppComponent,
                                       public server::IDataObserver,
                                       public std::enable_shared_from_this<SubscriptionDailyRewardManager> {
public:
    SubscriptionDailyRewardManager() : _rewardCooldownEvent(std::make_shared<EventDateEntry>()) {}

    const std::vector<std::shared_ptr<SubscriptionDailyRewardEntry>>& dailyRewards() const { return _dailyRewards; }
    int32_t currentDay() const { return _currentDay; }
    const std::shared_ptr<EventDateEntry>& rewardCooldownEvent() const { return _rewardCooldownEvent; }

    bool CanClaim(const SubscriptionDailyRewardEntry& entry) const;
    // Sends the claim when the entry can be claimed; `callback` (when set) hears the success flag, false at once
    // for an entry that cannot be claimed.
    void ClaimDailyReward(const SubscriptionDailyRewardEntry& entry, std::function<void(bool)> callback = nullptr);
    void SetDailyRewards(const std::vector<std::shared_ptr<SubscriptionDailyRewardData>>& days);
    void SetRewardState(int32_t currentDay, std::optional<EventDateRange> rewardDate);
    // A delayed event at the end of the wait, which redraws the track.
    void SetupTimers();
    void Refresh() { SetupTimers(); }
    // Eight days of 1000 to 8000 coins, day 3 current, a wait from 30 s ago to 30 s ahead.
    void FillTestValues();

    void Clear() override;
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input) override;

    static void Describe(engine::TypeBuilder<SubscriptionDailyRewardManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    void HandleCooldownTimer();

    std::shared_ptr<ISubscriptionDailyRewardApi> _api;
    std::shared_ptr<app::IDelayedEventController> _delayedEventController;
    std::shared_ptr<app::IDelayedEventContainer> _delayedEventContainer;
    std::vector<std::shared_ptr<SubscriptionDailyRewardEntry>> _dailyRewards;
    int32_t _currentDay = 0;
    std::shared_ptr<EventDateEntry> _rewardCooldownEvent;
};

}  // namespace mv8k::meta
