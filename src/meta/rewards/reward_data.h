#pragma once

#include <memory>
#include <vector>

#include "foundation/change/changeable.h"
#include "server/data/commands/data_command.h"
#include "server/data/commands/price_data.h"

namespace mv8k::meta {

using RewardList = std::vector<std::shared_ptr<server::IRewardData>>;

// A command item that carries one reward; GetReward makes a new record each time.
class IRewardDataCommandItem : public server::IDataCommandItem {
public:
    virtual std::shared_ptr<server::IRewardData> GetReward() const = 0;
};

// Merges one reward of class T into a list, joining it with a like entry.
template <class T>
class IRewardController {
public:
    virtual ~IRewardController() = default;
    virtual void MergeReward(const std::shared_ptr<T>& rewardData, RewardList& result) = 0;
};

// A reward of a track or milestone that the player collects.
class ICollectableReward : public foundation::IChangeable {
public:
    virtual std::shared_ptr<server::IRewardData> rewardData() const = 0;
    virtual bool isCollected() const = 0;
    virtual bool isEarned() const = 0;
    virtual bool isLocked() const = 0;
    virtual void Collect() = 0;
};

}  // namespace mv8k::meta
