/*
 * Decodes a clip's file with libsndfile piece by piece, as floats into one buffer and from there
 * as 16-bit samples into another. Read fills a piece through repeated ReadFile calls and goes
 * round to the start with Seek. An error in either goes to Fail, which closes the file, and reads
 * then give 0 frames until the next Open.
 */
#include "engine/audio/audio_stream.h"

#include <algorithm>

#include <sndfile.h>

#include "engine/audio/audio_clip.h"

namespace mv8k::engine {

namespace {

SNDFILE* SoundFile(void* file) {
    return static_cast<SNDFILE*>(file);
}

}  // namespace

AudioStream::~AudioStream() {
    Close();
}

bool AudioStream::Open(const AudioClip& clip, int framesPerRead) {
    Close();
    _clip = &clip;
    _path = clip._file;
    SF_INFO info{};
    SNDFILE* sound = sf_open(_path.c_str(), SFM_READ, &info);
    // For a null handle this is the reason the open failed; it is copied before the handle can be
    // closed.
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
    // Decoding needs the file's own channels, the output the clip's: 100 frames of a six-channel
    // file take 600 floats but 200 samples.
    _read.resize(static_cast<std::size_t>(_framesPerRead) * static_cast<std::size_t>(_fileChannels));
    _pcm.resize(static_cast<std::size_t>(_framesPerRead) * static_cast<std::size_t>(_channels));
    return true;
}

void AudioStream::Close() {
    if (_file) sf_close(SoundFile(_file));
    _file = nullptr;
}

void AudioStream::Fail() {
    // The reason comes from the open handle, so Close has to follow.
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

int AudioStream::ReadFile(int frames, int at) {
    if (!_file || frames <= 0) return 0;
    const sf_count_t read = sf_readf_float(SoundFile(_file), _read.data(), frames);
    if (read < 0 || sf_error(SoundFile(_file)) != SF_ERR_NO_ERROR) {
        Fail();
        return -1;
    }
    AudioClip::ToPcm(_read.data(), static_cast<std::size_t>(read), _fileChannels, _channels,
                     _pcm.data() + static_cast<std::size_t>(at) * static_cast<std::size_t>(_channels));
    // If the header says 1000 frames, a short read ending at 900 lowers _frames to 900.
    _position += read;
    // The header's count of frames gives way to what the file holds.
    if (read < frames || _position > _frames) _frames = _position;
    return static_cast<int>(read);
}

int AudioStream::Read(bool loop, bool& wrapped) {
    wrapped = false;
    int filled = 0;
    while (filled < _framesPerRead) {
        const int read = ReadFile(_framesPerRead - filled, filled);
        if (read < 0) break;
        filled += read;
        // Only a read of 0 counts as the end. Looping 10 frames into a piece of 25 reads 10, 0,
        // 10, 0, 5.
        if (read > 0) continue;
        // At the end: on from the start when looping, unless the file holds nothing to loop.
        if (!loop || _frames <= 0 || !Seek(0)) break;
        wrapped = true;
    }
    return filled;
}

}  // namespace mv8k::engine
