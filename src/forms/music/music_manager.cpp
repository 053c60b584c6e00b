/*
 * Keeps all music on one scene object, with one audio source per track that is playing or still
 * fading. PlayMusic and StopMusic merely change which source is current and raise a flag; Update
 * then moves the volumes frame by frame and removes the sources that have faded out. The two
 * models below expose the manager and its mute flag to bindings.
 */
#include "forms/music/music_manager.h"

#include <algorithm>
#include <vector>

#include "app/features/app_node.h"
#include "app/loop/engine_loop_manager.h"
#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mv8k::forms {

MusicManager::MusicManager() : _mute(std::make_shared<uikit::AudioMute>()) {
    // The key must be in place before OnConstruct calls Reload.
    _mute->muteKey = MuteKey;
}

void MusicManager::OnConstruct() {
    const auto owner = node();
    engine::Transform* root = owner ? owner->root().TryGet() : nullptr;
    auto& object = engine::SceneObject::Create("AudioSource", root);
    // Without a root there is no parent to keep the object, so it has to outlast scene changes by
    // itself.
    if (!root) object.KeepAcrossScenes();
    _audioObject = engine::Handle<engine::SceneObject>(&object);
    if (auto loop = owner ? owner->GetComponent<app::EngineLoopManager>() : nullptr) {
        loop->AddUpdatable(*this);
        _loopManager = loop;
    }
    // Subscribed before Reload so that a change raised by the reload isn't missed. With no track
    // yet ApplyMute does nothing, and PlayMusic applies the flag later.
    _muteSubscription = _mute->changed.Subscribe([this] { ApplyMute(); });
    _mute->Reload();
}

void MusicManager::OnDeconstruct() {
    // The handler captures a bare this, so it has to end before the manager goes away.
    _muteSubscription.End();
    if (auto loop = _loopManager.lock()) loop->RemoveUpdatable(*this);
    _loopManager.reset();
    if (auto* object = _audioObject.TryGet()) engine::ObjectStore::Instance().Destroy(*object);
    _audioObject = {};
    _currentAudioSource = {};
}

void MusicManager::PlayMusic(const engine::Handle<engine::AudioClip>& clip) {
    engine::AudioSource* current = _currentAudioSource.TryGet();
    engine::SceneObject* object = _audioObject.TryGet();
    // Asking for the clip that is already current doesn't restart it. After StopMusic there is no
    // current source, so the same clip starts afresh on a new source while the old one fades.
    if (object && (!current || current->clip() != clip)) {
        auto& source = object->AddComponent<engine::AudioSource>();
        // Silent before Play, so the track can't sound at full volume until the first Update.
        source.SetVolume(0);
        source.SetClip(clip);
        _currentAudioSource = engine::Handle<engine::AudioSource>(&source);
        _needUpdate = true;
        source.Play();
        source.SetLoop(true);
    }
    ApplyMute();
}

void MusicManager::StopMusic() {
    // The source itself plays on; no longer being current is what makes Update fade it out.
    _currentAudioSource = {};
    _needUpdate = true;
}

void MusicManager::Update() {
    engine::SceneObject* object = _audioObject.TryGet();
    if (!_needUpdate || !object) return;
    // Cleared first and raised again by each source that still has some way to go, so once all
    // have settled the following frames return early.
    _needUpdate = false;
    const float dt = engine::Time::deltaTime();
    std::vector<engine::AudioSource*> sources;
    object->GetComponents(sources);
    engine::AudioSource* current = _currentAudioSource.TryGet();
    for (engine::AudioSource* source : sources) {
        if (source == current) {
            // With dt 0.02 the first fade-in adds 0.02 * 2 * 0.125 = 0.005 a frame, later ones
            // 0.04.
            source->SetVolume(std::clamp(source->volume() + dt * FadeRate * _fadeInMultiplier, 0.0f, MaxVolume));
            if (source->volume() >= MaxVolume) {
                source->SetVolume(MaxVolume);
                // Changes only when a fade-in reaches the top: a track replaced before that passes
                // the slow rate on to its successor.
                _fadeInMultiplier = 1;
            } else {
                _needUpdate = true;
            }
        } else {
            // Fading out ignores the multiplier. From 0.3 with dt 0.1 the volume goes to 0.1, then
            // is clamped to 0, and the source is destroyed in that same pass.
            source->SetVolume(std::clamp(source->volume() - dt * FadeRate, 0.0f, MaxVolume));
            if (source->volume() <= 0)
                engine::ObjectStore::Instance().Destroy(*source);
            else
                _needUpdate = true;
        }
    }
}

void MusicManager::ApplyMute() {
    // Reaches the current source alone; older ones fade out with the mute state they had.
    if (auto* current = _currentAudioSource.TryGet()) current->SetMute(_mute->mute());
}

void MusicManager::Describe(engine::TypeBuilder<MusicManager>& type) {
    type.Base<app::AppComponent>().Method("StopMusic", &MusicManager::StopMusic);
}

std::shared_ptr<uikit::AudioMute> MusicManagerModel::mute() const {
    const auto manager = music();
    return manager ? manager->sharedMute() : nullptr;
}

void MusicManagerModel::Describe(engine::TypeBuilder<MusicManagerModel>& type) {
    type.Base<binding::ItemModel>()
        .Property("music", &MusicManagerModel::music)
        .Property("mute", &MusicManagerModel::mute);
}

bool AudioMuteModel::isMute() const {
    const auto flag = audioMute();
    // With no flag bound this reads as not muted.
    return flag && flag->mute();
}

void AudioMuteModel::Mute() {
    if (const auto flag = audioMute()) flag->SetMute(true);
}

void AudioMuteModel::Unmute() {
    if (const auto flag = audioMute()) flag->SetMute(false);
}

void AudioMuteModel::SwithMute() {
    // Flips the persisted value, not the one isMute reports, so where the two differ the persisted
    // one decides.
    if (const auto flag = audioMute()) flag->SetMute(!flag->persistedMute());
}

void AudioMuteModel::OnUpdateItem() {
    // Ended even when the new item is empty, so a replaced flag no longer causes redraws.
    _changes.End();
    if (const auto flag = audioMute()) _changes = flag->changed.Subscribe(*this, [this] { MarkAsChanged(); });
}

void AudioMuteModel::Describe(engine::TypeBuilder<AudioMuteModel>& type) {
    type.Base<binding::ItemModel>()
        .Property("audioMute", &AudioMuteModel::audioMute)
        .Property("isMute", &AudioMuteModel::isMute)
        .Method("Mute", &AudioMuteModel::Mute)
        .Method("Unmute", &AudioMuteModel::Unmute)
        .Method("SwithMute", &AudioMuteModel::SwithMute);
}

}  // namespace mv8k::forms
