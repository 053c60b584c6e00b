/*
 * Plays generated tones and small hand-written WAV files through the audio system and measures
 * what comes out. Where loopback mixing is available, tests render the mix themselves and check
 * its level per channel and its frequency; otherwise those tests are skipped. The no-device test
 * steps time with Update instead and checks the source's clock. The fixture routes log output into
 * its own counters, so a test can also require an exact number of warnings or errors. The world is
 * torn down after each test, since scenes, objects, the audio system and the types are shared
 * state.
 */
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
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

namespace mv8k::engine {
namespace {

// Clips, loopback and render lengths share this rate, so Listen(rate / 2) measures 24000 frames,
// or half a second.
constexpr int rate = 48000;

class AudioTest : public testing::Test {
protected:
    // The types are registered for each test because TearDown resets the registry.
    void SetUp() override {
        RegisterAudioTypes();
        // The sink captures this fixture, so it must be replaced before the fixture dies;
        // ResetAudioWorld does that by setting an empty one.
        Log::SetSink([this](LogLevel level, std::string_view line, const EngineObject*) {
            lines.emplace_back(line);
            if (level == LogLevel::Warning) ++warnings;
            if (level == LogLevel::Error) ++errors;
        });
    }
    void TearDown() override { ResetAudioWorld(); }

    // A mono sine of `hertz` at amplitude 0.5.
    AudioClip& Tone(float hertz, float seconds) {
        // The length is cut to whole frames: 0.1 s gives 4800 samples.
        std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.5f * std::sin(2 * std::numbers::pi_v<float> * hertz * static_cast<float>(i) / rate);
        auto& clip = ObjectStore::Instance().New<AudioClip>();
        clip.SetName("tone");
        clip.SetSamples(samples, 1, rate);
        return clip;
    }
    // Sources loop by default so that a measurement does not run off the end of the clip; tests
    // about ending switch it off.
    AudioSource& Source(AudioClip& clip) {
        auto& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
        source.SetClip(&clip);
        source.SetLoop(true);
        return source;
    }
    bool Loopback() { return AudioSystem::Instance().OpenLoopback(rate); }

    // The mix of the next `frames` frames, after a short settling time for changes of gain and pitch.
    std::vector<float> Listen(int frames) {
        // This block is thrown away, but it still moves playback on by 2048 frames, about 43 ms.
        // Tests with short clips must count it in.
        AudioSystem::Instance().Render(2048);
        return AudioSystem::Instance().Render(frames);
    }
    // The mix interleaves left (0) and right (1), hence the step of 2 and the division by half the
    // size. It must hold at least one frame. A sine of amplitude 0.5 has an RMS of about 0.35
    // before any mixing gain.
    static float Rms(const std::vector<float>& mix, int channel) {
        double sum = 0;
        for (std::size_t i = static_cast<std::size_t>(channel); i < mix.size(); i += 2) sum += mix[i] * mix[i];
        return static_cast<float>(std::sqrt(sum / static_cast<double>(mix.size() / 2)));
    }
    // Frequency from upward zero crossings of the left channel.
    static float Frequency(const std::vector<float>& mix) {
        // At 440 Hz half a second holds about 220 upward crossings, and 220 * 48000 / 24000 = 440.
        // One crossing more or less shifts the result by 2 Hz, which is why the tests allow a few
        // hertz.
        int crossings = 0;
        for (std::size_t i = 2; i < mix.size(); i += 2)
            if (mix[i - 2] < 0 && mix[i] >= 0) ++crossings;
        return static_cast<float>(crossings) * rate / static_cast<float>(mix.size() / 2);
    }

