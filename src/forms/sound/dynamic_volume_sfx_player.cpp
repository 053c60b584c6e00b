/*
 * Plays scheme triggers on one audio source per scheme layer and lets a caller change volume and
 * pitch while a clip runs. SetScheme and enabling both go through RebuildLayers, which fits the
 * number of child sources to the scheme; SetTrigger then finds the trigger's layer and hands its
 * source to PlayClip. Triggers on the same layer share one source, so the latest call decides its
 * volume and pitch. A second component copies the SoundManager's mute onto the player, once when
 * enabled and again when the manager changes.
 */
#include "forms/sound/dynamic_volume_sfx_player.h"

#include <algorithm>

#include "app/components/app_component_changes.h"
#include "app/components/app_component_registry.h"
#include "engine/core/text/text_format.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "foundation/collections/array_utils.h"
#include "foundation/scene/component_utils.h"
#include "foundation/scene/transform_utils.h"
#include "uikit/sound/sfx_player.h"

namespace mv8k::forms {

void DynamicVolumeSfxPlayer::SetScheme(std::shared_ptr<uikit::ISfxScheme> scheme) {
    _scheme = std::move(scheme);
    RebuildLayers();
}

void DynamicVolumeSfxPlayer::RebuildLayers() {
    // A negative layer count is raised to 0 before the cast; as an unsigned size it would become
    // huge and the creating loop would run on.
    const std::size_t target = _scheme ? static_cast<std::size_t>(std::max(_scheme->layerCount(), 0)) : 0;
    while (_layers.size() > target) {
        engine::Handle<engine::AudioSource> last = foundation::ArrayUtils::Pop(_layers);
        if (auto* source = last.TryGet()) foundation::ComponentUtils::DestroySceneObject(*source);
    }
    while (_layers.size() < target) {
        auto& object = engine::SceneObject::Create("AudioSource");
        auto& source = object.AddComponent<engine::AudioSource>();
        foundation::TransformUtils::ResetPRS(object.transform(), &transform());
        // The size is read before the new source is added, so names start at Layer_0 and the
        // number equals the index that Layer takes.
        object.SetName(engine::text::Format("Layer_{0}", static_cast<int>(_layers.size())));
        source.SetMute(_mute);
        _layers.emplace_back(&source);
    }
}

// Gives null both for an index outside the list and for a source that has been destroyed, so
// callers need only one test.
engine::AudioSource* DynamicVolumeSfxPlayer::Layer(int index) const {
    if (index < 0 || index >= static_cast<int>(_layers.size())) return nullptr;
    return _layers[static_cast<std::size_t>(index)].TryGet();
}

void DynamicVolumeSfxPlayer::SetTrigger(const std::string& triggerName, float volume, float pitch) {
    if (!_scheme) return;
    uikit::SfxSchemeTrigger found;
    if (!_scheme->GetClip(triggerName, found)) return;
    const engine::Handle<engine::AudioClip> clip = foundation::ArrayUtils::RandomItem(found.clips);
    if (!clip) return;
    // A scheme volume of 0.5 and a passed volume of 0.8 set the source to 0.4, and GetVolume then
    // returns that product, not the passed 0.8.
    if (auto* source = Layer(found.layer)) PlayClip(*source, clip, found.volume * volume, pitch);
}

void DynamicVolumeSfxPlayer::PlayClip(engine::AudioSource& source, const engine::Handle<engine::AudioClip>& clip,
                                      float volume, float pitch) const {
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.SetSpatialBlend(spatialBlend);
    source.SetLoop(loop);
    if (!source.clip() || !dontRandomizeClip) source.SetClip(clip);
    if (!source.isPlaying()) source.Play();
}

float DynamicVolumeSfxPlayer::GetVolume(const std::string& triggerName) const {
    uikit::SfxSchemeTrigger found;
    if (!_scheme || !_scheme->GetClip(triggerName, found)) return 0;
    const auto* source = Layer(found.layer);
    return source ? source->volume() : 0;
}

void DynamicVolumeSfxPlayer::SetMute(bool mute) {
    // Stored as well as passed on, so that sources RebuildLayers creates later start with the same
    // mute.
    _mute = mute;
    for (const auto& layer : _layers)
        if (auto* source = layer.TryGet()) source->SetMute(mute);
}

void DynamicVolumeSfxPlayer::Describe(engine::TypeBuilder<DynamicVolumeSfxPlayer>& type) {
    type.Base<engine::SceneBehaviour>()
        .Property("scheme", &DynamicVolumeSfxPlayer::scheme, &DynamicVolumeSfxPlayer::SetScheme)
        .Field("spatialBlend", &DynamicVolumeSfxPlayer::spatialBlend)
        .Field("loop", &DynamicVolumeSfxPlayer::loop)
        .Field("dontRandomizeClip", &DynamicVolumeSfxPlayer::dontRandomizeClip)
        .Method("SetMute", &DynamicVolumeSfxPlayer::SetMute);
}

void DynamicVolumePlayerMute::OnEnabled() {
    _sfxPlayer = engine::Handle<DynamicVolumeSfxPlayer>(sceneObject().GetComponent<DynamicVolumeSfxPlayer>());
    // Takes over the mute that is already set; the subscription below covers later changes.
    Refresh();
    _changes = app::AppComponentChanges::Subscribe<uikit::SoundManager>([this] { Refresh(); });
}

void DynamicVolumePlayerMute::Refresh() {
    auto* player = _sfxPlayer.TryGet();
    if (!player) return;
    const auto manager = app::AppComponentRegistry::Get<uikit::SoundManager>();
    // Without a SoundManager the player is unmuted.
    player->SetMute(manager && manager->mute().mute());
}

void DynamicVolumePlayerMute::Describe(engine::TypeBuilder<DynamicVolumePlayerMute>& type) {
    type.Base<engine::SceneBehaviour>();
}

}  // namespace mv8k::forms
