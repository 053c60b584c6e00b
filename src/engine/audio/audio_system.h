#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace mv8k::engine {

class AudioClip;
class AudioListener;
class AudioSource;

// The sound device and the mix. Open it once at start-up; without a device the game runs silent, with one
// warning. Update once a frame (after the late update) so that sources follow their transforms.
class AudioSystem {
public:
    static AudioSystem& Instance();
    // Closes the device and forgets all state, the warning given included.
    static void Reset();
    AudioSystem();
    ~AudioSystem();

    // The default output device, or the one named. False when it cannot be opened: sound is then silent.
    bool Open(const std::string& deviceName = {});
    // A device that mixes into memory instead of a sound card, `frequency` frames a second in stereo; Render
    // reads the mix.
    bool OpenLoopback(int frequency = 48000);
    void Close();
    bool isOpen() const;
    bool isLoopback() const;
    int frequency() const;

    // The next `frames` frames of a loopback device, left and right interleaved; zeros on any other.
    std::vector<float> Render(int frames);

    // Unscaled seconds of this frame: moves silent playback on and places the sources for the listener.
    void Update(float deltaTime);

    void Add(AudioSource& source);
    void Add(AudioListener& listener);
    // For sources and clips: the device's side of them.
    void Start(AudioSource& source);
    void Apply(AudioSource& source);
    void Release(AudioSource& source);
    void ReleaseClip(AudioClip& clip);
    void PlayOneShot(AudioSource& source, AudioClip& clip, float volumeScale);
    void StopOneShots(AudioSource& source);
    // Whether the device still plays the source's voice, and where; false without a voice.
    bool VoicePlaying(const AudioSource& source) const;
    bool VoicePaused(const AudioSource& source) const;
    float VoiceTime(const AudioSource& source) const;
    bool HasVoice(const AudioSource& source) const;
    void PauseVoice(AudioSource& source, bool paused);
    void StopVoice(AudioSource& source);
    void SeekVoice(AudioSource& source, float seconds);

private:
    struct Device;

    void Advance(AudioSource& source, float deltaTime);
    void PlaceShot(uint32_t voice, AudioSource& owner, float volumeScale);
    AudioListener* Listener();

    std::unique_ptr<Device> _device;
    std::vector<Handle<AudioSource>> _sources;
    std::vector<Handle<AudioListener>> _listeners;
    uint64_t _generation = 0;
    bool _warned = false;
};

}  // namespace mv8k::engine
