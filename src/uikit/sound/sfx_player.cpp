/*
 * Plays sounds by trigger name and silences them through the mute state. A trigger is looked up in
 * the scheme, one of its clips is picked at random, and the clip starts on the source that belongs
 * to its layer. A mute change passes from AudioMute through SoundManager to SfxPlayerMute, which
 * disables the player, and a disabled player ignores triggers.
 */
#include "uikit/sound/sfx_player.h"

#include "app/components/app_component_changes.h"
#include "app/components/app_component_registry.h"
#include "engine/core/log.h"
#include "engine/core/text/text_format.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "foundation/collections/array_utils.h"
#include "foundation/scene/component_utils.h"
#include "foundation/scene/transform_utils.h"

namespace mv8k::uikit {

using engine::AudioSource;
using engine::Handle;

void SfxPlayer::SetScheme(std::shared_ptr<ISfxScheme> scheme) {
    _scheme = std::move(scheme);
    RebuildLayers();
}

// Shrinks or grows at the end of the list, so the sources that remain keep their index. No scheme,
// or a negative count, removes them all. A count that changes inside the same scheme is picked up
// at the next enabling or SetScheme.
void SfxPlayer::RebuildLayers() {
    const std::size_t count = _scheme ? static_cast<std::size_t>(std::max(_scheme->layerCount(), 0)) : 0;
    while (_layers.size() > count) {
        Handle<AudioSource> last = foundation::ArrayUtils::Pop(_layers);
        if (last) foundation::ComponentUtils::DestroySceneObject(*last);
    }
    while (_layers.size() < count) {
        engine::SceneObject& object = engine::SceneObject::Create("AudioSource");
        auto& source = object.AddComponent<AudioSource>();
        foundation::TransformUtils::ResetPRS(object.transform(), &transform());
        // The size is read before the source is added, so numbering starts at Layer_0 and matches
        // the trigger's layer index.
        object.SetName(engine::text::Format("Layer_{0}", static_cast<int>(_layers.size())));
        _layers.emplace_back(source);
    }
}

// A layer beyond the sources is a fault of the scheme: it is logged and the trigger skipped.
void SfxPlayer::SetTrigger(const std::string& trigger) {
    if (!isActiveAndEnabled() || !_scheme) return;
    SfxSchemeTrigger found;
    if (!_scheme->GetClip(trigger, found)) return;
    Handle<engine::AudioClip> clip = foundation::ArrayUtils::RandomItem(found.clips);
    if (!clip) return;
    if (found.layer < 0 || found.layer >= static_cast<int>(_layers.size()) ||
        !_layers[static_cast<std::size_t>(found.layer)]) {
        engine::Log::Error(engine::LogContext{this}, "Sound trigger \"{0}\" plays on layer {1}, but the scheme has {2}",
                           trigger, found.layer, static_cast<int>(_layers.size()));
        return;
    }
    AudioSource& source = *_layers[static_cast<std::size_t>(found.layer)];
    // One source per layer means a new trigger cuts off the sound on its own layer, while other
    // layers play on.
    source.Stop();
    source.SetVolume(found.volume);
    source.SetSpatialBlend(0);
    source.SetClip(clip);
    source.Play();
}

void SfxPlayer::Describe(engine::TypeBuilder<SfxPlayer>& type) {
    type.Base<engine::SceneBehaviour>()
        .Property("scheme", &SfxPlayer::scheme, &SfxPlayer::SetScheme)
        .Method("SetTrigger", &SfxPlayer::SetTrigger);
}

void SoundManager::OnConstruct() {
    // Reload reads by this key, so the key has to be set first. Subscribing after the reload
    // leaves the single MarkAsChanged below to announce the loaded state.
    _mute->muteKey = MuteKey;
    _mute->Reload();
    _muteSubscription = _mute->changed.Subscribe([this] { MarkAsChanged(); });
    MarkAsChanged();
}

void SoundManager::OnDeconstruct() {
    _muteSubscription = {};
}

void SoundManager::Describe(engine::TypeBuilder<SoundManager>& type) {
    type.Base<app::AppComponent>();
}

void SfxPlayerMute::OnEnabled() {
    _sfxPlayer = sceneObject().GetComponent<SfxPlayer>();
    Refresh();
    _changes = app::AppComponentChanges::Subscribe<SoundManager>([this] { Refresh(); });
}

void SfxPlayerMute::OnDisabled() {
    _changes = {};
}

// A missing manager counts as not muted, so the player stays usable without one.
void SfxPlayerMute::Refresh() {
    if (!_sfxPlayer) return;
    auto manager = app::AppComponentRegistry::Get<SoundManager>();
    _sfxPlayer->SetEnabled(!manager || !manager->mute().mute());
}

void SfxPlayerMute::Describe(engine::TypeBuilder<SfxPlayerMute>& type) {
    type.Base<engine::SceneBehaviour>();
}

}  // namespace mv8k::uikit
