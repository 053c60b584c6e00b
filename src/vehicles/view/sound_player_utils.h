#pragma once

#include <memory>

namespace mv8k::engine {
class SceneObject;
}
namespace mv8k::uikit {
class ISfxScheme;
}
namespace mv8k::forms {
class DynamicVolumeSfxPlayer;
}

namespace mv8k::vehicles::SoundPlayerUtils {

// A new dynamic-volume player on `object` with that scheme, and the mute that silences it while the game's
// sound is off (added when the object has none).
forms::DynamicVolumeSfxPlayer& AddPlayer(engine::SceneObject& object, std::shared_ptr<uikit::ISfxScheme> scheme,
                                         float spatialBlend, bool loop = false, bool dontRandomizeClip = false);

}  // namespace mv8k::vehicles::SoundPlayerUtils
