#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace mv8k::engine {

class AudioClip;

// Reads a clip's file a piece at a time as 16-bit samples, the same ones that the clip decoded whole holds, from
// any frame on, and over its end to its start again when asked to loop. Its storage is made when it opens, so that
// reading and seeking take no memory of their own.
class AudioStream {
public:
    AudioStream() = default;
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    // Opens the clip's file for reads of up to `framesPerRead` frames. False when it cannot be read: that is
    // reported once, and the clip falls silent.
    bool Open(const AudioClip& clip, int framesPerRead);
    void Close();
    bool isOpen() const { return _file != nullptr; }
    int channels() const { return _channels; }
    // Frames of the file: as its header says until a read reaches its end, then as many as were read.
    int64_t frames() const { return _frames; }
    // The frame of the file that the next read starts at.
    int64_t position() const { return _position; }

    // The next read starts at `frame`, from the start of the file. False, reported, when the file fails.
    bool Seek(int64_t frame);
    // Up to `framesPerRead` frames from where the last read ended, into the stream's own storage (`samples()`):
    // looping, on from the file's start at its end; otherwise fewer at the end, and none after it. `wrapped` is
    // set when the file's start follows its end within this read.
    int Read(bool loop, bool& wrapped);
    std::span<const int16_t> samples() const { return _pcm; }

private:
    // Up to `frames` frames at `at` of the stream's storage; 0 at the file's end, -1 when it fails.
    int ReadFile(int frames, int at);
    void Fail();

    void* _file = nullptr;
    const AudioClip* _clip = nullptr;
    std::filesystem::path _path;
    int _fileChannels = 1, _channels = 1, _framesPerRead = 0;
    int64_t _frames = 0, _position = 0;
    std::vector<float> _read;
    std::vector<int16_t> _pcm;
};

}  // namespace mv8k::engine
