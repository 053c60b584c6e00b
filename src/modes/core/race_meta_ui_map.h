#pragma once

#include <memory>

#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "meta/core/ui_map_utils.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::modes {

// The race reward screen ("item": a RaceRewardActivity, "callback") and the race bonus screen ("item": a
// RaceBonusRewardActivity).
class RaceMetaUIMap : public app::DBItem {
public:
    app::DBItemReference _raceRewardScreenReference;
    app::DBItemReference _raceRewardBonusScreenReference;

    std::shared_ptr<forms::IGUIFormInfo> raceRewardScreenInfo() const {
        return meta::UIMapUtils::FormInfo(_raceRewardScreenReference);
    }
    std::shared_ptr<forms::IGUIFormInfo> raceRewardBonusScreenInfo() const {
        return meta::UIMapUtils::FormInfo(_raceRewardBonusScreenReference);
    }

    static void Describe(engine::TypeBuilder<RaceMetaUIMap>& type);
};

}  // namespace mv8k::modes
