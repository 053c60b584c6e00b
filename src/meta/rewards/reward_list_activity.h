#pragma once

#include <memory>
#include <vector>

#include "app/activities/activity_base.h"
#include "engine/core/event.h"
#include "meta/rewards/reward_data.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

class RewardListOpeningActivity;

// One reward of a list that the player opens one after another; it goes only from closed to opened.
class RewardOpeningActivityItem : public app::ActivityBase {
public:
    engine::Event<> opening;
    std::weak_ptr<RewardListOpeningActivity> activity;
    std::shared_ptr<server::IRewardData> rewardData;
    bool isOpened = false;

    bool isNextItem() const;
    // Opens this item only; neither the other items nor the list are told.
    void Open();

    static void Describe(engine::TypeBuilder<RewardOpeningActivityItem>& type);
};

class RewardListOpeningActivity : public foundation::IChangeable,
                                  public std::enable_shared_from_this<RewardListOpeningActivity> {
public:
    using Item = std::shared_ptr<RewardOpeningActivityItem>;

    void Initialize(const RewardList& rewards);
    const std::vector<Item>& items() const { return _items; }
    // Every item is opened; also for an empty list.
    bool isOpened() const;
    // The opened item nearest the end, or null.
    Item lastOpenedItem() const;
    // The first item not yet opened, or null.
    Item GetNext() const;
    // The last opened item, else the first; null for an empty list.
    Item currentItem() const;
    void OpenNext();

    static void Describe(engine::TypeBuilder<RewardListOpeningActivity>& type);

private:
    std::vector<Item> _items;
};

}  // namespace mv8k::meta
