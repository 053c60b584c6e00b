#include "engine/audio/audio_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <unordered_map>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace mv8k::engine {

// A streamed clip on a voice: the pieces of it queued there, read from its file as the voice plays them.
struct AudioSystem::Stream {
    ALuint voice = 0;
    int32_t clip = 0;  // the clip's instance id and version, as the reader opened them
    uint64_t version = 0;
    AudioStream reader;
    ALenum format = AL_FORMAT_MONO16;
    int frequency = 0;

    // A piece queued on the voice: its buffer, its frames, and whether the clip's start follows its end in it.
    struct Piece {
        ALuint buffer = 0;
        int frames = 0;
        bool wraps = false;
    };
    std::array<ALuint, StreamPieces> buffers{};
    std::array<Piece, StreamPieces> queue{};  // oldest first from `head`, `queued` of them
    int head = 0, queued = 0;
    std::array<ALuint, StreamPieces> spare{};  // the buffers not queued, `spares` of them
    int spares = 0;
    int64_t queueStart = 0;  // the clip's frame at the start of the oldest piece queued
    double heldAt = 0;       // where in the clip a held stream goes on (frames, with the fraction of one)

    bool playing = false;  // started, and neither stopped nor played to its end
    bool held = false;     // paused at a place sought meanwhile: the voice waits, not started, on its new queue
    bool loop = false;     // the reader goes on from the clip's start at its end
    bool ended = false;    // the reader is at the end and does not loop: what is queued is the last
    bool restart = false;  // looping again after it ended: the next piece starts at the clip's start

    ~Stream() { alDeleteBuffers(StreamPieces, buffers.data()); }
    bool Wraps() const {
        for (int i = 0; i < queued; ++i)
            if (queue[static_cast<std::size_t>((head + i) % StreamPieces)].wraps) return true;
        return false;
    }
};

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
    std::unordered_map<ALuint, std::unique_ptr<Stream>> streams;  // by voice

    ~Device() {
        for (auto& shot : oneShots) alDeleteSources(1, &shot.voice);
        for (ALuint voice : voices) {
            alSourceStop(voice);
            alDeleteSources(1, &voice);
        }
        streams.clear();  // their buffers, now that no voice holds them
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
    const ALuint voice = source._voice;
    auto found = _device->streams.find(voice);
    // The voice is given every setting again when it goes from a clip whole to a stream or back: a stream's voice
    // does not loop itself.
    if ((found != _device->streams.end()) != clip->streamed()) source._sent.known = false;
    if (!clip->streamed()) {
        if (found != _device->streams.end()) EndStream(voice);
        const ALuint buffer = BufferOf(*clip);
        alSourceStop(voice);
        alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
        Apply(source);
        alSourcef(voice, AL_SEC_OFFSET, static_cast<float>(source._time));
        alSourcePlay(voice);
        return;
    }
    if (found == _device->streams.end()) {
        auto stream = std::make_unique<Stream>();
        alGenBuffers(StreamPieces, stream->buffers.data());
        if (alGetError() != AL_NO_ERROR) return;
        stream->voice = voice;
        found = _device->streams.emplace(voice, std::move(stream)).first;
    }
    Stream& stream = *found->second;
    if (stream.clip != clip->instanceId() || stream.version != clip->version() || !stream.reader.isOpen()) {
        stream.clip = clip->instanceId();
        stream.version = clip->version();
        stream.format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        stream.frequency = clip->frequency();
        stream.reader.Open(*clip, std::max(clip->frequency() / StreamPiecesPerSecond, 1));
    }
    alSourceStop(voice);
    stream.playing = false;
    Apply(source);
    const double frame = static_cast<double>(static_cast<float>(source._time)) * stream.frequency;
    Prime(stream, source, frame);
    // As a voice started at a place in a clip whole: the part of a frame too, and it fades in from there.
    alSourcef(voice, AL_SAMPLE_OFFSET, static_cast<float>(frame - std::floor(frame)));
    alSourcePlay(voice);
    stream.playing = true;
}

AudioSystem::Stream* AudioSystem::StreamOf(const AudioSource& source) const {
    if (!HasVoice(source)) return nullptr;
    auto found = _device->streams.find(source._voice);
    return found == _device->streams.end() ? nullptr : found->second.get();
}

