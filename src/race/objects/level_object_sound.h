#pragma once

#include <memory>
#include <string>

#include "app/components/app_component.h"
#include "engine/core/handle.h"

namespace mv8k::engine {
class SceneObject;
}
namespace mv8k::uikit {
struct SfxScheme;
}
namespace mv8k::forms {
class DynamicVolumeSfxPlayer;
}

namespace mv8k::race {

// The race's five level sound schemes, given by the race feature; level objects read them when they start.
class RaceSoundManager : public app::AppComponent {
public:
    std::shared_ptr<uikit::SfxScheme> checkpointSfxScheme;
    std::shared_ptr<uikit::SfxScheme> piroSfxScheme;
    std::shared_ptr<uikit::SfxScheme> breakableSfxScheme;
    std::shared_ptr<uikit::SfxScheme> mineSfxScheme;
    std::shared_ptr<uikit::SfxScheme> waterSfxScheme;

    static void Describe(engine::TypeBuilder<RaceSoundManager>& type);
};

// A level object's sound player: a dynamic-volume player with its mute, one scheme, one spatial blend, every
// trigger at volume 1 and pitch 1.
class LevelObjectSound {
public:
    using SchemeField = std::shared_ptr<uikit::SfxScheme> RaceSoundManager::*;

    // One of the race's schemes, or null outside a race.
    static std::shared_ptr<uikit::SfxScheme> Scheme(SchemeField field);

    void Create(engine::SceneObject& owner, std::shared_ptr<uikit::SfxScheme> scheme, float spatialBlend);
    // On a new object of that name at the owner's position, so that it outlives the owner.
    void CreateApart(engine::SceneObject& owner, const char* name, std::shared_ptr<uikit::SfxScheme> scheme,
                     float spatialBlend);
    // Nothing once the player is gone.
    void Play(const std::string& trigger);
    forms::DynamicVolumeSfxPlayer* player() const { return _player.TryGet(); }

private:
    engine::Handle<forms::DynamicVolumeSfxPlayer> _player;
};

}  // namespace mv8k::race
