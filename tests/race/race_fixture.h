/*
 * Runs the game's layers on a simulated clock for the race tests and supplies track points that
 * work by position. SetUp registers the types and installs content and physics; from then on time
 * moves only as Step advances the clock and runs one engine frame, with Run and RunUntil built on
 * it. In those frames each track point compares the local bike's z with its own and reports start,
 * checkpoint or finish as a game event. Log lines gather in three lists that tests can inspect,
 * and TearDown resets the shared state so that the next test starts afresh.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/components/app_component_registry.h"
#include "app/events/game_events_registry.h"
#include "app/register_types.h"
#include "binding/register_types.h"
#include "engine/anim/animation_assets.h"
#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"
#include "engine/assets/scene_content.h"
#include "engine/audio/audio_assets.h"
#include "engine/core/log.h"
#include "engine/core/time/clock.h"
#include "engine/core/type_builder.h"
#include "engine/physics/physics_assets.h"
#include "engine/physics/physics_loop.h"
#include "engine/physics/physics_world.h"
#include "engine/register_types.h"
#include "engine/render/render_assets.h"
#include "engine/reset.h"
#include "engine/scene/engine_loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "forms/register_types.h"
#include "foundation/register_types.h"
#include "race/core/race_game_events.h"
#include "race/core/track_point_contracts.h"
#include "race/events/race_events_queue_manager.h"
#include "race/players/race_player_manager.h"
#include "race/register_types.h"
#include "server/register_types.h"
#include "uikit/register_types.h"
#include "vehicles/register_types.h"

namespace mv8k::race::testing_race {

// Track points that notice the local bike by its track position: once its physics root reaches their z.
// A bike put on a point counts as having reached it, as the trigger around a respawn spot would.
class TestTrackPoint : public engine::SceneBehaviour {
public:
    // Set once and never cleared, so a point reports at most once in its lifetime; a newly built
    // scene brings new points.
    bool passed = false;

    void OnUpdate() override {
        if (passed) return;
        auto players = app::AppComponentRegistry::Get<RacePlayerManager>();
        const auto& local = players ? players->localPlayer() : nullptr;
        const engine::Transform* bike = local ? local->vehiclePhysicsRoot.TryGet() : nullptr;
        // Only z is compared, so height and sideways distance do not matter. For a point at z 30,
        // a bike at 29.9 is too early and one at 30 counts. A bike placed at 30 also sets off
        // points further back on their first update.
        if (!bike || bike->position().z < transform().position().z) return;
        if (!Pass(*local)) return;
        passed = true;
    }

protected:
    // Returning false leaves the point armed, and it is asked again on the next frame.
    virtual bool Pass(const RacePlayerEntry& bike) = 0;
};

class TestStartPoint final : public TestTrackPoint, public IRaceStartPoint {
public:
    engine::Transform& trackTransform() const override { return transform(); }
    engine::Transform* respawnTransform() const override { return transform().Find("Respawn"); }

protected:
    bool Pass(const RacePlayerEntry&) override {
        // Sent straight through the registry, whereas checkpoint and finish go through the race's
        // event queue. Whether the bike is alive is not asked here.
        app::GameEventsRegistry::Invoke(RaceStartEnterGameEventData{{}, &transform()});
        return true;
    }
};

class TestCheckpoint final : public TestTrackPoint, public IRaceCheckpoint {
public:
    engine::Transform& trackTransform() const override { return transform(); }

protected:
    bool Pass(const RacePlayerEntry& bike) override {
        // A crashed bike that slides past does not use up the checkpoint.
        if (!bike.isAlive) return false;
        // With no queue registered the event is dropped, yet the point still counts as passed.
        if (auto queue = app::AppComponentRegistry::Get<RaceEventsQueueManager>())
            queue->AddGameEvent(RaceCheckpointEnterGameEventData{{}, &transform()});
        return true;
    }
};

class TestFinishPoint final : public TestTrackPoint, public IRaceFinishPoint {
public:
    engine::Transform& trackTransform() const override { return transform(); }

protected:
    bool Pass(const RacePlayerEntry& bike) override {
        if (!bike.isAlive) return false;
        if (auto queue = app::AppComponentRegistry::Get<RaceEventsQueueManager>())
            queue->AddGameEvent(RaceFinishEnterGameEventData{});
        return true;
    }
};

class TestRewardPoint final : public engine::SceneBehaviour, public IRaceRewardPoint {
public:
    engine::Transform& rewardTransform() const override { return transform(); }
};

// The game's layers and content on a simulated clock, with physics in the frame loop.
class RaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::Install(clock);
        // The sink captures this fixture, so TearDown has to replace it before the fixture is
        // destroyed.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line, const engine::EngineObject*) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
            if (level == engine::LogLevel::Info) infos.emplace_back(line);
        });
        engine::RegisterTypes();
        foundation::RegisterTypes();
        app::RegisterTypes();
        server::RegisterTypes();
        binding::RegisterTypes();
        uikit::RegisterTypes();
        forms::RegisterTypes();
        vehicles::RegisterTypes();
        // Unqualified, so lookup from this nested namespace finds the race layer's own function;
        // ResetState in TearDown works the same way.
        RegisterTypes();
        engine::ContentFiles::SetRoot("content");
        engine::SceneContent::Install();
        engine::RenderAssets::Install();
        engine::AudioAssets::Install();
        engine::AnimationAssets::Install();
        engine::PhysicsAssets::Install();
        engine::InstallPhysics();
        auto& world = engine::PhysicsWorld::Instance();
        // Covers all nine ordered pairs, including each layer with itself, so objects on these
        // three layers pass through one another.
        for (int a : {8, 9, 12})
            for (int b : {8, 9, 12}) world.IgnoreLayerCollision(a, b);
        _errors = std::make_unique<engine::ContentErrors::Collector>();
    }
    void TearDown() override {
        // The race layer is reset first, while the layers it builds on still stand. The log sink
        // goes after the resets, so lines written during them are still captured.
        ResetState();
        forms::ResetState();
        binding::ResetState();
        server::ResetState();
        app::ResetState();
        engine::ResetEngine();
        foundation::ResetState();
        _errors.reset();
        engine::Log::SetSink({});
        engine::Log::Reset();
        engine::Clock::Reset();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the frame runs, so each frame sees exactly one fixed step of
            // new time.
            clock->AdvanceSeconds(engine::Time::fixedDeltaTime);
            engine::EngineLoop::Instance().Step();
        }
    }
    // Adding a half rounds to the nearest frame. With a step of 0.02, half a second gives 25 even
    // if the division comes out just under it.
    void Run(float seconds) { Step(static_cast<int>(seconds / engine::Time::fixedDeltaTime + 0.5f)); }
    // Steps until the condition holds, at most `seconds` of frames; whether it held.
    bool RunUntil(const std::function<bool()>& condition, float seconds) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // check after the loop catches one that came true in the last frame.
        for (int i = 0; i < static_cast<int>(seconds / engine::Time::fixedDeltaTime); ++i) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }

    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
    std::vector<std::string> errors, warnings, infos;

private:
    std::unique_ptr<engine::ContentErrors::Collector> _errors;
};

}  // namespace mv8k::race::testing_race
