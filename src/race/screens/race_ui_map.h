#pragma once

#include <memory>

#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "engine/core/handle.h"

namespace mv8k::engine {
class AudioClip;
}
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

// The ride, fail and finish music.
class RaceMusicMap : public app::DBItem {
public:
    engine::Handle<engine::AudioClip> raceAudioClip;
    engine::Handle<engine::AudioClip> failAudioClip;
    engine::Handle<engine::AudioClip> finishAudioClip;

    static void Describe(engine::TypeBuilder<RaceMusicMap>& type);
};

}  // namespace mv8k::race
