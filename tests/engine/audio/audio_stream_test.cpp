#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/audio_world.h"
#include "engine/audio/register_audio_types.h"
#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/core/type.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_object.h"
#include "support/allocation_count.h"

namespace mv8k::engine {
namespace {

constexpr int mixRate = 48000;
constexpr int step = mixRate / 8;  // frames mixed in a frame of the game
constexpr float stepSeconds = 0.125f;

// Long sounds written to a file play from it a piece at a time; these check that what is heard is what the same
// samples played whole give, sample for sample, through loops, pauses, seeks and changes of loop.
class AudioStreamTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterAudioTypes();
        folder = std::filesystem::temp_directory_path() / ("mv8k-audio-stream-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        Log::SetSink([this](LogLevel level, std::string_view line, const EngineObject*) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        ResetAudioWorld();
        std::filesystem::remove_all(folder);
    }

    // A 16-bit WAV of noise that never repeats, so that a sample out of place shows.
    std::filesystem::path Noise(const std::string& name, int channels, int rate, float seconds) {
        auto file = folder / name;
        std::ofstream out(file, std::ios::binary);
        auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        const auto frames = static_cast<uint32_t>(seconds * static_cast<float>(rate));
        const auto bytes = frames * 2 * static_cast<uint32_t>(channels);
        out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1);
        u16(static_cast<uint16_t>(channels)), u32(static_cast<uint32_t>(rate));
        u32(static_cast<uint32_t>(rate * 2 * channels)), u16(static_cast<uint16_t>(2 * channels)), u16(16);
        out.write("data", 4), u32(bytes);
        uint32_t seed = 12345;
        for (uint32_t i = 0; i < frames * static_cast<uint32_t>(channels); ++i) {
            seed = seed * 1664525u + 1013904223u;
            u16(static_cast<uint16_t>(static_cast<int16_t>((seed >> 16) % 32768) - 16384));
        }
        return file;
    }
    // A clip given the file's samples, which plays them whole.
    AudioClip& Whole(const AudioClip& streamed) {
        std::vector<float> samples;
        for (int16_t sample : streamed.data()) samples.push_back(static_cast<float>(sample) / 32767.0f);
        auto& clip = ObjectStore::Instance().New<AudioClip>();
        clip.SetSamples(samples, streamed.channels(), streamed.frequency());
        EXPECT_TRUE(std::ranges::equal(clip.data(), streamed.data()));
        EXPECT_FALSE(clip.streamed());
        return clip;
    }

    struct Heard {
        std::vector<float> mix;
        std::vector<float> times;
        std::vector<bool> playing;
        long allocations = 0;
    };
    // `steps` frames of the game with the clip looping on a fresh device; `act` runs before each.
    Heard Listen(AudioClip& clip, int steps, const std::function<void(AudioSource&, int)>& act) {
        EXPECT_TRUE(AudioSystem::Instance().OpenLoopback(mixRate));
        auto& source = SceneObject::Create("Music").AddComponent<AudioSource>();
        source.SetClip(&clip);
        source.Play();
        source.SetLoop(true);
        Heard heard;
        for (int i = 0; i < steps; ++i) {
            act(source, i);
            const auto mix = AudioSystem::Instance().Render(step);
            heard.mix.insert(heard.mix.end(), mix.begin(), mix.end());
            const test::AllocationCount count;
            AudioSystem::Instance().Update(stepSeconds);
            heard.allocations += count.count();
            heard.times.push_back(source.time());
            heard.playing.push_back(source.isPlaying());
        }
        ObjectStore::Instance().DestroyImmediate(source.sceneObject());
        return heard;
    }
    void ExpectSame(const Heard& streamed, const Heard& whole) {
        ASSERT_EQ(streamed.mix.size(), whole.mix.size());
        std::size_t first = 0;
        while (first < whole.mix.size() && streamed.mix[first] == whole.mix[first]) ++first;
        EXPECT_EQ(first, whole.mix.size()) << "the mixes part at frame " << first / 2;
        EXPECT_EQ(streamed.playing, whole.playing);
        for (std::size_t i = 0; i < whole.times.size(); ++i)
            EXPECT_NEAR(streamed.times[i], whole.times[i], 1e-4f) << "after frame " << i;
    }

    std::filesystem::path folder;
    std::vector<std::string> errors;
};

TEST_F(AudioStreamTest, AStreamSoundsAsItsSamplesWholeThroughLoopsPausesAndChanges) {
    // Stereo at another rate than the mix's: the resampler reads across the pieces too.
    auto& clip = ObjectStore::Instance().New<AudioClip>();
    ASSERT_TRUE(clip.Load(Noise("music.wav", 2, 44100, 5)));
    ASSERT_TRUE(clip.streamed());
    auto& whole = Whole(clip);
    auto act = [](AudioSource& source, int i) {
        if (i == 6) source.Pause();
        if (i == 9) source.UnPause();
        if (i == 14) source.SetVolume(0.5f);
        if (i == 30) source.SetPitch(1.5f);
        if (i == 40) source.SetMute(true);
        if (i == 41) source.SetMute(false);
    };
    const Heard streamed = Listen(clip, 100, act);
    const Heard played = Listen(whole, 100, act);
    ExpectSame(streamed, played);
    EXPECT_GT(streamed.times[36], 4.5f);
    EXPECT_LT(streamed.times[40], 1);  // looped
    // Reading on, over the end and on from the start, takes no memory of the game's (the sound library's own
    // entries of its queue are taken with malloc, which only the address sanitizer's count sees).
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(streamed.allocations, 0);
#endif
    EXPECT_TRUE(errors.empty());
}