    // Lines of every level land here, while the counters below split out warnings and errors.
    // Clearing the lines leaves the counters as they are.
    std::vector<std::string> lines;
    int warnings = 0, errors = 0;
};

TEST_F(AudioTest, TheMixFollowsVolumeMuteAndPitch) {
    if (!Loopback()) GTEST_SKIP() << "no loopback mixing";
    auto& source = Source(Tone(440, 1));
    source.Play();
    ASSERT_TRUE(source.isPlaying());
    auto full = Listen(rate / 2);
    float loud = Rms(full, 0);
    EXPECT_GT(loud, 0.1f);
    EXPECT_NEAR(Rms(full, 1), loud, loud * 0.01f);  // plain two-channel sound sits in the middle
    EXPECT_NEAR(Frequency(full), 440, 4);

    source.SetVolume(0.5f);
    EXPECT_NEAR(Rms(Listen(rate / 2), 0) / loud, 0.5f, 0.02f);
    // Volume is clamped to 1. This also restores full level, so the pitch check below can compare
    // against `loud` again.
    source.SetVolume(4);
    EXPECT_FLOAT_EQ(source.volume(), 1);

    // Pitch 2 runs through the samples twice as fast: 440 Hz becomes 880 Hz at the same level.
    source.SetPitch(2);
    auto high = Listen(rate / 2);
    EXPECT_NEAR(Frequency(high), 880, 8);
    EXPECT_NEAR(Rms(high, 0) / loud, 1, 0.05f);

    source.SetMute(true);
    EXPECT_LT(Rms(Listen(rate / 4), 0), 1e-4f);
    EXPECT_TRUE(source.isPlaying());  // muted sources play on in step
    // Unmuting first makes the final silence the work of Stop, not of the mute.
    source.SetMute(false);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_LT(Rms(Listen(rate / 4), 0), 1e-4f);
}

TEST_F(AudioTest, SpatialBlendPansBySideOfTheListener) {
    if (!Loopback()) GTEST_SKIP() << "no loopback mixing";
    auto& listener = SceneObject::Create("Camera").AddComponent<AudioListener>();
    listener.transform().SetPosition({0, 0, -10});
    auto& source = Source(Tone(300, 1));
    source.transform().SetPosition({3, 0, -10});  // to the listener's right
    source.Play();
    auto flat = Listen(rate / 4);
    // Before any blend is set the position has no effect: both channels match although the source
    // stands to one side.
    EXPECT_NEAR(Rms(flat, 0), Rms(flat, 1), Rms(flat, 0) * 0.01f);

    source.SetSpatialBlend(1);
    auto placed = Listen(rate / 4);
    EXPECT_LT(Rms(placed, 0), 0.5f * Rms(placed, 1));

    listener.transform().SetRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));  // turned round
    // The listener's turn goes through an Update before the mix is read; the setters on the source
    // are checked without one.
    AudioSystem::Instance().Update(0.02f);
    auto turned = Listen(rate / 4);
    EXPECT_GT(Rms(turned, 0), 2 * Rms(turned, 1));
}

TEST_F(AudioTest, ClipsEndOneShotsOverlapAndDestroyedSourcesFallSilent) {
    if (!Loopback()) GTEST_SKIP() << "no loopback mixing";
    auto& clip = Tone(500, 0.1f);
    auto& source = Source(clip);
    source.SetLoop(false);
    source.Play();
    // Listen renders 2048 + 9600 frames, well past the clip's 4800, so the voice reaches its end.
    Listen(rate / 5);
    EXPECT_FALSE(source.isPlaying());

    source.PlayOneShot(&clip, 1);
    source.PlayOneShot(&clip, 1);  // two at once sound louder than one
    // Both shots start on the same frame, so their waves add in step and double the amplitude. The
    // 2400 frames measured fit inside the 4800 of the clip, so neither shot ends during the
    // measurement.
    EXPECT_GT(Rms(AudioSystem::Instance().Render(rate / 20), 0), 0.3f);
    source.PlayOneShot(&clip, 1);
    // Stop must silence one-shots too, not only the voice started by Play.
    source.Stop();
    EXPECT_LT(Rms(Listen(rate / 20), 0), 1e-4f);

    source.SetLoop(true);
    source.Play();
    // The source is looping here, so only its destruction can end the sound.
    ObjectStore::Instance().DestroyImmediate(source.sceneObject());
    EXPECT_LT(Rms(Listen(rate / 10), 0), 1e-4f);
    ObjectStore::Instance().DestroyImmediate(clip);  // with no voice left on it
}

