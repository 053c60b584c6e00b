#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace mv8k::engine {

struct AudioSystem::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    int frequency = 0;
    LPALCRENDERSAMPLESSOFT render = nullptr;

    struct Buffer {
        ALuint id = 0;
        uint64_t version = 0;
    };
    std::unordered_map<int32_t, Buffer> buffers;  // by the clip's instance id

    struct OneShot {
        ALuint voice = 0;
        Handle<AudioSource> owner;
        float volumeScale = 1;
    };
    std::vector<OneShot> oneShots;
    std::vector<ALuint> voices;

    ~Device() {
        for (auto& shot : oneShots) alDeleteSources(1, &shot.voice);
        for (ALuint voice : voices) {
            alSourceStop(voice);
            alDeleteSources(1, &voice);
        }
        for (auto& [id, buffer] : buffers) alDeleteBuffers(1, &buffer.id);
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

namespace {

// While a device is looked for, the libraries beneath the sound library keep their complaints to themselves: a
// machine without a sound card would get ten lines of them, where the game says once that it runs silent. The
// sound library's own log is off unless the caller chose its level.
class QuietSoundLibraries {
public:
    QuietSoundLibraries() {
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        _alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (_alsa) _setHandler = reinterpret_cast<SetHandler>(dlsym(_alsa, "snd_lib_error_set_handler"));
        if (_setHandler) _setHandler(&Silent);
    }
    ~QuietSoundLibraries() {
        if (_setHandler) _setHandler(nullptr);  // the library's own handler again
        if (_alsa) dlclose(_alsa);
    }
    QuietSoundLibraries(const QuietSoundLibraries&) = delete;
    QuietSoundLibraries& operator=(const QuietSoundLibraries&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    static void Silent(const char*, int, const char*, int, const char*, ...) {}
    void* _alsa = nullptr;
    SetHandler _setHandler = nullptr;
};

// Voices of a device closed before stay invalid in every later one, across resets too.
uint64_t NextGeneration() {
    static uint64_t generation = 0;
    return ++generation;
}

// The engine is left-handed with +z ahead; the device is right-handed with -z ahead.
glm::vec3 ToDevice(glm::vec3 position) {
    return {position.x, position.y, -position.z};
}

}  // namespace

AudioSystem::AudioSystem() : _generation(NextGeneration()) {}

AudioSystem::~AudioSystem() {
    Close();
}

bool AudioSystem::Open(const std::string& deviceName) {
    Close();
    auto device = std::make_unique<Device>();
    {
        const QuietSoundLibraries quiet;
        device->device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    }
    // No effects are used, so each voice needs no sends to them (the library gives each of its 256 voices two).
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    if (device->device) device->context = alcCreateContext(device->device, attributes);
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        if (!_warned)
            Log::Warning("No sound device{0}; the game runs silent",
                         deviceName.empty() ? std::string() : " \"" + deviceName + "\"");
        _warned = true;
        return false;
    }
    ALCint frequency = 0;
    alcGetIntegerv(device->device, ALC_FREQUENCY, 1, &frequency);
    device->frequency = frequency;
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    _device = std::move(device);
    return true;
}

bool AudioSystem::OpenLoopback(int frequency) {
    Close();
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !render) {
        Log::Warning("The sound library cannot mix into memory");
        return false;
    }
    auto device = std::make_unique<Device>();
    device->device = open(nullptr);
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 frequency,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 ALC_MAX_AUXILIARY_SENDS,
                                 0,
                                 0};
    if (device->device) device->context = alcCreateContext(device->device, attributes);
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        Log::Warning("The sound library cannot mix into memory");
        return false;
    }
    device->loopback = true;
    device->frequency = frequency;
    device->render = render;
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    _device = std::move(device);
    return true;
}

void AudioSystem::Close() {
    if (!_device) return;
    // Sources keep their place in silent playback.
    for (auto& handle : _sources)
        if (auto* source = handle.TryGet(); source && HasVoice(*source)) {
            source->_time = VoiceTime(*source);
            source->_playing = VoicePlaying(*source) || VoicePaused(*source);
            source->_voice = 0;
        }
    _device.reset();
    _generation = NextGeneration();
}

bool AudioSystem::isOpen() const {
    return _device != nullptr;
}
bool AudioSystem::isLoopback() const {
    return _device && _device->loopback;
}
int AudioSystem::frequency() const {
    return _device ? _device->frequency : 0;
}

std::vector<float> AudioSystem::Render(int frames) {
    std::vector<float> mix(static_cast<std::size_t>(std::max(frames, 0)) * 2, 0.0f);
    if (isLoopback() && frames > 0) _device->render(_device->device, mix.data(), frames);
    return mix;
}

