/*
 * Loads sounds through libsndfile and turns them into interleaved 16-bit samples, either whole or
 * a block at a time. Load reads only the format and length; the first call of data() decodes the
 * samples, and SamplesCopied frees them and arms the same decode again. AudioStream instead keeps
 * the clip's file open and converts one block per Read. Both ways go through ToPcm, so they sound
 * alike, and both report a broken file through Unreadable, which silences the clip itself.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <sndfile.h>

#include "engine/audio/audio_stream.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"

namespace mv8k::engine {

namespace {

int16_t PcmOf(float sample) {
    if (std::isnan(sample)) return 0;
    // Rounded half away from zero, as lround does but without its call: in double the half adds exactly.
    const double scaled = std::clamp(sample, -1.0f, 1.0f) * 32767.0f;
    return static_cast<int16_t>(scaled + std::copysign(0.5, scaled));
}

}  // namespace

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Base<EngineObject>()
        .Property("length", &AudioClip::length)
        .Property("channels", &AudioClip::channels)
        .Property("frequency", &AudioClip::frequency)
        .Property("samples", &AudioClip::samples);
}

// Turns false once Unreadable has set the frame count to 0, since the length is then 0 too.
bool AudioClip::streamed() const {
    return !_file.empty() && length() >= StreamedLength;
}

// Divided in double, because a float cannot hold every frame count above 16,777,216. 220,500
// frames at 44,100 Hz give 5 seconds, just enough to be streamed.
float AudioClip::length() const {
    return _frequency > 0 ? static_cast<float>(static_cast<double>(samples()) / _frequency) : 0;
}

// May open and decode the file, although const. The span points into the clip's own buffer, so it
// must not be used after Load, SetSamples or SamplesCopied.
std::span<const int16_t> AudioClip::data() const {
    if (!_unread.empty()) Decode();
    return _data;
}

// Drops the old sound before opening the new one, so a failed load leaves no samples behind; the
// version grows even then.
bool AudioClip::Load(const std::filesystem::path& file) {
    if (name().empty()) SetName(file.stem().string());
    _data.clear();
    _unread.clear();
    _file.clear();
    _frames = 0;
    ++_version;
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
    if (!sound) {
        Log::Error(LogContext{this}, "Cannot read sound \"{0}\": {1}", file.string(),
                   std::string(sf_strerror(nullptr)));
        return false;
    }
    const bool usable = info.channels > 0 && info.samplerate > 0 && info.frames >= 0;
    // Copied while the file is open, as the handle cannot be asked after sf_close.
    const std::string reason = sf_strerror(sound);
    sf_close(sound);
    if (!usable) {
        Log::Error(LogContext{this}, "Cannot read sound \"{0}\": {1}", file.string(), reason);
        return false;
    }
    _channels = std::clamp(info.channels, 1, 2);
    _frequency = info.samplerate;
    _frames = info.frames;
    // Setting _unread is what puts the decode off until data(); _file stays set for later rereads
    // and for streaming.
    _unread = _file = file;
    return true;
}

void AudioClip::SamplesCopied() const {
    // Nothing to free when the samples were given and no file could bring them back, when they are
    // still unread, or when there are none.
    if (_file.empty() || !_unread.empty() || _data.empty()) return;
    // Swapping with an empty vector releases the memory, which clear() would keep. The frame count
    // and version stay, so the clip still knows its length and does not look changed.
    std::vector<int16_t>().swap(_data);
    _unread = _file;
}

void AudioClip::Decode() const {
    // Emptied before the attempt, so one request leads to one decode, whether it works or not.
    const std::filesystem::path file = std::exchange(_unread, {});
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
    std::vector<float> samples;
    sf_count_t frames = -1;
    // With a null handle this gives the reason that the open failed.
    std::string reason = sf_strerror(sound);
    // A file rewritten since it was opened in another format is not taken for the one opened.
    const bool same = sound && std::clamp(info.channels, 1, 2) == _channels && info.samplerate == _frequency;
    if (sound && !same) reason = "its format changed since it was opened";
    if (same) {
        samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(info.frames, 0)) *
                       static_cast<std::size_t>(info.channels));
        frames = sf_readf_float(sound, samples.data(), info.frames);
        // An error part way discards the frames already read; a read that is merely short is kept.
        if (sf_error(sound) != SF_ERR_NO_ERROR) {
            frames = -1;
            reason = sf_strerror(sound);
        }
    }
    if (sound) sf_close(sound);
    if (frames < 0) {
        Unreadable(file, reason);
        return;
    }
    // The header may promise more frames than were read; the surplus would otherwise be kept as
    // silence.
    samples.resize(static_cast<std::size_t>(frames) * static_cast<std::size_t>(info.channels));
    Keep(samples, info.channels);
}

// The file paths are cleared so that a pending decode cannot replace the given samples. _channels
// must be set before Keep, which converts to that count.
void AudioClip::SetSamples(std::span<const float> interleaved, int channels, int frequency) {
    _unread.clear();
    _file.clear();
    _channels = std::clamp(channels, 1, 2);
    _frequency = std::max(frequency, 1);
    Keep(interleaved, channels);
    ++_version;
}

// Const because decoding and streaming find the fault while only reading the clip. With no frames
// left, length() is 0.
void AudioClip::Unreadable(const std::filesystem::path& file, const std::string& reason) const {
    Log::Error(LogContext{this}, "Cannot read sound \"{0}\": {1}", file.string(), reason);
    _frames = 0;
    _unread.clear();  // nor read again on a later play
}

// toChannels must not exceed fromChannels, or a frame would read into the next one and the last
// past the end. From 6 channels to 2, frame 3 reads samples 18 and 19 and writes 6 and 7.
void AudioClip::ToPcm(const float* interleaved, std::size_t frames, int fromChannels, int toChannels, int16_t* out) {
    const auto from = static_cast<std::size_t>(std::max(fromChannels, 1));
    const auto to = static_cast<std::size_t>(toChannels);
    for (std::size_t frame = 0; frame < frames; ++frame)
        for (std::size_t channel = 0; channel < to; ++channel)
            out[frame * to + channel] = PcmOf(interleaved[frame * from + channel]);
}

void AudioClip::Keep(std::span<const float> interleaved, int channels) const {
    // An incomplete last frame is dropped: 7 samples in 2 channels make 3 frames.
    const std::size_t frames = interleaved.size() / static_cast<std::size_t>(std::max(channels, 1));
    _data.clear();
    _data.resize(frames * static_cast<std::size_t>(_channels));
    ToPcm(interleaved.data(), frames, channels, _channels, _data.data());
    _frames = static_cast<int64_t>(frames);
}

void AudioClip::OnDestroyObject() {
    AudioSystem::Instance().ReleaseClip(*this);
}

// AudioStream: the file of a clip read a piece at a time, with the same conversion as its whole decode.
namespace {

SNDFILE* SoundFile(void* file) {
    return static_cast<SNDFILE*>(file);
}

}  // namespace

AudioStream::~AudioStream() {
    Close();
}

// Can be called again on an open stream, which is closed first. On failure the stream stays
// closed, and Read then yields no frames.
bool AudioStream::Open(const AudioClip& clip, int framesPerRead) {
    Close();
    _clip = &clip;
    _path = clip._file;
    SF_INFO info{};
    SNDFILE* sound = sf_open(_path.c_str(), SFM_READ, &info);
    std::string reason = sf_strerror(sound);
    // A file rewritten since it was opened in another format is not taken for the one opened.
    const bool same =
        sound && std::clamp(info.channels, 1, 2) == clip.channels() && info.samplerate == clip.frequency();
    if (sound && !same) reason = "its format changed since it was opened";
    if (!same) {
        if (sound) sf_close(sound);
        clip.Unreadable(_path, reason);
        return false;
    }
    _file = sound;
    _fileChannels = info.channels;
    _channels = clip.channels();
    _framesPerRead = std::max(framesPerRead, 1);
    _frames = std::max<sf_count_t>(info.frames, 0);
    _position = 0;
    // The two buffers differ in channels: for 1024 frames of a 6-channel file, _read holds 6144
    // floats and _pcm 2048 samples.
    _read.resize(static_cast<std::size_t>(_framesPerRead) * static_cast<std::size_t>(_fileChannels));
    _pcm.resize(static_cast<std::size_t>(_framesPerRead) * static_cast<std::size_t>(_channels));
    return true;
}

void AudioStream::Close() {
    if (_file) sf_close(SoundFile(_file));
    _file = nullptr;
}

// The reason is taken before Close, which ends the handle it comes from.
void AudioStream::Fail() {
    if (_clip) _clip->Unreadable(_path, sf_strerror(SoundFile(_file)));
    Close();
}

bool AudioStream::Seek(int64_t frame) {
    if (!_file) return false;
    frame = std::clamp<int64_t>(frame, 0, _frames);
    if (sf_seek(SoundFile(_file), frame, SEEK_SET) < 0) {
        Fail();
        return false;
    }
    _position = frame;
    return true;
}

// Converts up to `frames` frames into _pcm from frame `at` on; the two together must stay within
// _framesPerRead. Gives 0 at the end of the file or when closed, and -1 after a failure, which
// also closes the stream.
int AudioStream::ReadFile(int frames, int at) {
    if (!_file || frames <= 0) return 0;
    const sf_count_t read = sf_readf_float(SoundFile(_file), _read.data(), frames);
    if (read < 0 || sf_error(SoundFile(_file)) != SF_ERR_NO_ERROR) {
        Fail();
        return -1;
    }
    AudioClip::ToPcm(_read.data(), static_cast<std::size_t>(read), _fileChannels, _channels,
                     _pcm.data() + static_cast<std::size_t>(at) * static_cast<std::size_t>(_channels));
    _position += read;
    // The header's count of frames gives way to what the file holds.
    if (read < frames || _position > _frames) _frames = _position;
    return static_cast<int>(read);
}

// Fills one block and returns its frames, fewer only at the end or on a failure. With blocks of
// 4096, a looping file of 3000 frames gives 3000, then 0, seeks to the start and gives 1096 more.
// A very short file may wrap several times in one block.
int AudioStream::Read(bool loop, bool& wrapped) {
    wrapped = false;
    int filled = 0;
    while (filled < _framesPerRead) {
        const int read = ReadFile(_framesPerRead - filled, filled);
        if (read < 0) break;
        filled += read;
        if (read > 0) continue;
        // At the end: on from the start when looping, unless the file holds nothing to loop.
        if (!loop || _frames <= 0 || !Seek(0)) break;
        wrapped = true;
    }
    return filled;
}

}  // namespace mv8k::engine
