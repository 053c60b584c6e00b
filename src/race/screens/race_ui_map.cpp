/*
 * Registers the race's screen references with the type system, through the shared ScreenReference
 * helper instead of plain fields.
 */
#include "race/screens/race_ui_map.h"

#include "app/db/db_reference_fields.h"
#include "engine/core/type_builder.h"
#include "forms/model/gui_form_info.h"
#include "forms/screens/ui_map_fields.h"

namespace mv8k::race {

void RaceUIMap::Describe(engine::TypeBuilder<RaceUIMap>& type) {
    type.Base<app::DBItem>();
    // Each name must stay paired with its own member, since a mismatch would make a request for
    // one screen yield another.
    forms::UIMapUtils::ScreenReference(type, "startScreenReference", &RaceUIMap::startScreenReference);
    forms::UIMapUtils::ScreenReference(type, "failScreenReference", &RaceUIMap::failScreenReference);
    forms::UIMapUtils::ScreenReference(type, "pauseScreenReference", &RaceUIMap::pauseScreenReference);
    forms::UIMapUtils::ScreenReference(type, "finishScreenReference", &RaceUIMap::finishScreenReference);
}

}  // namespace mv8k::race
