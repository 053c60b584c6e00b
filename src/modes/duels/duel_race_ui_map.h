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

    static void Describe(engine::TypeBuilder<DuelRaceUIMap>& type);
};

}  // namespace mv8k::modes