void AudioSystem::Prime(Stream& stream, const AudioSource& source, double frame) {
    const ALuint voice = stream.voice;
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, 0);
    stream.head = stream.queued = 0;
    stream.spares = StreamPieces;
    stream.spare = stream.buffers;
    stream.playing = stream.held = stream.restart = false;
    stream.loop = source._loop;
    const int64_t whole = static_cast<int64_t>(std::floor(std::max(frame, 0.0)));
    stream.ended = !stream.reader.Seek(whole);
    stream.queueStart = stream.reader.position();
    stream.heldAt = static_cast<double>(stream.queueStart) + (frame - static_cast<double>(whole));
    Refill(stream);
    // Left waiting, so that none of its pieces counts as played.
    alSourceRewind(voice);
}

void AudioSystem::Refill(Stream& stream) {
    const ALuint voice = stream.voice;
    // The state first: a voice that stops after it is read has its last pieces taken back on the next frame.
    ALint state = 0, played = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    if (state != AL_INITIAL) alGetSourcei(voice, AL_BUFFERS_PROCESSED, &played);
    // As many pieces are read as were played, and one more while the queue is short of full: a stream that starts
    // reads a second of its clip at once, and the rest comes a piece a frame.
    const int wanted = static_cast<int>(played) + 1;
    for (int taken = 0; taken < played && stream.queued > 0; ++taken) {
        const Stream::Piece& piece = stream.queue[static_cast<std::size_t>(stream.head)];
        ALuint buffer = 0;
        alSourceUnqueueBuffers(voice, 1, &buffer);
        const int64_t frames = stream.reader.frames();
        stream.queueStart = frames > 0 ? (stream.queueStart + piece.frames) % frames : 0;
        stream.head = (stream.head + 1) % StreamPieces;
        --stream.queued;
        stream.spare[static_cast<std::size_t>(stream.spares++)] = buffer;
    }
    for (int read = 0; (read < wanted || stream.queued < StreamPiecesAtStart) && stream.spares > 0 && !stream.ended;
         ++read) {
        bool wraps = false;
        if (stream.restart) {
            stream.restart = false;
            wraps = true;
            if (!stream.reader.Seek(0)) stream.ended = true;
        }
        bool wrapped = false;
        const int frames = stream.ended ? 0 : stream.reader.Read(stream.loop, wrapped);
        // Fewer than a piece only at the end (or when the file fails): what is queued then is the last.
        if (frames < std::max(stream.frequency / StreamPiecesPerSecond, 1)) stream.ended = true;
        if (frames <= 0) break;
        const ALuint buffer = stream.spare[static_cast<std::size_t>(--stream.spares)];
        const auto samples = stream.reader.samples();
        alBufferData(buffer, stream.format, samples.data(),
                     static_cast<ALsizei>(static_cast<std::size_t>(frames) * sizeof(int16_t) *
                                          static_cast<std::size_t>(stream.reader.channels())),
                     stream.frequency);
        alSourceQueueBuffers(voice, 1, &buffer);
        stream.queue[static_cast<std::size_t>((stream.head + stream.queued) % StreamPieces)] = {buffer, frames,
                                                                                                wraps || wrapped};
        ++stream.queued;
    }
    if (state != AL_STOPPED || !stream.playing || stream.held) return;
    if (stream.queued > 0)
        alSourcePlay(voice);  // it ran dry, on a frame that took too long: on from where its queue stands
    else
        stream.playing = false;  // played to its end
}

void AudioSystem::LoopStream(Stream& stream, AudioSource& source, bool loop) {
    const bool was = stream.loop;
    stream.loop = loop;
    if (!stream.playing || was == loop) return;
    if (loop) {
        // Its last piece is queued: the next one starts from the clip's start, as a voice that loops does.
        if (stream.ended && stream.reader.isOpen()) {
            stream.ended = false;
            stream.restart = true;
        }
        return;
    }
    // What is queued of a later pass goes: the stream goes on from where it sounds, to the clip's end.
    if (!stream.Wraps()) return;
    const bool paused = VoicePaused(source);
    const double at = StreamFrame(stream);
    Prime(stream, source, at);
    Resume(stream, paused);
}

void AudioSystem::Resume(Stream& stream, bool paused) {
    stream.playing = true;
    if (paused)
        stream.held = true;
    else
        alSourcePlay(stream.voice);
}

double AudioSystem::StreamFrame(const Stream& stream) const {
    if (stream.held) return stream.heldAt;
    ALint state = 0;
    alGetSourcei(stream.voice, AL_SOURCE_STATE, &state);
    double frame = static_cast<double>(stream.queueStart);
    if (state == AL_STOPPED) {
        // Dry: all of its queue has sounded.
        for (int i = 0; i < stream.queued; ++i)
            frame += stream.queue[static_cast<std::size_t>((stream.head + i) % StreamPieces)].frames;
    } else {
        ALfloat offset = 0;
        alGetSourcef(stream.voice, AL_SAMPLE_OFFSET, &offset);
        frame += offset;
    }
    const auto frames = static_cast<double>(stream.reader.frames());
    return frames > 0 ? std::fmod(frame, frames) : 0;
}

