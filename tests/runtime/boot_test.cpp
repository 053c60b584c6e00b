/*
 * Boots the game's real content on a fake clock and checks how far the start-up comes without a
 * server. The fixture registers the types and content, then the test loads the boot scene and
 * steps the engine loop until the log says that the wait for the login has begun. Log lines are
 * the main evidence for the order and weight of the steps, while the scenes and registries show
 * what the core package has built. Much of this state is global, so teardown has to reset it for
 * the next test.
 */
#include "programs/runtime/boot.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/components/app_component_registry.h"
#include "app/features/app_node.h"
#include "app/loop/engine_loop_manager.h"
#include "app/packages/app_module_initialization.h"
#include "app/startup/app_startup_initiator.h"
#include "engine/assets/content_file.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/time/clock.h"
#include "engine/physics/physics_loop.h"
#include "engine/scene/engine_loop.h"
#include "engine/scene/scene.h"
#include "forms/manager/gui_form_manager.h"
#include "forms/music/music_manager.h"
#include "forms/sound/ui_sound_manager.h"

namespace mv8k::programs {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// The game's own content, booted with every layer registered, as the game boots it but without a window.
class BootTest : public ::testing::Test {
protected:
    // The clock and the content root come first, so that whatever registration and content set-up
    // read is already in place. Content goes in after the types it is made of have been
    // registered.
    void SetUp() override {
        engine::Clock::Install(clock);
        engine::ContentFiles::SetRoot("content");
        RegisterAllTypes();
        InstallContent();
        engine::InstallPhysics();
    }
    // The sink captures the fixture, so it is taken out before the rest is torn down and must not
    // outlive the test. The clock is reset last, after the systems that may still read it.
    void TearDown() override {
        engine::Log::SetSink({});
        ResetAllState();
        engine::AudioSystem::Reset();
        engine::Log::Reset();
        engine::Clock::Reset();
    }
    // Moves the fake clock by 20 ms and runs one frame, so the test does not depend on the speed
    // of the machine.
    void Step() {
        clock->AdvanceSeconds(0.02);
        engine::EngineLoop::Instance().Step();
    }

    // Looks at root objects only, first in the loaded scenes and then among those kept across
    // scene changes. It returns null until the boot scene has loaded, and the result should be
    // fetched again after a step, as scenes change during the boot.
    static app::AppStartupInitiator* Initiator() {
        for (const auto& scene : engine::SceneManager::Instance().scenes())
            for (engine::SceneObject* root : scene->roots())
                if (auto* initiator = root->GetComponent<app::AppStartupInitiator>()) return initiator;
        for (engine::SceneObject* root : engine::SceneManager::Instance().keptScene().roots())
            if (auto* initiator = root->GetComponent<app::AppStartupInitiator>()) return initiator;
        return nullptr;
    }
    static engine::SceneObject* KeptRoot(std::string_view name) {
        for (engine::SceneObject* root : engine::SceneManager::Instance().keptScene().roots())
            if (root->name() == name) return root;
        return nullptr;
    }
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
    std::vector<std::string> logs;
    std::vector<std::string> infos;
};

TEST_F(BootTest, TheBootSceneRunsItsStepsAndTheCorePackageBringsTheInterfaceMusicAndSounds) {
    // Warnings and worse go to one list, which must stay empty to the end. Info lines go to the
    // other, where the start-up reports its steps.
    auto sink =
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line, const engine::EngineObject*) {
            if (level >= engine::LogLevel::Warning) logs.emplace_back(line);
            if (level == engine::LogLevel::Info) infos.emplace_back(line);
        });
    engine::SceneManager::Instance().LoadSceneAsync("Boot");
    // Up to the wait for the login, which no server answers here; the sign-in platforms, the first-run notices
    // and the menu follow it.
    const auto noticeShown = [this] {
        // The whole line has to match, so a change to the step's name, its place or the number of
        // steps ends in a failed wait. The place counts from zero, which fits the five finished
        // steps expected below.
        return std::find(infos.begin(), infos.end(), "Start step \"Login wait\" 5/10") != infos.end();
    };
    std::vector<float> progress;
    // At most 100 frames, which is 2 s on the fake clock. A boot that hangs therefore fails at the
    // check after the loop instead of running forever.
    for (int frame = 0; frame < 100 && !noticeShown(); ++frame) {
        Step();
        const app::AppStartupInitiator* initiator = Initiator();
        if (!initiator) continue;
        progress.push_back(initiator->initializationProgress());
    }
    app::AppStartupInitiator* initiator = Initiator();
    ASSERT_NE(initiator, nullptr);
    ASSERT_TRUE(noticeShown());
    // Progress may stand still between frames but must never go back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

    // The steps ran in order with their weights: 1 and 2 of 10.75.
    std::vector<std::string> finished;
    for (const auto& line : infos)
        if (line.starts_with("Finish step")) finished.push_back(line);
    ASSERT_EQ(finished.size(), 5u) << "the database, the core and meta packages, the scene, the login's start";
    EXPECT_THAT(finished[1], HasSubstr("\"Core package\""));
    // The share includes the step just finished: (1 + 2) / 10.75 = 0.2791.
    EXPECT_THAT(finished[1], HasSubstr("27.91%"));

    // The core package's root, with the interface under it, outlives the change to the start-up's scene.
    engine::SceneObject* root = KeptRoot("Core@Modules");
    ASSERT_NE(root, nullptr);
    // This component on the root leads to the package's node, which is how the test reaches its
    // features and components.
    auto* handler = root->GetComponent<app::AppModuleInitialization::AppNodeDestroyHandler>();
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(handler->node->isConstructed());
    EXPECT_EQ(handler->node->featureCount(), 4u) << "the core initializer, sounds, bikes and riders";
    EXPECT_EQ(engine::SceneManager::Instance().activeScene().name(), "Entry");
    EXPECT_EQ(forms::GUIForms::GetInstances().size(), 1u);
    EXPECT_EQ(forms::GUIForms::GetLayers().size(), 9u)
        << "base, race, popup, error, transition, notices, loading, ads, toast";
    const auto sounds = app::AppComponentRegistry::Get<forms::UISoundManager>();
    ASSERT_NE(sounds, nullptr) << (logs.empty() ? "" : logs.front());
    // Sounds attach to the interface's pool when they are built. A count of 0 would mean that they
    // were built before there was an interface to attach to.
    EXPECT_EQ(sounds->poolHandlerCount(), 1u) << "the interface stood before the sounds were built";
    const auto loop = handler->node->GetComponent<app::EngineLoopManager>();
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->updatableCount(), 1u) << "the music";

    // The message is evaluated only when the check fails, and then the list has a first entry to
    // show.
    EXPECT_TRUE(logs.empty()) << logs.front();
}

}  // namespace
}  // namespace mv8k::programs
