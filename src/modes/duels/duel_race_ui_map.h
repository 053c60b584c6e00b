/*
 * Names the forms that the duel mode opens and makes each reference readable as a screen. Callers
 * pass a member pointer to UIMapUtils::Screen, as DuelRaceManager does for the duels and versus
 * screens.
 */
#pragma once

#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "forms/screens/ui_map_fields.h"

namespace mv8k::modes {

// The duels' screens: a reference to each form, and the property that reads it (`_duelsScreenReference` gives
// `duelsScreenInfo`).
class DuelRaceUIMap : public app::DBItem {
public:
    app::DBItemReference _duelsScreenReference;
    app::DBItemReference _versusScreenReference;
    app::DBItemReference _raceVictoryScreenReference;
    app::DBItemReference _raceLoseScreenReference;

    static void Describe(engine::TypeBuilder<DuelRaceUIMap>& type) {
        using T = DuelRaceUIMap;
        type.Base<app::DBItem>();
        // The text and the member pointer are separate arguments, so both must be changed together
        // when a reference is renamed or added.
        forms::UIMapUtils::ScreenReference(type, "_duelsScreenReference", &T::_duelsScreenReference);
        forms::UIMapUtils::ScreenReference(type, "_versusScreenReference", &T::_versusScreenReference);
        forms::UIMapUtils::ScreenReference(type, "_raceVictoryScreenReference", &T::_raceVictoryScreenReference);
        forms::UIMapUtils::ScreenReference(type, "_raceLoseScreenReference", &T::_raceLoseScreenReference);
    }
};

}  // namespace mv8k::modes
