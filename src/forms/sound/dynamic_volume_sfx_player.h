#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "uikit/sound/sfx_scheme.h"

namespace mv8k::forms {

// An effects player for sounds whose volume and pitch change while they play (engine noise, loops): one
// audio source per scheme layer, children named "Layer_<n>". A trigger already playing is retuned, not
// restarted.
class DynamicVolumeSfxPlayer : public engine::SceneBehaviour {
public:
    float spatialBlend = 0;
    bool loop = false;
    bool dontRandomizeClip = false;  // a source that has a clip keeps it

    const std::shared_ptr<uikit::ISfxScheme>& scheme() const { return _scheme; }
    void SetScheme(std::shared_ptr<uikit::ISfxScheme> scheme);
    // Volume is the trigger's volume times `volume`. A missing trigger or one without clips plays nothing.
    void SetTrigger(const std::string& triggerName, float volume, float pitch);
    // The trigger's layer source's volume; 0 for a missing trigger or without a scheme.
    float GetVolume(const std::string& triggerName) const;
    void SetMute(bool mute);
    const std::vector<engine::Handle<engine::AudioSource>>& layers() const { return _layers; }

    static void Describe(engine::TypeBuilder<DynamicVolumeSfxPlayer>& type);

protected:
    void OnEnabled() override { RebuildLayers(); }

private:
    void RebuildLayers();
    void PlayClip(engine::AudioSource& source, const engine::Handle<engine::AudioClip>& clip, float volume,
                  float pitch) const;
    engine::AudioSource* Layer(int index) const;

    std::shared_ptr<uikit::ISfxScheme> _scheme;
    std::vector<engine::Handle<engine::AudioSource>> _layers;
    bool _mute = false;
};

// Mutes the dynamic-volume player on its object while the sound-effect mute is set; muted sources keep
// playing silently, so loops stay in step.
class DynamicVolumePlayerMute : public engine::SceneBehaviour {
public:
    static void Describe(engine::TypeBuilder<DynamicVolumePlayerMute>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override { _changes = {}; }

private:
    void Refresh();

    engine::Handle<DynamicVolumeSfxPlayer> _sfxPlayer;
    engine::Subscription _changes;
};

}  // namespace mv8k::forms