// A seek reads the clip again from there; at the mix's own rate the voice goes on at the same sample.
TEST_F(AudioStreamTest, AStreamIsSoughtPlayingOrPaused) {
    auto& clip = ObjectStore::Instance().New<AudioClip>();
    ASSERT_TRUE(clip.Load(Noise("ride.wav", 1, mixRate, 6)));
    auto& whole = Whole(clip);
    auto act = [](AudioSource& source, int i) {
        if (i == 10) source.SetTime(5.5f);  // near the end: the loop follows soon
        if (i == 20) source.Pause();
        if (i == 21) source.SetTime(2.25f);  // it waits there
        if (i == 23) source.UnPause();
    };
    const Heard streamed = Listen(clip, 40, act);
    const Heard played = Listen(whole, 40, act);
    ExpectSame(streamed, played);
    EXPECT_NEAR(streamed.times[21], 2.25f, 1e-4f);
    EXPECT_TRUE(streamed.playing[22] == false && streamed.playing[23]);
}

TEST_F(AudioStreamTest, AStreamThatStopsLoopingPlaysToTheEndOfThePassItIsIn) {
    auto& clip = ObjectStore::Instance().New<AudioClip>();
    ASSERT_TRUE(clip.Load(Noise("fail.wav", 1, mixRate, 5.2f)));
    ASSERT_TRUE(clip.streamed());
    auto& whole = Whole(clip);
    // Once when the pieces queued already hold the start again, once when they do not, then looping again
    // after the last piece is queued.
    for (int at : {40, 20, 8}) {
        auto act = [at](AudioSource& source, int i) {
            if (i == at) source.SetLoop(false);
            if (at == 8 && i == 38) source.SetLoop(true);
        };
        const Heard streamed = Listen(clip, 60, act);
        const Heard played = Listen(whole, 60, act);
        ExpectSame(streamed, played);
        EXPECT_EQ(streamed.playing.back(), at == 8) << at;
        // Played again from the start after it ended.
        if (at == 20) {
            const Heard again = Listen(clip, 8, [](AudioSource&, int) {});
            EXPECT_TRUE(std::equal(again.mix.begin(), again.mix.end(), played.mix.begin()));
        }
    }
}

// A frame longer than what is queued leaves the voice dry; the next sound pass goes on from where it stopped.
TEST_F(AudioStreamTest, AStreamThatRanDryPlaysOnFromWhereItStopped) {
    auto& clip = ObjectStore::Instance().New<AudioClip>();
    ASSERT_TRUE(clip.Load(Noise("long.wav", 1, mixRate, 6)));
    ASSERT_TRUE(AudioSystem::Instance().OpenLoopback(mixRate));
    auto& source = SceneObject::Create("Music").AddComponent<AudioSource>();
    source.SetClip(&clip);
    source.Play();
    const auto dry = AudioSystem::Instance().Render(2 * mixRate);
    EXPECT_TRUE(std::all_of(dry.end() - 1000, dry.end(), [](float sample) { return sample == 0; }));
    EXPECT_TRUE(source.isPlaying());
    const float stopped = source.time();
    EXPECT_GT(stopped, 0.9f);
    EXPECT_LT(stopped, 1.6f);
    AudioSystem::Instance().Update(2);
    const auto on = AudioSystem::Instance().Render(step);
    EXPECT_TRUE(std::ranges::any_of(on, [](float sample) { return sample > 0.1f; }));
    EXPECT_NEAR(source.time(), stopped + stepSeconds, 1e-3f);

    // Paused while dry, it waits there.
    AudioSystem::Instance().Render(2 * mixRate);
    source.Pause();
    AudioSystem::Instance().Update(2);
    const float paused = source.time();
    EXPECT_FALSE(source.isPlaying());
    AudioSystem::Instance().Render(step);
    EXPECT_FLOAT_EQ(source.time(), paused);
    source.UnPause();
    AudioSystem::Instance().Render(step);
    EXPECT_NEAR(source.time(), paused + stepSeconds, 1e-3f);
}

TEST_F(AudioStreamTest, AStreamWhoseFileIsGoneIsSilentWithAnErrorAndOneDeviceAfterAnotherPlaysIt) {
    auto file = Noise("ride.wav", 1, mixRate, 5);
    auto& clip = ObjectStore::Instance().New<AudioClip>();
    ASSERT_TRUE(clip.Load(file));
    // Each device hears it from its start, the source playing on where it was when the first closed.
    const Heard first = Listen(clip, 4, [](AudioSource&, int) {});
    const Heard second = Listen(clip, 4, [](AudioSource&, int) {});
    EXPECT_EQ(first.mix, second.mix);
    EXPECT_TRUE(std::ranges::any_of(first.mix, [](float sample) { return sample > 0.1f; }));
    EXPECT_TRUE(errors.empty());

    std::filesystem::remove(file);
    for (int play = 0; play < 2; ++play) {
        const Heard gone = Listen(clip, 2, [](AudioSource&, int) {});
        EXPECT_TRUE(std::ranges::all_of(gone.mix, [](float sample) { return sample == 0; }));
        EXPECT_FALSE(gone.playing.back());
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace mv8k::engine
