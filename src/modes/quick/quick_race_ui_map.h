#pragma once

#include "forms/screens/ui_helper_map.h"
#include "forms/screens/ui_map_fields.h"

namespace mv8k::modes {

// The quick race's screens: a reference to each form, and the property that reads it
// (`_versusScreenReference` gives `versusScreenInfo`).
class QuickRaceUIMap : public app::DBItem, public forms::IUIMap {
public:
    app::DBItemReference _versusScreenReference;
    app::DBItemReference _raceFinishVictoryScreenReference;
    app::DBItemReference _raceFinishLoseScreenReference;

    static void Describe(engine::TypeBuilder<QuickRaceUIMap>& type) {
        using T = QuickRaceUIMap;
        type.Base<app::DBItem>().Base<forms::IUIMap>();
        forms::UIMapUtils::ScreenReference(type, "_versusScreenReference", &T::_versusScreenReference);
        forms::UIMapUtils::ScreenReference(type, "_raceFinishVictoryScreenReference",
                                           &T::_raceFinishVictoryScreenReference);
        forms::UIMapUtils::ScreenReference(type, "_raceFinishLoseScreenReference", &T::_raceFinishLoseScreenReference);
    }
};

}  // namespace mv8k::modes
