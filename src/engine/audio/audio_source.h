#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;
class AudioClip;

// Plays a clip at its object's place. Volume, pitch, mute and the spatial blend take effect while it plays.
// Without a sound device it keeps time as if it sounded, so the game behaves the same.
class AudioSource : public SceneBehaviour {
public:
    const Handle<AudioClip>& clip() const { return _clip; }
    // A new clip stops the one playing.
    void SetClip(Handle<AudioClip> clip);

    // 0..1; values beyond are clamped, so reading back gives the clamped value.
    float volume() const { return _volume; }
    void SetVolume(float volume);
    // Playback speed: 2 plays an octave higher and twice as fast. Clamped to 0..3.
    float pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool loop() const { return _loop; }
    void SetLoop(bool loop);
    // Silences the source and leaves it playing, so that it stays in step.
    bool mute() const { return _mute; }
    void SetMute(bool mute);
    // 0: plain two-channel sound; 1: placed in the world, panned and fading with distance from the listener.
    float spatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend);
    // Distances (m) of the fall-off in the world: full volume within minDistance, no more fall beyond max.
    float minDistance = 1;
    float maxDistance = 500;

    // From the start, or on from where a pause left it.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // The clip once over whatever plays, at volume x `volumeScale`; Stop ends it too.
    void PlayOneShot(Handle<AudioClip> clip, float volumeScale = 1);

    // Playing and not paused.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;
    void SetTime(float seconds);

    static void Describe(TypeBuilder<AudioSource>& type);

protected:
    void OnAttached() override;
    void OnDisabled() override;
    void OnDestroyObject() override;

private:
    friend class AudioSystem;

    Handle<AudioClip> _clip;
    float _volume = 1, _pitch = 1, _spatialBlend = 0;
    bool _loop = false, _mute = false;

    // Playback without a device, moved on by the audio system's update.
    bool _playing = false, _paused = false;
    double _time = 0;
    // The device's voice, valid while its generation is the system's.
    uint32_t _voice = 0;
    uint64_t _voiceGeneration = 0;
    // What the voice was last given, so that a setting that did not change is not sent again.
    struct VoiceSettings {
        bool known = false;  // false for a fresh voice: everything is sent
        float gain = 0, pitch = 0, minDistance = 0, maxDistance = 0;
        bool loop = false;
        glm::vec3 position{0};
    } _sent;
};

}  // namespace mv8k::engine
