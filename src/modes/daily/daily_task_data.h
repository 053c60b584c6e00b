#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/time/date_time.h"
#include "meta/rewards/reward_data.h"
#include "server/data/buckets/data_item.h"
#include "server/data/serializers/data_item_serializer.h"

namespace mv8k::modes {

// One milestone of the period as the server sent it.
class DailyTaskMilestoneData : public server::IData {
public:
    int32_t points = 0;
    meta::RewardList rewards;
    bool isAvailable = false;  // the period's points reached it
    bool isClaimed = false;
};

// "DailyTaskFeature" of the bucket "meta": the period's points, milestones and dates, one per player.
class DailyTaskFeatureDataItem : public server::DataItem {
public:
    int32_t points = 0;
    int32_t maxPoints = 0;
    std::vector<std::shared_ptr<DailyTaskMilestoneData>> milestones;
    engine::DateTime startedAt = engine::DateTime::MinValue();  // "resetAt", UTC
    engine::DateTime expiredAt = engine::DateTime::MinValue();  // "finishAt", UTC
};

// "points", "maxPoints", "milestones" ({"points", "rewards", "available", "claimed"}), "resetAt", "finishAt".
class DailyTaskFeatureDataItemSerializer final : public server::ITypedDataItemSerializer<DailyTaskFeatureDataItem> {
public:
    void Deserialize(DailyTaskFeatureDataItem& item, const server::DataItemSerializationContext& context) override;
};

}  // namespace mv8k::modes