TEST_F(AudioTest, NewSamplesOfAClipSoundWhileAnOldOneShotOfItPlays) {
    if (!Loopback()) GTEST_SKIP() << "no loopback mixing";
    auto& clip = Tone(500, 1);
    auto& source = Source(clip);
    // The first shot plays pure silence, so any level heard later must come from the second set of
    // samples.
    clip.SetSamples(std::vector<float>(rate, 0.0f), 1, rate);
    source.PlayOneShot(&clip, 1);
    Listen(rate / 20);
    // Only 2048 + 2400 of the old shot's 48000 frames have been rendered, so it is still playing
    // when the samples change.
    clip.SetSamples(std::vector<float>(rate, 0.5f), 1, rate);
    source.PlayOneShot(&clip, 1);
    EXPECT_GT(Rms(AudioSystem::Instance().Render(rate / 20), 0), 0.2f);
    source.Play();
    EXPECT_GT(Rms(AudioSystem::Instance().Render(rate / 20), 0), 0.2f);
}

TEST_F(AudioTest, WithoutADeviceTheGameRunsSilentWithOneWarning) {
    // Without a sound card the default device fails too; with one it opens, and only the named one warns.
    if (AudioSystem::Instance().Open()) AudioSystem::Instance().Close();
    EXPECT_FALSE(AudioSystem::Instance().Open("no such device"));
    // The second failure must not warn again; the count of one below covers both calls.
    EXPECT_FALSE(AudioSystem::Instance().Open("no such device"));
    EXPECT_EQ(warnings, 1);
    EXPECT_FALSE(AudioSystem::Instance().isOpen());

    // Time still runs, at the source's pitch, and a clip that does not loop ends.
    auto& source = Source(Tone(440, 1));
    source.SetLoop(false);
    source.SetPitch(2);
    source.Play();
    // With no device, Update moves the playback position: 0.25 s at pitch 2 gives 0.5 s.
    AudioSystem::Instance().Update(0.25f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5f, 1e-5f);
    source.Pause();
    // A paused source keeps its position through this step.
    AudioSystem::Instance().Update(0.25f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5f, 1e-5f);
    source.UnPause();
    // 0.5 + 0.3 * 2 = 1.1 s, past the end of the one-second clip.
    AudioSystem::Instance().Update(0.3f);
    EXPECT_FALSE(source.isPlaying());
    // Rendering while closed still returns the full length, 64 frames of two channels, all zero.
    EXPECT_TRUE(AudioSystem::Instance().Render(64) == std::vector<float>(128, 0.0f));
    EXPECT_EQ(warnings, 1);
}

// Once the device holds a file's samples the clip lets go of its own; a device opened later has them read again.
TEST_F(AudioTest, AFileClipSoundsOnEachDeviceThatPlaysIt) {
    if (!Loopback()) GTEST_SKIP() << "no loopback mixing";
    // The process id in the name keeps test runs at the same time out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() / ("mv8k-audio-again-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto wav = folder / "hum.wav";
    {
        // Half a second of a 16-bit mono square wave at 48 kHz, written by hand.
        std::ofstream out(wav, std::ios::binary);
        // Values are written in the machine's own byte order, which matches WAV's on little-endian
        // machines.
        auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        const uint32_t frames = rate / 2, bytes = frames * 2;
        out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(rate);
        u32(rate * 2), u16(2), u16(16), out.write("data", 4), u32(bytes);
        // The sign flips every 50 frames, a period of 100 frames or 480 Hz. As signed 16-bit
        // values the two levels are 8192 and -8192, a quarter of full scale.
        for (uint32_t i = 0; i < frames; ++i) u16(i / 50 % 2 ? 0x2000 : 0xE000);
    }
    auto& clip = ObjectStore::Instance().New<AudioClip>();
    // The stream went out of scope above, so the file is flushed and closed before it is read.
    ASSERT_TRUE(clip.Load(wav));
    std::vector<float> levels;
    for (int device = 0; device < 2; ++device) {
        if (device > 0) {
            // The first pass uses the device opened at the top; the second opens another, which
            // must get the samples from the file again. The folder therefore stays until after the
            // loop.
            ASSERT_TRUE(Loopback());
        }
        auto& source = Source(clip);
        source.Play();
        levels.push_back(Rms(Listen(rate / 8), 0));
        source.Stop();
    }
    EXPECT_GT(levels[0], 0.1f);
    EXPECT_NEAR(levels[1], levels[0], levels[0] * 0.01f);
    // The frame count is still reported after playback on both devices.
    EXPECT_EQ(clip.samples(), rate / 2);
    EXPECT_EQ(errors, 0);
    std::filesystem::remove_all(folder);
}

