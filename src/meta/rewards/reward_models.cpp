/*
 * Adapts rewards, collectable rewards and the opening activity to properties that views can bind
 * to. The getters fetch the current item afresh through GetItem and fall back to null, zero, false
 * or an empty list without one, so a view may read them at any time. Commands such as OpenNext are
 * passed on to the item. Two models keep something of their own that must follow the item: the
 * currency details hold a balance, and the opening item model holds a subscription that is renewed
 * when the item changes and ended when it is cleared.
 */
#include "meta/rewards/reward_models.h"

#include "app/components/app_component_registry.h"
#include "engine/core/type_builder.h"
#include "meta/currencies/currencies_manager.h"
#include "meta/currencies/currency_entry.h"
#include "meta/inventory/inventory_models.h"
#include "meta/level/player_level.h"

namespace mv8k::meta {

std::shared_ptr<server::ICurrencyInfo> CurrencyRewardDataModel::currencyInfo() const {
    auto reward = data();
    return reward ? reward->currencyInfo : nullptr;
}

int32_t CurrencyRewardDataModel::count() const {
    auto reward = data();
    return reward ? reward->count : 0;
}

void CurrencyRewardDetailsModel::OnUpdateItem() {
    // Zeroed first, so that the early return, or a currency without an entry, does not leave the
    // balance read for the previous item.
    _baseCurrencyCount = 0;
    auto reward = rewardData();
    auto manager = app::AppComponentRegistry::Get<CurrenciesManager>();
    if (!reward || !manager) return;
    if (auto entry = manager->FindCurrencyEntry(reward->currencyInfo.get())) _baseCurrencyCount = entry->currentValue();
}

// With a balance of 120 and a reward of 30 this gives 150. The balance is the one stored by
// OnUpdateItem, so crediting the reward while the item is shown does not count it twice: the sum
// stays 150 until OnUpdateItem runs again.
int32_t CurrencyRewardDetailsModel::totalCurrencyCount() const {
    auto reward = rewardData();
    return _baseCurrencyCount + (reward ? reward->count : 0);
}

std::shared_ptr<server::IRewardData> CollectableRewardModel::rewardData() const {
    auto item = GetItem<ICollectableReward>();
    return item ? item->rewardData() : nullptr;
}
bool CollectableRewardModel::isCollected() const {
    auto item = GetItem<ICollectableReward>();
    return item && item->isCollected();
}
bool CollectableRewardModel::isEarned() const {
    auto item = GetItem<ICollectableReward>();
    return item && item->isEarned();
}
// False without an item as well, so "not locked" alone does not mean that there is a reward.
// isEarnedAndUnlocked still comes out false then, because isEarned is false too.
bool CollectableRewardModel::isLocked() const {
    auto item = GetItem<ICollectableReward>();
    return item && item->isLocked();
}
void CollectableRewardModel::Collect() {
    if (auto item = GetItem<ICollectableReward>(); item && !item->isCollected()) item->Collect();
}

bool RewardListOpeningActivityModel::isOpened() const {
    auto list = GetItem<RewardListOpeningActivity>();
    return list && list->isOpened();
}
RewardListOpeningActivity::Item RewardListOpeningActivityModel::lastOpenedItem() const {
    auto list = GetItem<RewardListOpeningActivity>();
    return list ? list->lastOpenedItem() : nullptr;
}
RewardListOpeningActivity::Item RewardListOpeningActivityModel::currentItem() const {
    auto list = GetItem<RewardListOpeningActivity>();
    return list ? list->currentItem() : nullptr;
}
// Returned by value, since without a list there is no vector to refer to. The caller gets a copy
// of the pointers, which a later Initialize of the list does not alter, while the items themselves
// are shared.
std::vector<RewardListOpeningActivity::Item> RewardListOpeningActivityModel::items() const {
    auto list = GetItem<RewardListOpeningActivity>();
    return list ? list->items() : std::vector<RewardListOpeningActivity::Item>();
}
// Nothing is marked as changed here; the activity does that for its items and itself.
void RewardListOpeningActivityModel::OpenNext() {
    if (auto list = GetItem<RewardListOpeningActivity>()) list->OpenNext();
}

bool RewardOpeningActivityItemModel::isOpened() const {
    auto item = GetItem<RewardOpeningActivityItem>();
    return item && item->isOpened;
}
bool RewardOpeningActivityItemModel::isNextItem() const {
    auto item = GetItem<RewardOpeningActivityItem>();
    return item && item->isNextItem();
}
std::shared_ptr<server::IRewardData> RewardOpeningActivityItemModel::rewardData() const {
    auto item = GetItem<RewardOpeningActivityItem>();
    return item ? item->rewardData : nullptr;
}

// Moves the subscription from the previous item to the new one.
void RewardOpeningActivityItemModel::OnUpdateItem() {
    ItemModelIChangeable::OnUpdateItem();
    // Ended before the null test, so a model left without an item no longer hears the previous
    // one.
    _openingSubscription.End();
    auto item = GetItem<RewardOpeningActivityItem>();
    if (!item) return;
    // The handler holds a plain `this`, so the subscription must not outlive the model.
    _openingSubscription = item->opening.Subscribe([this] {
        opening();
        // RewardOpeningActivityItem::Open raises `opening` without marking the item as changed, so
        // the model refreshes its receivers itself. By now the item's flag is set: isOpened reads
        // true and isNextItem false.
        MarkAsChanged();
    });
}

void RewardOpeningActivityItemModel::OnClear() {
    ItemModelIChangeable::OnClear();
    // Without this, opening the old item would still raise `opening` on a model that no longer
    // shows it.
    _openingSubscription.End();
}

// The cast gives null both for a missing reward and for one of another kind, so isCurrencyReward
// is false in either case. A class derived from CurrencyRewardData passes as well.
std::shared_ptr<server::CurrencyRewardData> RewardDataModel::currencyReward() const {
    return std::dynamic_pointer_cast<server::CurrencyRewardData>(rewardData());
}

std::shared_ptr<PlayerExpRewardData> RewardDataModel::expReward() const {
    return std::dynamic_pointer_cast<PlayerExpRewardData>(rewardData());
}

std::shared_ptr<VehicleInventoryRewardData> RewardDataModel::partReward() const {
    return std::dynamic_pointer_cast<VehicleInventoryRewardData>(rewardData());
}

// The names in quotes are written apart from the C++ names: renaming a method here leaves the name
// used by bindings as it was, and changing a string breaks whatever looks it up.
void RewardDataModel::Describe(engine::TypeBuilder<RewardDataModel>& type) {
    type.Base<binding::ItemModel>()
        .Property("rewardData", &RewardDataModel::rewardData)
        .Property("currencyReward", &RewardDataModel::currencyReward)
        .Property("expReward", &RewardDataModel::expReward)
        .Property("partReward", &RewardDataModel::partReward)
        .Property("isCurrencyReward", &RewardDataModel::isCurrencyReward)
        .Property("isPartReward", &RewardDataModel::isPartReward);
}

void CurrencyRewardDataModel::Describe(engine::TypeBuilder<CurrencyRewardDataModel>& type) {
    type.Base<binding::ItemModel>()
        .Property("data", &CurrencyRewardDataModel::data)
        .Property("currencyInfo", &CurrencyRewardDataModel::currencyInfo)
        .Property("count", &CurrencyRewardDataModel::count);
}

void CurrencyRewardDetailsModel::Describe(engine::TypeBuilder<CurrencyRewardDetailsModel>& type) {
    type.Base<binding::ItemModel>()
        .Property("rewardData", &CurrencyRewardDetailsModel::rewardData)
        .Property("baseCurrencyCount", &CurrencyRewardDetailsModel::baseCurrencyCount)
        .Property("totalCurrencyCount", &CurrencyRewardDetailsModel::totalCurrencyCount);
}

void CollectableRewardModel::Describe(engine::TypeBuilder<CollectableRewardModel>& type) {
    type.Base<forms::ItemModelIChangeable>()
        .Property("collectableReward", &CollectableRewardModel::collectableReward)
        .Property("rewardData", &CollectableRewardModel::rewardData)
        .Property("isCollected", &CollectableRewardModel::isCollected)
        .Property("isEarned", &CollectableRewardModel::isEarned)
        .Property("isLocked", &CollectableRewardModel::isLocked)
        .Property("isEarnedAndUnlocked", &CollectableRewardModel::isEarnedAndUnlocked)
        .Method("Collect", &CollectableRewardModel::Collect);
}

void RewardListOpeningActivityModel::Describe(engine::TypeBuilder<RewardListOpeningActivityModel>& type) {
    type.Base<forms::ItemModelIChangeable>()
        .Property("activity", &RewardListOpeningActivityModel::activity)
        .Property("isOpened", &RewardListOpeningActivityModel::isOpened)
        .Property("lastOpenedItem", &RewardListOpeningActivityModel::lastOpenedItem)
        .Property("items", &RewardListOpeningActivityModel::items)
        .Property("currentItem", &RewardListOpeningActivityModel::currentItem)
        .Method("OpenNext", &RewardListOpeningActivityModel::OpenNext);
}

// The `opening` described here is the model's own event, so a view subscribes once to the model
// and need not follow the item behind it.
void RewardOpeningActivityItemModel::Describe(engine::TypeBuilder<RewardOpeningActivityItemModel>& type) {
    type.Base<forms::ItemModelIChangeable>()
        .Property("activityItem", &RewardOpeningActivityItemModel::activityItem)
        .Property("isOpened", &RewardOpeningActivityItemModel::isOpened)
        .Property("isNextItem", &RewardOpeningActivityItemModel::isNextItem)
        .Property("rewardData", &RewardOpeningActivityItemModel::rewardData)
        .Event("opening", &RewardOpeningActivityItemModel::opening);
}

}  // namespace mv8k::meta
