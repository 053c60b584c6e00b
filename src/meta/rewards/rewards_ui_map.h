#pragma once

#include <memory>

#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "meta/core/ui_map_utils.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// The reward screen ("item": one reward) and the reward list screen ("item": a RewardListOpeningActivity).
class RewardsUIMap : public app::DBItem {
public:
    app::DBItemReference _rewardScreenReference;
    app::DBItemReference _rewardListScreenReference;

    static void Describe(engine::TypeBuilder<RewardsUIMap>& type);
};

}  // namespace mv8k::meta
