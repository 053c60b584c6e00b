/*
 * Maps the triggers of a sound scheme onto a row of audio sources, one per layer. Create has to
 * run first, since it stores the scheme and builds the sources; until then the trigger calls
 * return without effect. Each trigger call asks the scheme for an entry, and the entry's layer
 * number picks the source. The volume used is the entry's own multiplied by the caller's.
 */
#include "vehicles/view/scheme_voices.h"

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "uikit/sound/sfx_scheme.h"

namespace mv8k::vehicles {

void SchemeVoices::Create(engine::SceneObject& owner, std::shared_ptr<uikit::SfxScheme> scheme, float spatialBlend,
                          bool loop) {
    _scheme = std::move(scheme);
    _layers.clear();
    const int count = _scheme ? _scheme->layerCount() : 0;
    for (int i = 0; i < count; ++i) {
        auto& object = engine::SceneObject::Create("SfxLayer" + std::to_string(i), &owner.transform());
        auto& source = object.AddComponent<engine::AudioSource>();
        source.SetSpatialBlend(spatialBlend);
        source.SetLoop(loop);
        // The position in this list is the layer number that Layer looks up, so the sources must
        // be added in layer order.
        _layers.emplace_back(&source);
    }
}

engine::AudioSource* SchemeVoices::Layer(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= _layers.size()) return nullptr;
    return _layers[layer].TryGet();
}

void SchemeVoices::SetTrigger(std::string_view trigger, float volume, float pitch) {
    uikit::SfxSchemeTrigger entry;
    if (!_scheme || !_scheme->GetClip(trigger, entry)) return;
    engine::AudioSource* source = Layer(entry.layer);
    if (!source) return;
    if (!source->clip() && !entry.clips.empty()) source->SetClip(entry.clips.front());
    source->SetVolume(entry.volume * volume);
    source->SetPitch(pitch);
    if (!source->isPlaying() && source->clip()) source->Play();
}

void SchemeVoices::PlayOnce(std::string_view trigger, float volume, float pitch) {
    uikit::SfxSchemeTrigger entry;
    if (!_scheme || !_scheme->GetClip(trigger, entry) || entry.clips.empty()) return;
    engine::AudioSource* source = Layer(entry.layer);
    if (!source) return;
    const int pick = engine::Random::Shared().Range(0, static_cast<int>(entry.clips.size()));
    source->Stop();
    source->SetPitch(pitch);
    source->PlayOneShot(entry.clips[pick], entry.volume * volume);
}

float SchemeVoices::GetVolume(std::string_view trigger) const {
    uikit::SfxSchemeTrigger entry;
    if (!_scheme || !_scheme->GetClip(trigger, entry)) return 0;
    const engine::AudioSource* source = Layer(entry.layer);
    // Guards the division below against a trigger volume of 0. With 0.5 in the scheme and 0.8
    // passed to SetTrigger, the source is set to 0.4 and 0.4 / 0.5 gives 0.8 back.
    if (!source || entry.volume <= 0) return 0;
    return source->volume() / entry.volume;
}

}  // namespace mv8k::vehicles