void AudioSystem::Add(AudioSource& source) {
    std::erase_if(_sources, [](const auto& handle) { return !handle.isAlive(); });
    _sources.emplace_back(&source);
}

void AudioSystem::Add(AudioListener& listener) {
    std::erase_if(_listeners, [](const auto& handle) { return !handle.isAlive(); });
    _listeners.emplace_back(&listener);
}

AudioListener* AudioSystem::Listener() {
    for (auto& handle : _listeners)
        if (auto* listener = handle.TryGet(); listener && !listener->isDestroying() && listener->isActiveAndEnabled())
            return listener;
    return nullptr;
}

bool AudioSystem::HasVoice(const AudioSource& source) const {
    return _device && source._voice != 0 && source._voiceGeneration == _generation;
}

void AudioSystem::Start(AudioSource& source) {
    AudioClip* clip = source._clip.TryGet();
    if (!_device || !clip) return;
    if (!HasVoice(source)) {
        ALuint voice = 0;
        alGenSources(1, &voice);
        if (alGetError() != AL_NO_ERROR) return;
        source._voice = voice;
        source._voiceGeneration = _generation;
        source._sent.known = false;
        _device->voices.push_back(voice);
    }
    const ALuint buffer = BufferOf(*clip);
    alSourceStop(source._voice);
    alSourcei(source._voice, AL_BUFFER, static_cast<ALint>(buffer));
    Apply(source);
    alSourcef(source._voice, AL_SEC_OFFSET, static_cast<float>(source._time));
    alSourcePlay(source._voice);
}

void AudioSystem::Apply(AudioSource& source) {
    if (!HasVoice(source)) return;
    ALuint voice = source._voice;
    AudioSource::VoiceSettings wanted;
    wanted.gain = source._mute ? 0.0f : source._volume;
    wanted.pitch = std::max(source._pitch, 1e-3f);
    wanted.loop = source._loop;
    wanted.minDistance = std::max(source.minDistance, 1e-3f);
    wanted.maxDistance = std::max(source.maxDistance, source.minDistance);
    wanted.position = DevicePosition(source);
    // Each call takes the library's lock, and sources are applied every frame and on every change.
    const AudioSource::VoiceSettings& sent = source._sent;
    if (!sent.known) alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
    if (!sent.known || sent.gain != wanted.gain) alSourcef(voice, AL_GAIN, wanted.gain);
    if (!sent.known || sent.pitch != wanted.pitch) alSourcef(voice, AL_PITCH, wanted.pitch);
    if (!sent.known || sent.loop != wanted.loop) alSourcei(voice, AL_LOOPING, wanted.loop ? AL_TRUE : AL_FALSE);
    if (!sent.known || sent.minDistance != wanted.minDistance)
        alSourcef(voice, AL_REFERENCE_DISTANCE, wanted.minDistance);
    if (!sent.known || sent.maxDistance != wanted.maxDistance) alSourcef(voice, AL_MAX_DISTANCE, wanted.maxDistance);
    if (!sent.known || sent.position != wanted.position)
        alSource3f(voice, AL_POSITION, wanted.position.x, wanted.position.y, wanted.position.z);
    wanted.known = true;
    source._sent = wanted;
}

void AudioSystem::Release(AudioSource& source) {
    if (!HasVoice(source)) return;
    alSourceStop(source._voice);
    alDeleteSources(1, &source._voice);
    std::erase(_device->voices, source._voice);
    source._voice = 0;
}

void AudioSystem::ReleaseClip(AudioClip& clip) {
    if (!_device) return;
    auto found = _device->buffers.find(clip.instanceId());
    if (found == _device->buffers.end()) return;
    DeleteBuffer(found->second.id);
    _device->buffers.erase(found);
}

ALuint AudioSystem::BufferOf(AudioClip& clip) {
    auto& buffer = _device->buffers[clip.instanceId()];
    if (buffer.id != 0 && buffer.version == clip.version()) return buffer.id;
    // A buffer that voices hold takes no new samples: changed ones go into a new buffer.
    if (buffer.id != 0) DeleteBuffer(buffer.id);
    alGenBuffers(1, &buffer.id);
    const auto data = clip.data();
    alBufferData(buffer.id, clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
                 static_cast<ALsizei>(data.size_bytes()), clip.frequency());
    clip.SamplesCopied();
    buffer.version = clip.version();
    return buffer.id;
}

