#pragma once

#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"

namespace mv8k::race {

// The four race screens, each a reference and the property that reads it (`startScreenReference` gives
// `startScreenInfo`); the start screen is the in-race game screen.
class RaceUIMap : public app::DBItem {
public:
    app::DBItemReference startScreenReference;
    app::DBItemReference failScreenReference;
    app::DBItemReference pauseScreenReference;
    app::DBItemReference finishScreenReference;

    static void Describe(engine::TypeBuilder<RaceUIMap>& type);
};

}  // namespace mv8k::race
