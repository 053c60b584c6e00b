/*
 * Runs a list of rewards that are opened one at a time from the front. The opened flags of the
 * items hold the progress: which item is next, which is current and whether the list is done are
 * worked out from them at each call. OpenNext opens the next item, which raises its event, then
 * marks the items and last the list as changed. The list owns its items, and they point back to it
 * weakly.
 */
#include "meta/rewards/reward_list_activity.h"

#include "engine/core/type_builder.h"
#include "foundation/change/changeable.h"

namespace mv8k::meta {

bool RewardOpeningActivityItem::isNextItem() const {
    // An item does not know its place, so it asks the list; once the list is gone the answer is
    // false.
    auto list = activity.lock();
    return list && list->GetNext().get() == this;
}

void RewardOpeningActivityItem::Open() {
    // Set before the event, so a receiver of `opening` already reads the item as opened.
    isOpened = true;
    opening();
}

void RewardListOpeningActivity::Initialize(const RewardList& rewards) {
    _items.clear();
    for (const auto& reward : rewards) {
        auto item = std::make_shared<RewardOpeningActivityItem>();
        // This is an empty pointer unless a shared_ptr already owns the list, so Initialize must
        // not run from a constructor; isNextItem would then stay false.
        item->activity = weak_from_this();
        item->rewardData = reward;
        _items.push_back(std::move(item));
    }
    MarkAsChanged();
}

bool RewardListOpeningActivity::isOpened() const {
    for (const auto& item : _items)
        if (!item->isOpened) return false;
    return true;
}

RewardListOpeningActivity::Item RewardListOpeningActivity::lastOpenedItem() const {
    for (auto it = _items.rbegin(); it != _items.rend(); ++it)
        if ((*it)->isOpened) return *it;
    return nullptr;
}

RewardListOpeningActivity::Item RewardListOpeningActivity::GetNext() const {
    for (const auto& item : _items)
        if (!item->isOpened) return item;
    return nullptr;
}

RewardListOpeningActivity::Item RewardListOpeningActivity::currentItem() const {
    if (auto last = lastOpenedItem()) return last;
    return _items.empty() ? nullptr : _items.front();
}

void RewardListOpeningActivity::OpenNext() {
    auto next = GetNext();
    if (!next) return;
    next->Open();
    // Opening one item also changes isNextItem of another: after the first of three opens, the
    // second becomes next. The loop runs over a copy, so a receiver that calls Initialize does not
    // break it.
    for (const auto& item : std::vector<Item>(_items)) item->MarkAsChanged();
    MarkAsChanged();
}

void RewardOpeningActivityItem::Describe(engine::TypeBuilder<RewardOpeningActivityItem>& type) {
    type.Base<foundation::IChangeable>()
        .Property("isOpened", [](const RewardOpeningActivityItem& item) { return item.isOpened; })
        .Property("isNextItem", &RewardOpeningActivityItem::isNextItem)
        .Property("rewardData", [](const RewardOpeningActivityItem& item) { return item.rewardData; })
        .Event("opening", &RewardOpeningActivityItem::opening);
}

void RewardListOpeningActivity::Describe(engine::TypeBuilder<RewardListOpeningActivity>& type) {
    type.Base<foundation::IChangeable>()
        .Property("isOpened", &RewardListOpeningActivity::isOpened)
        .Property("lastOpenedItem", &RewardListOpeningActivity::lastOpenedItem)
        .Property("currentItem", &RewardListOpeningActivity::currentItem)
        .Property("items", [](const RewardListOpeningActivity& list) { return list.items(); })
        .Method("OpenNext", &RewardListOpeningActivity::OpenNext);
}

}  // namespace mv8k::meta