void AudioSystem::DeleteBuffer(ALuint buffer) {
    // The voices that play it stop first, else the device keeps it; one-shots on it end.
    auto detach = [buffer](ALuint voice) {
        ALint bound = 0;
        alGetSourcei(voice, AL_BUFFER, &bound);
        if (static_cast<ALuint>(bound) != buffer) return false;
        alSourceStop(voice);
        alSourcei(voice, AL_BUFFER, 0);
        return true;
    };
    for (ALuint voice : _device->voices) detach(voice);
    std::erase_if(_device->oneShots, [&](auto& shot) {
        if (!detach(shot.voice)) return false;
        alDeleteSources(1, &shot.voice);
        return true;
    });
    alDeleteBuffers(1, &buffer);
}

void AudioSystem::PlayOneShot(AudioSource& source, AudioClip& clip, float volumeScale) {
    if (!_device) return;
    // The clip's buffer comes through a voice of its own that borrows the source's settings.
    ALuint voice = 0;
    alGenSources(1, &voice);
    if (alGetError() != AL_NO_ERROR) return;
    const ALuint buffer = BufferOf(clip);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
    _device->oneShots.push_back({voice, Handle<AudioSource>(&source), std::max(volumeScale, 0.0f)});
    PlaceShot(voice, source, std::max(volumeScale, 0.0f));
    alSourcePlay(voice);
}

bool AudioSystem::VoicePlaying(const AudioSource& source) const {
    if (!HasVoice(source)) return false;
    ALint state = 0;
    alGetSourcei(source._voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

bool AudioSystem::VoicePaused(const AudioSource& source) const {
    if (!HasVoice(source)) return false;
    ALint state = 0;
    alGetSourcei(source._voice, AL_SOURCE_STATE, &state);
    return state == AL_PAUSED;
}

float AudioSystem::VoiceTime(const AudioSource& source) const {
    if (!HasVoice(source)) return 0;
    ALfloat seconds = 0;
    alGetSourcef(source._voice, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioSystem::PauseVoice(AudioSource& source, bool paused) {
    if (!HasVoice(source)) return;
    if (paused)
        alSourcePause(source._voice);
    else if (VoicePaused(source))
        alSourcePlay(source._voice);
}

void AudioSystem::StopVoice(AudioSource& source) {
    if (HasVoice(source)) alSourceStop(source._voice);
}

void AudioSystem::SeekVoice(AudioSource& source, float seconds) {
    if (HasVoice(source)) alSourcef(source._voice, AL_SEC_OFFSET, seconds);
}

void AudioSystem::Advance(AudioSource& source, float deltaTime) {
    if (!source._playing || source._paused) return;
    AudioClip* clip = source._clip.TryGet();
    double length = clip ? clip->length() : 0;
    source._time += static_cast<double>(deltaTime) * source._pitch;
    if (length <= 0) {
        source._time = 0;
        if (!source._loop) source._playing = false;
    } else if (source._time >= length) {
        if (source._loop) {
            source._time = std::fmod(source._time, length);
        } else {
            source._time = 0;
            source._playing = false;
        }
    }
}

void AudioSystem::Update(float deltaTime) {
    std::erase_if(_sources, [](const auto& handle) { return !handle.isAlive(); });
    for (auto& handle : _sources) {
        AudioSource* source = handle.TryGet();
        if (!source || source->isDestroying()) continue;
        if (HasVoice(*source))
            Apply(*source);
        else
            Advance(*source, deltaTime);
    }
    if (!_device) return;
    std::erase_if(_device->oneShots, [&](Device::OneShot& shot) {
        ALint state = 0;
        alGetSourcei(shot.voice, AL_SOURCE_STATE, &state);
        AudioSource* owner = shot.owner.TryGet();
        if (state == AL_STOPPED || !owner) {
            alDeleteSources(1, &shot.voice);
            return true;
        }
        PlaceShot(shot.voice, *owner, shot.volumeScale);
        return false;
    });
}

void AudioSystem::PlaceShot(uint32_t voice, AudioSource& owner, float volumeScale) {
    const glm::vec3 placed = DevicePosition(owner);
    alSource3f(voice, AL_POSITION, placed.x, placed.y, placed.z);
    alSourcef(voice, AL_GAIN, owner.mute() ? 0.0f : owner.volume() * volumeScale);
    alSourcef(voice, AL_PITCH, std::max(owner.pitch(), 1e-3f));
}

glm::vec3 AudioSystem::DevicePosition(const AudioSource& source) {
    glm::vec3 position = source.transform().position();
    if (AudioListener* listener = Listener()) position = listener->transform().InverseTransformPoint(position);
    return ToDevice(position) * source.spatialBlend();
}

void AudioSystem::StopOneShots(AudioSource& source) {
    if (!_device) return;
    std::erase_if(_device->oneShots, [&](Device::OneShot& shot) {
        if (shot.owner.TryGet() != &source) return false;
        alSourceStop(shot.voice);
        alDeleteSources(1, &shot.voice);
        return true;
    });
}

}  // namespace mv8k::engine
