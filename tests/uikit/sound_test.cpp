/*
 * Checks sound muting and the playing of effects by trigger name. A scheme maps a name to a layer,
 * a volume and clips; SfxPlayer keeps one audio source per layer and puts the chosen clip on it.
 * SoundManager owns the mute, which is stored in the preferences, and a change to it travels
 * through the manager's own signal and AppComponentChanges to SfxPlayerMute, which switches the
 * player on or off. The fixture gives each test its own data folder and resets the shared
 * registries afterwards.
 */
#include <filesystem>

#include <gtest/gtest.h>
#include <stdlib.h>

#include "app/components/app_component_changes.h"
#include "app/components/app_component_registry.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/core/type.h"
#include "engine/os/data_folder.h"
#include "engine/os/preferences.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_object.h"
#include "uikit/sound/sfx_player.h"
#include "uikit/widgets/register_widget_types.h"

namespace mv8k::uikit {
namespace {

using engine::AudioClip;
using engine::Handle;
using engine::ObjectStore;
using engine::Preferences;

class SoundTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "mv8k-sound-XXXXXX").string();
        // mkdtemp replaces the X characters inside the string it is given, so it needs a writable
        // buffer and not a temporary or a literal.
        _folder = mkdtemp(pattern.data());
        engine::DataFolder::Set(_folder);
        RegisterWidgetTypes();
        // SetSink hands back the sink that was in place, which is kept for TearDown. The lambda
        // captures the fixture and must not stay installed once the test is over.
        _sink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view, const engine::EngineObject*) {
            if (level == engine::LogLevel::Error) ++errors;
        });
    }
    void TearDown() override {
        engine::Log::SetSink(std::move(_sink));
        app::AppComponentChanges::Reset();
        app::AppComponentRegistry::Reset();
        engine::SceneManager::Reset();
        ObjectStore::Reset();
        engine::SceneGraph::Reset();
        engine::AudioSystem::Reset();
        engine::TypeRegistry::Reset();
        Preferences::Reset();
        engine::DataFolder::Reset();
        // The folder goes last, after Preferences and DataFolder have been reset.
        std::filesystem::remove_all(_folder);
    }
    // The clip belongs to the object store and the caller gets a handle to it. The name lets a
    // test tell which clip a layer has been given.
    Handle<AudioClip> Clip(std::string name) {
        auto& clip = ObjectStore::Instance().New<AudioClip>();
        clip.SetName(std::move(name));
        return clip;
    }
    // A started sound manager whose changes reach the subscribers of its type, as a feature wires it.
    std::shared_ptr<SoundManager> StartManager() {
        auto manager = std::make_shared<SoundManager>();
        // Subscribed before Construct, so a change raised while the manager starts up would be
        // passed on too.
        _wiring = manager->changed.Subscribe([] { app::AppComponentChanges::MarkAsChanged<SoundManager>(); });
        manager->Construct();
        // SfxPlayerMute is given no manager by the tests, so it depends on this registration.
        app::AppComponentRegistry::AddComponent(manager);
        return manager;
    }

    int errors = 0;
    std::filesystem::path _folder;
    engine::Log::Sink _sink;
    // Held by the fixture so that the relay set up in StartManager lasts beyond that call.
    engine::Subscription _wiring;
};

TEST_F(SoundTest, TheMuteIsKeptUnderSoundEnabledAndCountsTemporaryMutes) {
    auto manager = StartManager();
    AudioMute& mute = manager->mute();
    EXPECT_FALSE(mute.mute());
    int changes = 0;
    auto counting = mute.changed.Subscribe([&] { ++changes; });

    mute.SetMute(true);
    mute.SetMute(true);
    // The second call sets the value already held and raises nothing.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Preferences::Instance().GetInt("soundEnabled", -1), 1);  // 1 means muted
    mute.SetMute(false);
    EXPECT_EQ(Preferences::Instance().GetInt("soundEnabled", -1), 0);

    changes = 0;
    mute.AddTempMute();
    mute.AddTempMute();
    mute.RemoveTempMute();
    EXPECT_TRUE(mute.mute());
    mute.RemoveTempMute();
    EXPECT_FALSE(mute.mute());
    mute.RemoveTempMute();
    mute.ClearTempMute();
    // Two additions and two removals make four changes, although mute() stays true through the
    // first three. Removing or clearing when no temporary mute is left raises nothing, so the
    // count cannot fall below zero.
    EXPECT_EQ(changes, 4);

    // Written past the mute object, so it takes Reload to notice. Any of the values tried here
    // other than 0, including 3, reads as muted.
    Preferences::Instance().SetInt("soundEnabled", 3);
    mute.Reload();
    EXPECT_TRUE(mute.mute());
}

