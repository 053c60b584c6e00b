#pragma once

#include <memory>

#include "binding/core/item_model.h"
#include "meta/core/changeable_item_model.h"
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

class RewardDataModel : public binding::ItemModel {
public:
    std::shared_ptr<server::IRewardData> rewardData() const { return GetItem<server::IRewardData>(); }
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

class CollectableRewardModel : public ChangeableItemModel<ICollectableReward> {
public:
    std::shared_ptr<ICollectableReward> collectableReward() const { return held(); }
    std::shared_ptr<server::IRewardData> rewardData() const;
    bool isCollected() const;
    bool isEarned() const;
    bool isLocked() const;
    bool isEarnedAndUnlocked() const { return isEarned() && !isLocked(); }
    // Only while not yet collected.
    void Collect();
    static void Describe(engine::TypeBuilder<CollectableRewardModel>& type);
};

class RewardListOpeningActivityModel : public ChangeableItemModel<RewardListOpeningActivity> {
public:
    std::shared_ptr<RewardListOpeningActivity> activity() const { return held(); }
    bool isOpened() const;
    RewardListOpeningActivity::Item lastOpenedItem() const;
    RewardListOpeningActivity::Item currentItem() const;
    std::vector<RewardListOpeningActivity::Item> items() const;
    void OpenNext();
    static void Describe(engine::TypeBuilder<RewardListOpeningActivityModel>& type);
};

// Raises `opening` (for the opening animation) before its receivers refresh.
class RewardOpeningActivityItemModel : public ChangeableItemModel<RewardOpeningActivityItem> {
public:
    engine::Event<> opening;
    std::shared_ptr<RewardOpeningActivityItem> activityItem() const { return held(); }
    bool isOpened() const;
    bool isNextItem() const;
    std::shared_ptr<server::IRewardData> rewardData() const;
    static void Describe(engine::TypeBuilder<RewardOpeningActivityItemModel>& type);

protected:
    void OnSubscribe(const std::shared_ptr<RewardOpeningActivityItem>& item) override;

private:
    engine::Subscription _openingSubscription;
};

}  // namespace mv8k::meta
