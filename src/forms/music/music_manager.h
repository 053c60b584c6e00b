#pragma once

#include <memory>

#include "app/components/app_component.h"
#include "app/loop/updatable.h"
#include "binding/core/item_model.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "uikit/sound/audio_mute.h"

namespace mv8k::engine {
class SceneObject;
}

namespace mv8k::app {
class EngineLoopManager;
}

namespace mv8k::forms {

// Plays one looping track at a time; a change cross-fades: the new track fades in while every older one
// fades out and is destroyed. The first fade-in of a run takes 4 s, later ones 0.5 s; fades run on scaled
// time, so they pause with the game. The mute flag is kept under "musicEnabled" (1 muted).
class MusicManager : public app::AppComponent, public app::IUpdatable {
public:
    static constexpr const char* MuteKey = "musicEnabled";
    static constexpr float MaxVolume = 1.0f;
    static constexpr float FadeRate = 2.0f;               // volume per second
    static constexpr float FirstFadeMultiplier = 0.125f;  // of the rate, until the first fade-in ends

    MusicManager();

    void PlayMusic(const engine::Handle<engine::AudioClip>& clip);
    void StopMusic();
    uikit::AudioMute& mute() { return *_mute; }
    const std::shared_ptr<uikit::AudioMute>& sharedMute() const { return _mute; }
    engine::AudioSource* currentAudioSource() const { return _currentAudioSource.TryGet(); }
    engine::SceneObject* audioObject() const { return _audioObject.TryGet(); }

    void Update() override;

    static void Describe(engine::TypeBuilder<MusicManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    void ApplyMute();

    std::shared_ptr<uikit::AudioMute> _mute;
    engine::Handle<engine::SceneObject> _audioObject;
    engine::Handle<engine::AudioSource> _currentAudioSource;
    bool _needUpdate = false;
    std::weak_ptr<app::EngineLoopManager> _loopManager;
    float _fadeInMultiplier = FirstFadeMultiplier;
    engine::Subscription _muteSubscription;
};

// The music manager and its mute for bindings.
class MusicManagerModel : public binding::ItemModel {
public:
    std::shared_ptr<MusicManager> music() const { return GetItem<MusicManager>(); }
    std::shared_ptr<uikit::AudioMute> mute() const;

    static void Describe(engine::TypeBuilder<MusicManagerModel>& type);
};

// A mute flag for bindings: redraws on its changes; a settings switch calls SwithMute.
class AudioMuteModel : public binding::ItemModel {
public:
    std::shared_ptr<uikit::AudioMute> audioMute() const { return GetItem<uikit::AudioMute>(); }
    bool isMute() const;
    void Mute();
    void Unmute();
    void SwithMute();

    static void Describe(engine::TypeBuilder<AudioMuteModel>& type);

protected:
    void OnUpdateItem() override;
    void OnClear() override { _changes.End(); }

private:
    engine::Subscription _changes;
};

}  // namespace mv8k::forms
