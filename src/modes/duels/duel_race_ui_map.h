#pragma once

#include <memory>

#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "meta/core/ui_map_utils.h"

namespace mv8k::modes {

// The duels' screens.
class DuelRaceUIMap : public app::DBItem {
public:
    app::DBItemReference _duelsScreenReference;
    app::DBItemReference _versusScreenReference;
    app::DBItemReference _raceVictoryScreenReference;
    app::DBItemReference _raceLoseScreenReference;

    std::shared_ptr<forms::IGUIFormInfo> duelsScreenInfo() const {
        return meta::UIMapUtils::FormInfo(_duelsScreenReference);
    }
    std::shared_ptr<forms::IGUIFormInfo> versusScreenInfo() const {
        return meta::UIMapUtils::FormInfo(_versusScreenReference);
    }
    std::shared_ptr<forms::IGUIFormInfo> raceVictoryScreenInfo() const {
        return meta::UIMapUtils::FormInfo(_raceVictoryScreenReference);
    }
    std::shared_ptr<forms::IGUIFormInfo> raceLoseScreenInfo() const {
        return meta::UIMapUtils::FormInfo(_raceLoseScreenReference);
    }

    static void Describe(engine::TypeBuilder<DuelRaceUIMap>& type);
};

}  // namespace mv8k::modes
