#pragma once

#include <memory>

#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "forms/screens/ui_helper_map.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::modes {

// The race reward screen ("item": a RaceRewardActivity, "callback") and the race bonus screen ("item": a
// RaceBonusRewardActivity).
class RaceMetaUIMap : public app::DBItem, public forms::IUIMap {
public:
    app::DBItemReference _raceRewardScreenReference;
    app::DBItemReference _raceRewardBonusScreenReference;

    static void Describe(engine::TypeBuilder<RaceMetaUIMap>& type);
};

}  // namespace mv8k::modes
