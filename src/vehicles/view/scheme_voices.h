#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"

namespace mv8k::engine {
class AudioSource;
class SceneObject;
}  // namespace mv8k::engine

namespace mv8k::uikit {
struct SfxScheme;
}

namespace mv8k::vehicles {

// Plays the triggers of a sound scheme on one audio source per layer, each on its own child object. Bikes and
// riders play through the forms layer's dynamic-volume player; this one stays only while the level objects
// still use it.
class SchemeVoices {
public:
    void Create(engine::SceneObject& owner, std::shared_ptr<uikit::SfxScheme> scheme, float spatialBlend, bool loop);
    bool isCreated() const { return _scheme != nullptr; }
    // The layer source at the trigger's volume times `volume` and at `pitch`; started when not playing. The
    // clip stays once chosen.
    void SetTrigger(std::string_view trigger, float volume, float pitch);
    // A random clip of the trigger, once, over what the layer plays.
    void PlayOnce(std::string_view trigger, float volume, float pitch);
    // The current volume of the trigger's layer source over the trigger's own volume; 0 for an unknown one.
    float GetVolume(std::string_view trigger) const;
    engine::AudioSource* Layer(int layer) const;

private:
    std::shared_ptr<uikit::SfxScheme> _scheme;
    std::vector<engine::Handle<engine::AudioSource>> _layers;
};

}  // namespace mv8k::vehicles
