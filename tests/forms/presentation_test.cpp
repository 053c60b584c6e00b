/*
 * Checks what the player sees and hears around forms: popups shown once, music fades and mute,
 * click sounds, layered sound effects, marker lookup and code events. The fixture gives each test
 * its own temporary data folder and a built screen. Tests then advance time with Step and read the
 * result back from live objects such as audio sources, views and stored preferences.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <stdlib.h>

#include "app/components/app_component_registry.h"
#include "engine/audio/audio_system.h"
#include "engine/os/data_folder.h"
#include "engine/os/preferences.h"
#include "engine/ui/controls/button.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/music/music_manager.h"
#include "forms/popups/popup_window_job.h"
#include "forms/popups/ui_code_game_event.h"
#include "forms/sound/dynamic_volume_sfx_player.h"
#include "forms/sound/ui_sound_manager.h"
#include "forms/tutorial/ui_element_root.h"
#include "forms_fixture.h"

namespace mv8k::forms::testing_forms {
namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::Handle;
using engine::Preferences;

class PresentationTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        // mkdtemp writes the unique name over the X's in the buffer it is given, so the pattern
        // has to be a writable string and not a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "mv8k-forms-XXXXXX").string();
        _folder = mkdtemp(pattern.data());
        engine::DataFolder::Set(_folder);
        BuildScreen();
        Step();
    }
    // Preferences are reset while the data folder still points at the temporary directory; the
    // directory itself is removed last, after everything set up on top of it has been reset.
    void TearDown() override {
        engine::AudioSystem::Reset();
        FormsTest::TearDown();
        Preferences::Reset();
        engine::DataFolder::Reset();
        std::filesystem::remove_all(_folder);
    }
    // Each call makes a new clip object, even for a repeated name. A test that needs the same clip
    // twice has to keep the handle.
    static Handle<AudioClip> Clip(std::string name) {
        auto& clip = engine::ObjectStore::Instance().New<AudioClip>();
        clip.SetName(std::move(name));
        return Handle<AudioClip>(&clip);
    }
    static std::vector<AudioSource*> Sources(engine::SceneObject& object) {
        std::vector<AudioSource*> sources;
        object.GetComponents(sources);
        return sources;
    }

    std::filesystem::path _folder;
};

// The popup's "callback" as the form received it.
engine::Value PopupCallback(const std::shared_ptr<IGUIFormInfo>& info) {
    // Looks at the first view only. A form that isn't there, has no views or got no params gives
    // an empty Value, which the caller's check of the kind then catches.
    GUIForm* form = GUIFormManagerUtils::FindFormInstance(info.get());
    auto* view =
        form ? dynamic_cast<TestView*>(form->GetViews().empty() ? nullptr : form->GetViews()[0].TryGet()) : nullptr;
    return view && view->params ? view->params->Get("callback") : engine::Value();
}

TEST_F(PresentationTest, AOncePopupShowsUntilAcceptedAndALateTapAcceptsNothingElse) {
    // A stored 1 means already seen: Start returns true, the job is done at once and no form
    // becomes active.
    Preferences::Instance().SetInt("terms", 1);
    auto seen = foundation::AsyncJobPool::Get<PopupWindowJob>();
    seen->formInfo = Info("Alpha");
    seen->_isWindowSeenKey = "terms";
    EXPECT_TRUE(seen->Start());
    EXPECT_TRUE(seen->done());
    EXPECT_FALSE(GUIFormManagerUtils::IsActiveForm(Info("Alpha").get()));
    seen->Dispose();

    // The key exists but holds -1, so the popup still shows; only accepting it writes 1.
    Preferences::Instance().SetInt("notice", -1);
    auto job = foundation::AsyncJobPool::Get<PopupWindowJob>();
    job->formInfo = Info("Gamma");
    job->_isWindowSeenKey = "notice";
    job->Start();
    Step(3);
    // Copied out of the view here so that it outlives the job's Dispose and can be called again as
    // the late tap.
    const engine::Value accept = PopupCallback(Info("Gamma"));
    ASSERT_EQ(accept.kind(), engine::Value::Kind::Callback);
    EXPECT_FALSE(job->done());
    accept.Call();
    EXPECT_TRUE(job->done());
    EXPECT_EQ(Preferences::Instance().GetInt("notice"), 1);
    job->Dispose();

    // The pool hands the same job to the next notice; the old form's second tap must not accept it.
    auto next = foundation::AsyncJobPool::Get<PopupWindowJob>();
    next->formInfo = Info("Beta");
    next->_isWindowSeenKey = "early";
    next->Start();
    accept.Call();
    EXPECT_FALSE(next->done());
    // The missing key shows that the old callback didn't write the new job's seen flag either.
    EXPECT_FALSE(Preferences::Instance().HasKey("early"));
    next->Dispose();
}

TEST_F(PresentationTest, MusicFadesInSlowlyOnceThenCrossFadesQuickly) {
    MusicManager music;
    music.Construct();
    // Converts seconds to frames of 0.02 s, so 3.8 gives 190. Adding 0.5 before the cast rounds,
    // as the division may land just below a whole number. The manager is updated by hand after
    // each frame.
    const auto step = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) {
            Step();
            music.Update();
        }
    };
    const auto ride = Clip("ride");
    music.PlayMusic(ride);
    AudioSource* first = music.currentAudioSource();
    ASSERT_NE(first, nullptr);
    // 3.8 s is still short of the 4 s fade, and the next 0.4 s brings the total to 4.2 s, so
    // neither check depends on the exact frame.
    step(3.8);
    EXPECT_LT(first->volume(), 1.0f) << "the first fade-in takes 4 s";
    step(0.4);
    EXPECT_EQ(first->volume(), 1.0f);

    music.PlayMusic(ride);
    EXPECT_EQ(music.currentAudioSource(), first) << "the same clip restarts nothing";

    music.PlayMusic(Clip("finish"));
    AudioSource* second = music.currentAudioSource();
    // At 0.3 s of the 0.5 s cross-fade both sources are alive; at 0.6 s the new one is at full
    // volume and the old one is removed.
    step(0.3);
    EXPECT_EQ(Sources(*music.audioObject()).size(), 2u);
    step(0.3);
    EXPECT_EQ(second->volume(), 1.0f) << "later fade-ins take 0.5 s";
    EXPECT_EQ(Sources(*music.audioObject()).size(), 1u) << "the old track faded out and went";
    music.Deconstruct();
}

TEST_F(PresentationTest, MusicStartsMutedWhenTheStoredFlagIsOne) {
    // Stored before Construct, so the source that PlayMusic makes is muted from the start.
    // Unmuting later must reach that source and also write 0 back to the preference.
    Preferences::Instance().SetInt(MusicManager::MuteKey, 1);
    MusicManager music;
    music.Construct();
    music.PlayMusic(Clip("menu"));
    EXPECT_TRUE(music.currentAudioSource()->mute());
    music.mute().SetMute(false);
    EXPECT_FALSE(music.currentAudioSource()->mute());
    EXPECT_EQ(Preferences::Instance().GetInt(MusicManager::MuteKey), 0);
    music.Deconstruct();
}

TEST_F(PresentationTest, PooledFormsGetOneClickSoundPerButtonAndDesignersKeepTheirs) {
    auto sounds = std::make_shared<UISoundManager>();
    sounds->Construct();
    EXPECT_EQ(sounds->poolHandlerCount(), 1u);
    const auto clicker = app::DBList::GetItem<GUIFormInfo>("Clicker");
    // Opens and closes the form twice before the open that is checked. If a click component were
    // added on every open, the buttons would carry several by then instead of one.
    for (int round = 0; round < 2; ++round) {
        GUIFormManagerUtils::SimpleOpen(clicker, true);
        Step(2);
        GUIFormManagerUtils::SimpleClose(clicker, true);
        Step(2);
    }
    GUIFormManagerUtils::SimpleOpen(clicker, true);
    Step(2);
    GUIForm* form = GUIFormManagerUtils::FindFormInstance(clicker.get());
    ASSERT_NE(form, nullptr);
    std::vector<engine::Button*> buttons;
    form->sceneObject().GetComponentsInChildren(buttons, true);
    ASSERT_EQ(buttons.size(), 3u);
    for (engine::Button* button : buttons) {
        std::vector<SfxButtonClick*> clicks;
        button->sceneObject().GetComponents(clicks);
        ASSERT_EQ(clicks.size(), 1u) << button->sceneObject().name();
        // "Tuned" comes with a click component of its own, whose trigger must not be overwritten;
        // the other buttons get the default "Click".
        EXPECT_EQ(clicks[0]->trigger, button->sceneObject().name() == "Tuned" ? "Other" : "Click");
    }
    sounds->Deconstruct();
}

// Whatever the layer count, the only trigger is "Engine" on layer 0, at half volume and with a
// single clip. Layers above 0 therefore exist without a trigger, and the 0.5 is a factor in the
// volumes expected below.
std::shared_ptr<uikit::SfxScheme> Scheme(int layers, const Handle<AudioClip>& clip) {
    auto scheme = std::make_shared<uikit::SfxScheme>();
    scheme->_layerCount = layers;
    auto engineLoop = std::make_shared<uikit::SfxScheme::SfxLayerTrigger>();
    engineLoop->name = "Engine";
    engineLoop->layer = 0;
    engineLoop->volume = 0.5f;
    engineLoop->clips = {clip};
    scheme->triggers.push_back(engineLoop);
    return scheme;
}

TEST_F(PresentationTest, DynamicVolumeLayersFollowTheSchemeAndKeepTheMute) {
    auto& object = engine::SceneObject::Create("Bike");
    auto& player = object.AddComponent<DynamicVolumeSfxPlayer>();
    const auto clip = Clip("idle");
    player.SetScheme(Scheme(2, clip));
    // Muted while there are two layers, so Layer_2, made by the next scheme, has to take over a
    // mute that was set before it existed.
    player.SetMute(true);
    player.SetScheme(Scheme(3, clip));
    ASSERT_EQ(player.layers().size(), 3u);
    EXPECT_EQ(player.layers()[2]->sceneObject().name(), "Layer_2");
    EXPECT_TRUE(player.layers()[2]->mute());
    player.SetScheme(Scheme(1, clip));
    EXPECT_EQ(player.layers().size(), 1u);
    EXPECT_EQ(object.transform().childCount(), 1u) << "dropped layers leave the hierarchy at once";
    // A name the scheme has no trigger for reads as silent.
    EXPECT_EQ(player.GetVolume("Horn"), 0.0f);
}

TEST_F(PresentationTest, APlayingLoopIsRetunedWithoutARestart) {
    auto& object = engine::SceneObject::Create("Bike");
    auto& player = object.AddComponent<DynamicVolumeSfxPlayer>();
    player.loop = true;
    player.dontRandomizeClip = true;
    const auto idle = Clip("idle");
    player.SetScheme(Scheme(1, idle));
    player.SetTrigger("Engine", 1.0f, 1.0f);
    AudioSource& source = *player.layers()[0];
    ASSERT_TRUE(source.isPlaying());
    auto scheme = Scheme(1, Clip("throttle"));
    player.SetScheme(scheme);  // same layer count: the source stays
    player.SetTrigger("Engine", 0.5f, 1.4f);
    // The new scheme lists another clip, but the running loop keeps the old one; only volume and
    // pitch change. The volume is the trigger's 0.5 times the requested 0.5, so 0.25, while the
    // pitch is passed through as 1.4.
    EXPECT_EQ(source.clip(), idle);
    EXPECT_FLOAT_EQ(source.volume(), 0.25f);
    EXPECT_FLOAT_EQ(source.pitch(), 1.4f);
    EXPECT_FLOAT_EQ(player.GetVolume("engine"), 0.25f);
}

TEST_F(PresentationTest, ARootIsFoundByAllItsMarkersIgnoringCaseAndTheFirstEnabledWins) {
    auto& a = engine::SceneObject::Create<engine::RectTransform>("A");
    auto& b = engine::SceneObject::Create<engine::RectTransform>("B");
    auto& rootA = a.AddComponent<UIElementRoot>();
    auto& rootB = b.AddComponent<UIElementRoot>();
    // Both roots get the same two markers, so nothing but their order can decide between them.
    for (auto* root : {&rootA, &rootB}) {
        for (const char* text : {"Level", "Play"}) {
            auto& marker = root->sceneObject().AddComponent<UIElementMarker>();
            marker.SetMarker(text);
            root->AddMarker(marker);
        }
    }
    EXPECT_EQ(UIElementRoot::FindElementWithMarkers({"play", "LEVEL"}), &rootA);
    // An empty list rules out no root, so the first one wins. In the next check one unmatched
    // marker, "Shop", is enough to rule out both.
    EXPECT_EQ(UIElementRoot::FindElementWithMarkers({}), &rootA);
    EXPECT_EQ(UIElementRoot::FindElementWithMarkers({"Play", "Shop"}), nullptr);
    // Deactivating A takes it out of the search, and B is found in its place.
    a.SetActive(false);
    EXPECT_EQ(UIElementRoot::FindElementWithMarkers({"Play"}), &rootB);
}

TEST_F(PresentationTest, ACodeListenerFiresForItsKeyInAnyCaseAndOnlyWhileEnabled) {
    engine::SceneObject* listener = engine::SceneContent::Instantiate("templates/CodeListener", nullptr);
    ASSERT_NE(listener, nullptr);
    Step();
    int fired = 0;
    auto clicks = listener->GetComponent<engine::Button>()->onClick.Subscribe([&] { ++fired; });
    // The event carries only the code computed from the string, so a listener can match on nothing
    // else.
    const auto raise = [](const char* key) {
        app::UICodeGameEventData event;
        event.code = app::UICodeGameEventData::GetCodeFromString(key);
        app::GameEventsRegistry::Invoke(event);
    };
    raise("HighlightMapTaskCounter");
    raise("HighlightShop");
    EXPECT_EQ(fired, 1);
    listener->GetComponent<CodeGameEventUIListener>()->SetEnabled(false);
    raise("HighlightMapTaskCounter");
    // Enabled again before the count is read, so that an event held back during the pause would
    // show up as a second click.
    listener->GetComponent<CodeGameEventUIListener>()->SetEnabled(true);
    EXPECT_EQ(fired, 1) << "an event raised while disabled is not replayed";
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
