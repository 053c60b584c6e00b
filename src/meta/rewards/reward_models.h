#pragma once

#include <memory>

#include "binding/core/item_model.h"
#include "forms/binding/item_model_subscriber.h"
#include "meta/rewards/reward_data.h"
#include "meta/rewards/reward_list_activity.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::server {
class ICurrencyInfo;
}  // namespace mv8k::server

namespace mv8k::meta {

class PlayerExpRewardData;
class VehicleInventoryRewardData;

class RewardDataModel : public binding::ItemModel {
public:
    std::shared_ptr<server::IRewardData> rewardData() const { return GetItem<server::IRewardData>(); }
    // The reward as one of the kinds that the reward screens lay out; none when it is of another kind, so
    // that a row can hand each kind to its own model.
    std::shared_ptr<server::CurrencyRewardData> currencyReward() const;
    std::shared_ptr<PlayerExpRewardData> expReward() const;
    std::shared_ptr<VehicleInventoryRewardData> partReward() const;
    // Which kind it is, for a row that shows only that kind's part: a row used again keeps the texts it last had.
    bool isCurrencyReward() const { return currencyReward() != nullptr; }
    bool isPartReward() const { return partReward() != nullptr; }
    static void Describe(engine::TypeBuilder<RewardDataModel>& type);
};

class CurrencyRewardDataModel : public binding::ItemModel {
public:
    std::shared_ptr<server::CurrencyRewardData> data() const { return GetItem<server::CurrencyRewardData>(); }
    std::shared_ptr<server::ICurrencyInfo> currencyInfo() const;
    int32_t count() const;
    static void Describe(engine::TypeBuilder<CurrencyRewardDataModel>& type);
};

// A currency reward beside the player's balance of that currency, read when the item is set or cleared.
class CurrencyRewardDetailsModel : public binding::ItemModel {
public:
    std::shared_ptr<server::CurrencyRewardData> rewardData() const { return GetItem<server::CurrencyRewardData>(); }
    int32_t baseCurrencyCount() const { return _baseCurrencyCount; }
    int32_t totalCurrencyCount() const;
    static void Describe(engine::TypeBuilder<CurrencyRewardDetailsModel>& type);

protected:
    void OnUpdateItem() override;
    void OnClear() override { _baseCurrencyCount = 0; }

private:
    int32_t _baseCurrencyCount = 0;
};

class CollectableRewardModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<ICollectableReward> collectableReward() const { return GetItem<ICollectableReward>(); }
    std::shared_ptr<server::IRewardData> rewardData() const;
    bool isCollected() const;
    bool isEarned() const;
    bool isLocked() const;
    bool isEarnedAndUnlocked() const { return isEarned() && !isLocked(); }
    // Only while not yet collected.
    void Collect();
    static void Describe(engine::TypeBuilder<CollectableRewardModel>& type);
};

class RewardListOpeningActivityModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<RewardListOpeningActivity> activity() const { return GetItem<RewardListOpeningActivity>(); }
    bool isOpened() const;
    RewardListOpeningActivity::Item lastOpenedItem() const;
    RewardListOpeningActivity::Item currentItem() const;
    std::vector<RewardListOpeningActivity::Item> items() const;
    void OpenNext();
    static void Describe(engine::TypeBuilder<RewardListOpeningActivityModel>& type);
};

// Raises `opening` (for the opening animation) before its receivers refresh.
class RewardOpeningActivityItemModel : public forms::ItemModelIChangeable {
public:
    engine::Event<> opening;
    std::shared_ptr<RewardOpeningActivityItem> activityItem() const { return GetItem<RewardOpeningActivityItem>(); }
    bool isOpened() const;
    bool isNextItem() const;
    std::shared_ptr<server::IRewardData> rewardData() const;
    static void Describe(engine::TypeBuilder<RewardOpeningActivityItemModel>& type);

protected:
    void OnUpdateItem() override;
    void OnClear() override;

private:
    engine::Subscription _openingSubscription;
};

}  // namespace mv8k::meta