void AudioSystem::EndStream(uint32_t voice) {
    auto found = _device->streams.find(voice);
    if (found == _device->streams.end()) return;
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, 0);
    _device->streams.erase(found);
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
    if (!sent.known || sent.loop != wanted.loop) {
        Stream* stream = StreamOf(source);
        alSourcei(voice, AL_LOOPING, wanted.loop && !stream ? AL_TRUE : AL_FALSE);
        if (stream) LoopStream(*stream, source, wanted.loop);
    }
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
    EndStream(source._voice);
    alSourceStop(source._voice);
    alDeleteSources(1, &source._voice);
    std::erase(_device->voices, source._voice);
    source._voice = 0;
}

void AudioSystem::ReleaseClip(AudioClip& clip) {
    if (!_device) return;
    // Its streams end: their voices stop, as those that play it whole do.
    std::vector<ALuint> streamed;
    for (const auto& [voice, stream] : _device->streams)
        if (stream->clip == clip.instanceId()) streamed.push_back(voice);
    for (ALuint voice : streamed) EndStream(voice);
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
    if (state == AL_PLAYING) return true;
    // A stream that ran dry plays on once the frame's sound pass has queued more of it.
    const Stream* stream = StreamOf(source);
    return stream && state == AL_STOPPED && stream->playing && !stream->held && !stream->ended;
}

bool AudioSystem::VoicePaused(const AudioSource& source) const {
    if (!HasVoice(source)) return false;
    if (const Stream* stream = StreamOf(source); stream && stream->held) return true;
    ALint state = 0;
    alGetSourcei(source._voice, AL_SOURCE_STATE, &state);
    return state == AL_PAUSED;
}

float AudioSystem::VoiceTime(const AudioSource& source) const {
    if (!HasVoice(source)) return 0;
    if (const Stream* stream = StreamOf(source)) {
        if (!stream->held && !VoicePlaying(source) && !VoicePaused(source)) return 0;
        return stream->frequency > 0 ? static_cast<float>(StreamFrame(*stream) / stream->frequency) : 0;
    }
    ALfloat seconds = 0;
    alGetSourcef(source._voice, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioSystem::PauseVoice(AudioSource& source, bool paused) {
    if (!HasVoice(source)) return;
    if (Stream* stream = StreamOf(source)) {
        ALint state = 0;
        alGetSourcei(source._voice, AL_SOURCE_STATE, &state);
        if (paused && state == AL_PLAYING) {
            alSourcePause(source._voice);
        } else if (paused && VoicePlaying(source)) {
            // Dry: its queue is filled again from where it stopped, and it waits there.
            stream->held = true;
            Refill(*stream);
            alSourceRewind(source._voice);  // waiting, so that its new pieces do not count as played
            stream->heldAt = static_cast<double>(stream->queueStart);
        } else if (!paused && stream->held) {
            stream->held = false;
            if (stream->queued > 0) alSourcePlay(source._voice);
        } else if (!paused && state == AL_PAUSED) {
            alSourcePlay(source._voice);
        }
        return;
    }
    if (paused)
        alSourcePause(source._voice);
    else if (VoicePaused(source))
        alSourcePlay(source._voice);
}

void AudioSystem::StopVoice(AudioSource& source) {
    if (!HasVoice(source)) return;
    alSourceStop(source._voice);
    if (Stream* stream = StreamOf(source)) stream->playing = stream->held = false;
}

void AudioSystem::SeekVoice(AudioSource& source, float seconds) {
    if (!HasVoice(source)) return;
    Stream* stream = StreamOf(source);
    if (!stream) {
        alSourcef(source._voice, AL_SEC_OFFSET, seconds);
        return;
    }
    // A stream is sought by reading the clip from there: playing or paused, it goes on as it was.
    if (!VoicePlaying(source) && !VoicePaused(source)) return;
    const bool paused = VoicePaused(source);
    Prime(*stream, source, static_cast<double>(seconds) * stream->frequency);
    Resume(*stream, paused);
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
    // Streams are read on this thread, as the rest of the sound is driven: from storage of their own, a piece of
    // a quarter of a second in a frame now and then.
    for (auto& [voice, stream] : _device->streams)
        if (stream->playing) Refill(*stream);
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
