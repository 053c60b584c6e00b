#pragma once

#include <memory>
#include <string>

#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "meta/core/ui_map_utils.h"
#include "server/data/commands/price_data.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// One kind of crate; its record name is the crate's id in server data. Its "Template" is the crate model:
// an animator with the triggers "Open" and "Bounce", whose opening calls `MarkAsOpened` when it ends.
class CrateInfo : public app::DBItem {
public:
    float iconScale = 1;  // size of the crate's icon against a standard tile

    static void Describe(engine::TypeBuilder<CrateInfo>& type);
};

// A crate as a screen names it: its record and texts.
class CrateDescriptionData : public server::IData {
public:
    std::string title;
    std::string description;
    std::shared_ptr<CrateInfo> crateInfo;  // none when the record is unknown

    static void Describe(engine::TypeBuilder<CrateDescriptionData>& type);
};

// The crate-opening screen ("item": a CrateOpenActivity, "callback": called once when the player leaves).
class CratesUIMap : public app::DBItem {
public:
    app::DBItemReference _crateOpenScreenReference;

    static void Describe(engine::TypeBuilder<CratesUIMap>& type);
};

}  // namespace mv8k::meta
