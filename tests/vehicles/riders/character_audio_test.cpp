/*
 * Checks that the voices of a rider and of a ragdoll end up on the head bone. SetUp puts a
 * CharacterSoundManager with both sound schemes into the app registry, which the fixture's
 * TearDown empties again. The tests then create a character through CharacterUtils, step the loop
 * so that its audio gets built, and compare the audio sources found under it with the head.
 */
#include "vehicles/riders/character_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/transform.h"
#include "forms/sound/dynamic_volume_sfx_player.h"
#include "rider_fixture.h"
#include "uikit/sound/sfx_scheme.h"
#include "vehicles/riders/character_ragdoll.h"
#include "vehicles/riders/character_utils.h"
#include "vehicles/riders/rider_ik.h"

namespace mv8k::vehicles {
namespace {

using engine::AudioSource;
using engine::Transform;

class CharacterAudioTest : public RiderFixture {
protected:
    void SetUp() override {
        RiderFixture::SetUp();
        auto manager = std::make_shared<CharacterSoundManager>();
        manager->characterSfxScheme = engine::Assets::Load<uikit::SfxScheme>("riders/sounds/CharacterScheme");
        manager->ragdollSfxScheme = engine::Assets::Load<uikit::SfxScheme>("riders/sounds/RagdollScheme");
        // A failed ASSERT in SetUp makes gtest skip the test body, so the tests can rely on both
        // schemes being loaded.
        ASSERT_TRUE(manager->characterSfxScheme && manager->ragdollSfxScheme);
        app::AppComponentRegistry::AddComponent(manager);
        data = std::make_shared<CharacterData>();
        data->info = engine::Assets::Load<CharacterInfo>("riders/records/1_characters/Rider");
    }
    static std::vector<AudioSource*> Sources(Transform& under) {
        std::vector<AudioSource*> sources;
        under.sceneObject().GetComponentsInChildren(sources, true);
        return sources;
    }
    // Relative to the character's root; the rider and the ragdoll share these bone names, so one
    // path serves both.
    static const char* headPath() { return "Hips/Spine/Chest/Neck/Head"; }

    std::shared_ptr<CharacterData> data;
};

TEST_F(CharacterAudioTest, TheRidersVoiceSitsOnItsHead) {
    RiderIK* rider = CharacterUtils::CreateRider(data);
    ASSERT_NE(rider, nullptr);
    Step();
    auto* audio = rider->GetComponent<CharacterAudio>();
    ASSERT_NE(audio, nullptr);
    Transform* head = rider->transform().Find(headPath());
    const auto sources = Sources(rider->transform());
    ASSERT_EQ(sources.size(), 1u);
    // The source sits on a child object of the head, while the player and its mute component
    // checked below are on the head itself.
    EXPECT_EQ(sources[0]->transform().parent(), head);
    ASSERT_NE(audio->sfxPlayer(), nullptr);
    EXPECT_EQ(&audio->sfxPlayer()->sceneObject(), &head->sceneObject());
    EXPECT_NE(head->GetComponent<forms::DynamicVolumePlayerMute>(), nullptr);
    EXPECT_EQ(audio->sfxPlayer()->layers()[0].TryGet(), sources[0]);
    audio->Grunt();
    EXPECT_TRUE(sources[0]->isPlaying());
    EXPECT_FLOAT_EQ(sources[0]->volume(), 0.8f);  // the trigger's own volume
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CharacterAudioTest, TheRagdollReplacesItsHeadAudioByTheVoiceOfItsScheme) {
    CharacterRagdoll* ragdoll = CharacterUtils::CreateRagdoll(data);
    ASSERT_NE(ragdoll, nullptr);
    ragdoll->sceneObject().SetActive(false);
    Transform* head = ragdoll->transform().Find(headPath());
    // The ragdoll starts with a source directly on its head; without this check the null expected
    // later would prove nothing.
    ASSERT_NE(head->GetComponent<AudioSource>(), nullptr);
    ragdoll->Launch();
    ragdoll->sceneObject().SetActive(true);
    Step(2);
    EXPECT_EQ(head->GetComponent<AudioSource>(), nullptr);
    const auto sources = Sources(ragdoll->transform());
    ASSERT_EQ(sources.size(), 2u);  // "Hit" and "Hurt" each on their own layer
    // Both sources are children of the head, which is why the head itself no longer has one.
    for (AudioSource* source : sources) EXPECT_EQ(source->transform().parent(), head);
    ASSERT_NE(ragdoll->sfxPlayer(), nullptr);
    EXPECT_EQ(&ragdoll->sfxPlayer()->sceneObject(), &head->sceneObject());
    EXPECT_FLOAT_EQ(ragdoll->sfxPlayer()->spatialBlend, 0.5f);
    EXPECT_NE(head->GetComponent<forms::DynamicVolumePlayerMute>(), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace mv8k::vehicles
