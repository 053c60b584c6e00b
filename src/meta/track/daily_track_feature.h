#pragma once

#include <memory>
#include <vector>

#include "app/features/asset_feature.h"
#include "forms/binding/item_model_subscriber.h"
#include "meta/track/daily_reward_manager.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::meta {

// "SubscriptionFeature" items, then the daily reward track's API and manager.
class SubscriptionFeature : public app::AssetFeature, public server::IRuntimeMetaSettingsProvider {
public:
    void SetupRuntimeMeta(server::RuntimeMetaSettings& settings) override;
    static void Describe(engine::TypeBuilder<SubscriptionFeature>& type);

protected:
    void OnConstruct() override;
};

class SubscriptionDailyRewardManagerModel : public forms::ItemModelIChangeable {
public:
    std::vector<std::shared_ptr<SubscriptionDailyRewardEntry>> dailyRewards() const;
    // Some day can be claimed now.
    bool hasRewardHint() const;
    static void Describe(engine::TypeBuilder<SubscriptionDailyRewardManagerModel>& type);
};

class SubscriptionDailyRewardEntryModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<SubscriptionDailyRewardEntry> entry() const { return GetItem<SubscriptionDailyRewardEntry>(); }
    int32_t day() const;
    std::shared_ptr<server::IRewardData> rewardData() const;
    bool isCurrentDay() const;
    bool isClaimed() const;
    std::shared_ptr<EventDateEntry> rewardCooldownEvent() const;
    bool hasCooldown() const;
    // Seconds to the end of the wait; 0 without a date or once passed.
    float rewardCooldownTimeLeft() const;
    // 0 at "usedAt" rising to 1 at "rewardAt".
    float rewardCooldownTimeLeftProgress() const;
    static void Describe(engine::TypeBuilder<SubscriptionDailyRewardEntryModel>& type);
};

}  // namespace mv8k::meta
