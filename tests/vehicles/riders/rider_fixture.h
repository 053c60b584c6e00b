/*
 * Gives the rider tests an engine whose time and random numbers repeat from run to run. SetUp
 * installs a fake clock, a fixed seed and a log sink, then Boot registers the types and installs
 * the asset kinds; tests move time forward with Step and read what was reported from `errors`.
 * TearDown takes the global state down again, so each test starts from a fresh engine. The drawing
 * variant opens an offscreen window on top of that.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/components/app_component_registry.h"
#include "engine/anim/animation_assets.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"
#include "engine/assets/scene_content.h"
#include "engine/audio/audio_assets.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time/clock.h"
#include "engine/core/type.h"
#include "engine/core/type_builder.h"
#include "engine/physics/physics_assets.h"
#include "engine/physics/physics_loop.h"
#include "engine/register_types.h"
#include "engine/render/render_assets.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_settings.h"
#include "engine/render/window.h"
#include "engine/reset.h"
#include "engine/scene/engine_loop.h"
#include "engine/scene/scene_object.h"
#include "uikit/sound/sfx_scheme.h"
#include "vehicles/data/character_data.h"
#include "vehicles/riders/register_rider_types.h"

namespace mv8k::vehicles {

// An engine on a simulated clock with the game's content and the rider types.
class RiderFixture : public testing::Test {
protected:
    static constexpr double frame = 0.02;

    void SetUp() override {
        engine::Clock::Install(clock);
        // A fixed seed makes random choices the same in each run, so a failure can be repeated.
        engine::Random::Reset(7);
        // Warnings and errors go to `log`, errors to `errors` as well, and info lines are dropped.
        // The sink captures `this`, so TearDown has to put the previous one back before the
        // fixture is destroyed.
        _previousSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line, const auto*) {
            if (level != engine::LogLevel::Info) log.emplace_back(line);
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        Boot();
    }
    void TearDown() override {
        // The log sink is restored last, so messages written while the engine shuts down still
        // reach vectors that exist.
        app::AppComponentRegistry::Reset();
        engine::ResetEngine();
        engine::Assets::Reset();
        engine::ContentFiles::Reset();
        engine::ContentErrors::Reset();
        engine::Clock::Reset();
        engine::Log::SetSink(_previousSink);
    }

    // Types come first, as content is read into them, and the content root is set before the asset
    // kinds are installed. A derived fixture may change the root afterwards.
    void Boot() {
        engine::RegisterTypes();
        auto& types = engine::Types();
        types.Add<RiderRecord>("MV8K.Vehicles.RiderRecord", "MV8K.Vehicles");
        types.Add<CharacterInfo>("MV8K.Vehicles.CharacterInfo", "MV8K.Vehicles");
        types.Add<CharacterPartType>("MV8K.Vehicles.CharacterPartType", "MV8K.Vehicles");
        types.Add<CharacterPartInfo>("MV8K.Vehicles.CharacterPartInfo", "MV8K.Vehicles");
        types.Add<CharacterSuitInfo>("MV8K.Vehicles.CharacterSuitInfo", "MV8K.Vehicles");
        types.Add<CharacterSuitStyleInfo>("MV8K.Vehicles.CharacterSuitStyleInfo", "MV8K.Vehicles");
        uikit::RegisterSoundTypes();
        RegisterRiderTypes();
        engine::ContentFiles::SetRoot("content");
        engine::InstallPhysics();
        engine::SceneContent::Install();
        engine::RenderAssets::Install();
        engine::AnimationAssets::Install();
        engine::AudioAssets::Install();
        engine::PhysicsAssets::Install();
    }

    // The clock moves before the loop runs, so the loop sees the full time of the frame. Fifty
    // default frames make one simulated second, however long they take to run.
    void Step(int frames = 1, double seconds = frame) {
        for (int i = 0; i < frames; ++i) {
            clock->AdvanceSeconds(seconds);
            engine::EngineLoop::Instance().Step();
        }
    }

    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
    std::vector<std::string> log;
    // Tests end with `EXPECT_TRUE(errors.empty()) << errors.front()`; gtest evaluates the message
    // when the check fails, so front() is not called on an empty vector.
    std::vector<std::string> errors;

private:
    engine::Log::Sink _previousSink;
};

// A rider fixture that draws: an offscreen window of `size` points, closed with the render state after each test.
class RiderDrawingFixture : public RiderFixture {
protected:
    explicit RiderDrawingFixture(glm::ivec2 size) : _size(size) {}

    void SetUp() override {
        RiderFixture::SetUp();
        std::string error;
        engine::WindowSettings settings;
        settings.offscreen = true;
        settings.size = _size;
        _window = engine::Window::Open(settings, error);
        ASSERT_TRUE(_window) << error;
    }
    void TearDown() override {
        // The render state goes while the window is still open, and the window closes before the
        // engine is reset. If opening failed, _window is null and reset does nothing.
        engine::RenderPipeline::Reset();
        engine::RenderSettings::Reset();
        _window.reset();
        RiderFixture::TearDown();
    }

private:
    glm::ivec2 _size;
    std::unique_ptr<engine::Window> _window;
};

}  // namespace mv8k::vehicles