TEST_F(AudioTest, FilesAreReadAndMissingOrBrokenOnesAreSilentWithAnError) {
    auto folder = std::filesystem::temp_directory_path() / ("mv8k-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // A WAV of 4800 frames of 16-bit stereo at 48 kHz, written by hand.
    auto wav = folder / "beep.wav";
    {
        std::ofstream out(wav, std::ios::binary);
        auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        const uint32_t frames = 4800, bytes = frames * 4;
        out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(2), u32(rate);
        u32(rate * 4), u16(4), u16(16), out.write("data", 4), u32(bytes);
        // Even values go left and odd ones right: -16384 on the left, 16384 on the right.
        for (uint32_t i = 0; i < frames * 2; ++i) u16(i % 2 ? 0x4000 : 0xC000);
    }
    auto broken = folder / "broken.ogg";
    std::ofstream(broken) << "not a sound at all";

    auto& good = ObjectStore::Instance().New<AudioClip>();
    ASSERT_TRUE(good.Load(wav));
    EXPECT_EQ(good.name(), "beep");
    EXPECT_EQ(good.channels(), 2);
    EXPECT_EQ(good.frequency(), rate);
    // This counts frames per channel, not the 9600 stored values, so the length is 4800 / 48000 =
    // 0.1 s.
    EXPECT_EQ(good.samples(), 4800);
    EXPECT_NEAR(good.length(), 0.1f, 1e-6f);
    EXPECT_EQ(good.data()[0], -16384);
    EXPECT_EQ(errors, 0);

    // The samples are read when first asked for: a file gone by then is reported, and the clip falls silent.
    auto copy = folder / "gone.wav";
    std::filesystem::copy_file(wav, copy);
    auto& gone = ObjectStore::Instance().New<AudioClip>();
    ASSERT_TRUE(gone.Load(copy));
    EXPECT_EQ(gone.samples(), 4800);
    std::filesystem::remove(copy);
    lines.clear();
    // Load got the frame count while the file was there; this call needs the samples, fails, logs
    // one line and drops the count to 0.
    EXPECT_TRUE(gone.data().empty());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(copy.string()), std::string::npos) << lines[0];
    EXPECT_EQ(gone.samples(), 0);

    for (const auto& file : {folder / "missing.ogg", broken}) {
        lines.clear();
        auto& clip = ObjectStore::Instance().New<AudioClip>();
        EXPECT_FALSE(clip.Load(file));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(file.string()), std::string::npos) << lines[0];
        EXPECT_EQ(clip.samples(), 0);
        // A clip that failed to load can still be set and played; the source has stopped after one
        // Update.
        auto& source = Source(clip);
        source.SetLoop(false);
        source.Play();
        AudioSystem::Instance().Update(0.02f);
        EXPECT_FALSE(source.isPlaying());
    }
    // One error comes from the vanished file and one from each file in the loop.
    EXPECT_EQ(errors, 3);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace mv8k::engine
