#pragma once

#include <memory>

#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"

namespace mv8k::forms {
class IGUIFormInfo;
}

namespace mv8k::race {

// The four race screens; the start screen is the in-race game screen.
class RaceUIMap : public app::DBItem {
public:
    app::DBItemReference startScreenReference;
    app::DBItemReference failScreenReference;
    app::DBItemReference pauseScreenReference;
    app::DBItemReference finishScreenReference;

    // Resolved on every read; null when unset.
    std::shared_ptr<forms::IGUIFormInfo> startScreenInfo() const;
    std::shared_ptr<forms::IGUIFormInfo> failScreenInfo() const;
    std::shared_ptr<forms::IGUIFormInfo> pauseScreenInfo() const;
    std::shared_ptr<forms::IGUIFormInfo> finishScreenInfo() const;

    static void Describe(engine::TypeBuilder<RaceUIMap>& type);
};

}  // namespace mv8k::race
