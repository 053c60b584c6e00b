#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "meta/timer/event_date_entry.h"
#include "server/data/buckets/data_item.h"
#include "server/data/commands/price_data.h"
#include "server/data/serializers/data_item_serializer.h"

namespace mv8k::meta {

// One day of the track and its reward.
class SubscriptionDailyRewardData : public server::IData {
public:
    int32_t day = 0;
    std::shared_ptr<server::IRewardData> rewardData;  // none when the day has no "reward"
};

// "SubscriptionFeature" of the bucket "meta": the days, the current one and the wait before it is claimable.
class SubscriptionFeatureDataItem : public server::DataItem {
public:
    int32_t currentRewardDay = -1;
    EventDateRange rewardDate;  // "usedAt" to "rewardAt", UTC
    std::vector<std::shared_ptr<SubscriptionDailyRewardData>> dailyRewards;
};

// "rewards" ([{"stage", "isCurrent", "reward"}]), "usedAt", "rewardAt"; the lists are refilled on each read.
class SubscriptionFeatureDataItemSerializer final
    : public server::ITypedDataItemSerializer<SubscriptionFeatureDataItem> {
public:
    void Deserialize(SubscriptionFeatureDataItem& item, const server::DataItemSerializationContext& context) override;
};

}  // namespace mv8k::meta