TEST_F(SoundTest, SchemesFindTriggersIgnoringCaseAndOverridesSwapOnlyClips) {
    auto scheme = std::make_shared<SfxScheme>();
    scheme->_layerCount = 2;
    auto hit = std::make_shared<SfxScheme::SfxLayerTrigger>();
    hit->name = "Hit";
    hit->layer = 1;
    hit->volume = 0.7f;
    hit->clips = {Clip("hit")};
    scheme->triggers.push_back(hit);

    SfxSchemeTrigger found;
    ASSERT_TRUE(scheme->GetClip("HIT", found));
    EXPECT_EQ(found.layer, 1);
    EXPECT_FLOAT_EQ(found.volume, 0.7f);
    EXPECT_FALSE(scheme->GetClip("Grunt", found));
    // The lookup before this one had filled found, so a miss must clear it and not leave the old
    // clips behind.
    EXPECT_TRUE(found.clips.empty());

    // The word override is reserved only in certain places of a declaration, so it is a valid
    // variable name here.
    auto override = std::make_shared<SfxOverrideScheme>();
    override->scheme = scheme;
    auto silent = std::make_shared<SfxOverrideScheme::TriggerOverride>();
    silent->name = "hit";
    override->overrides.push_back(silent);
    ASSERT_TRUE(override->GetClip("Hit", found));
    EXPECT_EQ(found.layer, 1);
    // The override's empty list replaces the clips, while the layer still comes from the scheme
    // underneath. This is how one trigger can be silenced without touching the shared scheme.
    EXPECT_TRUE(found.clips.empty());
    EXPECT_EQ(override->layerCount(), 2);

    auto& player = engine::SceneObject::Create("player").AddComponent<SfxPlayer>();
    player.SetScheme(override);
    player.SetTrigger("Hit");
    EXPECT_FALSE(player.layers()[1]->clip());  // an empty clip list plays nothing
    player.SetScheme(scheme);
    player.SetTrigger("hit");
    EXPECT_EQ(player.layers()[1]->clip()->name(), "hit");
    EXPECT_FLOAT_EQ(player.layers()[1]->volume(), 0.7f);
    EXPECT_EQ(errors, 0);

    // A layer the scheme does not have is logged and skipped.
    hit->layer = 5;
    player.SetTrigger("Hit");
    EXPECT_EQ(errors, 1);
}

TEST_F(SoundTest, LayersAreReusedAndTheLastOnesGoFirst) {
    auto scheme = std::make_shared<SfxScheme>();
    scheme->_layerCount = 3;
    auto& player = engine::SceneObject::Create("player").AddComponent<SfxPlayer>();
    player.SetScheme(scheme);
    ASSERT_EQ(player.layers().size(), 3u);
    EXPECT_EQ(player.layers()[2]->sceneObject().name(), "Layer_2");
    EXPECT_EQ(player.layers()[2]->transform().parent(), &player.transform());
    // Handles are used because they can still be asked after their object is destroyed, when a raw
    // pointer would dangle.
    const Handle<engine::AudioSource> first = player.layers()[0];
    const Handle<engine::AudioSource> last = player.layers()[2];
    scheme->_layerCount = 1;
    // Setting the same scheme again is enough to take up its new layer count. Going from 3 to 1
    // keeps the source at index 0 and removes those behind it.
    player.SetScheme(scheme);
    ASSERT_EQ(player.layers().size(), 1u);
    EXPECT_EQ(player.layers()[0], first);
    // Destruction is deferred, so the removed layers disappear from the store and from the
    // player's children only once this has run.
    ObjectStore::Instance().ProcessDestroys(0);
    EXPECT_FALSE(last);
    EXPECT_EQ(player.transform().childCount(), 1u);
}

TEST_F(SoundTest, AMutedPlayerFollowsThePreference) {
    // Written before the manager starts, so that it comes up muted and the player is switched off
    // as soon as SfxPlayerMute is added.
    Preferences::Instance().SetInt("soundEnabled", 1);
    auto manager = StartManager();
    auto scheme = std::make_shared<SfxScheme>();
    scheme->_layerCount = 1;
    auto hit = std::make_shared<SfxScheme::SfxLayerTrigger>();
    hit->name = "Hit";
    hit->volume = 1;
    hit->clips = {Clip("hit")};
    scheme->triggers.push_back(hit);
    auto& object = engine::SceneObject::Create("player");
    auto& player = object.AddComponent<SfxPlayer>();
    player.SetScheme(scheme);
    object.AddComponent<SfxPlayerMute>();
    EXPECT_FALSE(player.enabled());
    player.SetTrigger("Hit");
    // A trigger set while the player is disabled is dropped: no clip is put on the layer.
    EXPECT_FALSE(player.layers()[0]->clip());

    manager->mute().SetMute(false);
    // No frame runs in between, so the signal has to reach the player within SetMute itself.
    EXPECT_TRUE(player.enabled());
    player.SetTrigger("Hit");
    EXPECT_TRUE(player.layers()[0]->clip());
    manager->mute().AddTempMute();
    EXPECT_FALSE(player.enabled());
}

}  // namespace
}  // namespace mv8k::uikit
