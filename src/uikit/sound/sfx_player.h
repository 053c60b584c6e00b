#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/components/app_component.h"
#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/scene/scene_behaviour.h"
#include "uikit/sound/audio_mute.h"
#include "uikit/sound/sfx_scheme.h"

namespace mv8k::uikit {

// Plays scheme triggers on one audio source per layer, each a child object "Layer_<n>".
class SfxPlayer : public engine::SceneBehaviour {
public:
    const std::shared_ptr<ISfxScheme>& scheme() const { return _scheme; }
    void SetScheme(std::shared_ptr<ISfxScheme> scheme);
    void SetTrigger(const std::string& trigger);

    const std::vector<engine::Handle<engine::AudioSource>>& layers() const { return _layers; }

    static void Describe(engine::TypeBuilder<SfxPlayer>& type);

protected:
    void OnEnabled() override { RebuildLayers(); }

private:
    void RebuildLayers();

    std::shared_ptr<ISfxScheme> _scheme;
    std::vector<engine::Handle<engine::AudioSource>> _layers;
};

// Owns the sound-effect mute, kept under "soundEnabled" (1 means muted).
class SoundManager : public app::AppComponent {
public:
    static constexpr const char* MuteKey = "soundEnabled";

    AudioMute& mute() { return *_mute; }

    static void Describe(engine::TypeBuilder<SoundManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    std::shared_ptr<AudioMute> _mute = std::make_shared<AudioMute>();
    engine::Subscription _muteSubscription;
};

// Keeps the player on its object disabled while the sound-effect mute is on; playing sounds run out.
class SfxPlayerMute : public engine::SceneBehaviour {
public:
    static void Describe(engine::TypeBuilder<SfxPlayerMute>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Refresh();

    engine::Handle<SfxPlayer> _sfxPlayer;
    engine::Subscription _changes;
};

}  // namespace mv8k::uikit
