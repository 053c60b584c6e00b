/*
 * Tests that a source keeps time with no device opened by the test, even at a time scale of 0, and
 * that a reset leaves the audio system closed.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/register_types.h"
#include "engine/scene/engine_fixture.h"

namespace mv8k::engine {
namespace {

using AudioFrameTest = EngineFixture;

TEST_F(AudioFrameTest, SilentSourcesKeepRealTimeThroughFramesAndGoWithAReset) {
    RegisterTypes();
    auto& clip = ObjectStore::Instance().New<AudioClip>();
    clip.SetSamples(std::vector<float>(4800, 0.25f), 1, 48000);  // 0.1 s
    auto& source = SceneObject::Create("Horn").AddComponent<AudioSource>();
    source.SetClip(&clip);
    source.Play();
    Time::SetTimeScale(0);  // sound goes on while the game is paused
    Step(3);
    // Three steps give 0.06 s, so each lasts 0.02 s; six make 0.12 s, past the clip's 4800 / 48000
    // = 0.1 s.
    EXPECT_NEAR(source.time(), 0.06f, 1e-4f);
    Step(3);
    EXPECT_FALSE(source.isPlaying());

    ResetEngine();
    EXPECT_FALSE(AudioSystem::Instance().isOpen());
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace mv8k::engine
