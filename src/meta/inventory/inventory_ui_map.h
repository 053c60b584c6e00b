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

// The garage's screens.
class VehicleInventoryUIMap : public app::DBItem {
public:
    app::DBItemReference _inventoryScreenReference;
    app::DBItemReference _partMenuScreenReference;
    app::DBItemReference _partFuseScreenReference;
    app::DBItemReference _fusionResultScreenReference;
    app::DBItemReference _recycleScreenReference;

    static void Describe(engine::TypeBuilder<VehicleInventoryUIMap>& type);
};

}  // namespace mv8k::meta
