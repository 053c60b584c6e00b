/*
 * Gives each test its own engine state, a clock that moves only through Step, and a journal to
 * write to. Derived fixtures that override SetUp must call this one first, because the clock, the
 * log sink and the registered types have to be in place before they use the engine.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/register_types.h"
#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/core/time/clock.h"
#include "engine/reset.h"
#include "engine/scene/engine_loop.h"
#include "foundation/jobs/async_job_pool.h"
#include "foundation/register_types.h"

namespace mv8k::app {

// A fresh engine and application core on a simulated clock; errors and faults of the log are kept.
class AppFixture : public testing::Test {
protected:
    static constexpr double frame = 0.02;  // seconds

    void SetUp() override {
        engine::Clock::Install(clock);
        // The sink captures this fixture, so it must be replaced before the fixture goes away.
        previousSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line, const auto*) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        foundation::RegisterTypes();
        RegisterTypes();
    }
    void TearDown() override {
        ResetState();
        foundation::AsyncJobPool::Reset();
        engine::ResetEngine();
        engine::Clock::Reset();
        // Put back last, so errors logged during the resets above still land in the errors list.
        engine::Log::SetSink(previousSink);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Time moves before the loop runs, so Step(3) makes three passes at 0.02, 0.04 and
            // 0.06 seconds after the start.
            clock->AdvanceSeconds(frame);
            engine::EngineLoop::Instance().Step();
        }
    }

    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
    std::vector<std::string> journal;
    std::vector<std::string> errors;
    engine::Log::Sink previousSink;
};

}  // namespace mv8k::app
