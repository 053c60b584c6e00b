#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/handle.h"
#include "engine/core/process_wide.h"

namespace mv8k::engine {

class AudioClip;
class AudioListener;
class AudioSource;

// The sound device and the mix. Open it once at start-up; without a device the game runs silent, with one
// warning. Update once a frame (after the late update) so that sources follow their transforms.
// Reset closes the device and forgets all state, the warning given included.
class AudioSystem : public ProcessWide<AudioSystem> {
public:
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

    // Each source that plays a streamed clip queues up to this many pieces of it on its voice, each a quarter of
    // a second long, four of them as it starts: a frame may take a second before the voice runs dry.
    static constexpr int StreamPieces = 6;
    static constexpr int StreamPiecesPerSecond = 4;
    static constexpr int StreamPiecesAtStart = 4;

private:
    struct Device;
    struct Stream;

    void Advance(AudioSource& source, float deltaTime);
    void PlaceShot(uint32_t voice, AudioSource& owner, float volumeScale);
    // The device's buffer of the clip's samples as they are now.
    uint32_t BufferOf(AudioClip& clip);
    void DeleteBuffer(uint32_t buffer);
    // The source's stream, or null when its voice plays a clip whole.
    Stream* StreamOf(const AudioSource& source) const;
    // The voice's queue emptied and filled again from `frame` of the clip on; the voice left waiting to start.
    void Prime(Stream& stream, const AudioSource& source, double frame);
    // The pieces that the voice has played are read again, further on, and queued behind the others; a voice
    // that ran dry plays on and one that played its last stops being the stream's.
    void Refill(Stream& stream);
    // The source's loop changed while its stream plays.
    void LoopStream(Stream& stream, AudioSource& source, bool loop);
    // After Prime: playing again, or held where it was sought while paused.
    void Resume(Stream& stream, bool paused);
    // Where in the clip the stream sounds, in frames.
    double StreamFrame(const Stream& stream) const;
    // The voice stops and lets go of the stream's pieces.
    void EndStream(uint32_t voice);
    // Where the device hears the source: relative to the listener, pulled to it as the blend falls.
    glm::vec3 DevicePosition(const AudioSource& source);
    AudioListener* Listener();

    std::unique_ptr<Device> _device;
    std::vector<Handle<AudioSource>> _sources;
    std::vector<Handle<AudioListener>> _listeners;
    uint64_t _generation = 0;
    bool _warned = false;
};

}  // namespace mv8k::engine
