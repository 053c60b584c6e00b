#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/core/engine_object.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;

// A sound in memory: 16-bit samples, interleaved by channel. An asset shared by the sources that play it. A
// clip read from a file knows its format and length at once and reads its samples when they are first asked for;
// once the sound device holds a copy of them it lets go of its own, and reads them again if asked once more. A
// long one (music) is streamed instead: a source that plays it reads the file a little at a time as it sounds.
class AudioClip : public EngineObject {
public:
    AudioClip() = default;

    // Opens an Ogg or WAV file. False, with an error that names the file, when it cannot be opened; the clip is
    // then silent (no samples) and plays as silence. Samples that turn out unreadable when they are first asked
    // for are reported then, and leave the clip silent too.
    bool Load(const std::filesystem::path& file);
    // Samples in -1..1, interleaved; beyond that they are clipped.
    void SetSamples(std::span<const float> interleaved, int channels, int frequency);

    int channels() const { return _channels; }
    int frequency() const { return _frequency; }
    // Frames: samples per channel.
    int64_t samples() const { return _frames; }
    // Seconds.
    float length() const;
    std::span<const int16_t> data() const;
    // Read from a file and at least `StreamedLength` seconds long: sources play it from the file as it sounds
    // rather than from its samples decoded whole. One-shots of it still take it whole.
    bool streamed() const;
    static constexpr float StreamedLength = 5;
    // Grows whenever the samples change, so that the audio system uploads them again.
    uint64_t version() const { return _version; }
    // The sound device has copied the samples: a clip read from a file frees its own until they are asked for
    // again; one given its samples keeps them.
    void SamplesCopied() const;

    static void Describe(TypeBuilder<AudioClip>& type);

protected:
    void OnDestroyObject() override;

private:
    friend class AudioStream;

    // `frames` frames of `interleaved` (of `fromChannels` channels) as 16-bit PCM of `toChannels` channels into
    // `out`: of more than two channels only the first two are kept.
    static void ToPcm(const float* interleaved, std::size_t frames, int fromChannels, int toChannels, int16_t* out);
    // The file's samples cannot be read: said once, with the file's name and why, and the clip falls silent.
    void Unreadable(const std::filesystem::path& file, const std::string& reason) const;
    // The samples as 16-bit PCM; also those read on first use, which the clip stood for all along.
    void Keep(std::span<const float> interleaved, int channels) const;
    void Decode() const;

    mutable std::vector<int16_t> _data;
    mutable std::filesystem::path _unread;  // the file whose samples are not read yet
    std::filesystem::path _file;            // the file that the samples are read from; empty when given
    mutable int64_t _frames = 0;
    int _channels = 1;
    int _frequency = 44100;
    uint64_t _version = 1;
};

}  // namespace mv8k::engine
