#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/core/time/clock.h"
#include "engine/reset.h"
#include "engine/scene/engine_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "foundation/jobs/async_job_pool.h"

namespace mv8k::foundation {

// A fresh engine on a simulated real-time clock that the test moves on frame by frame; errors are kept.
class JobsFixture : public testing::Test {
protected:
    static constexpr double frame = 0.02;  // seconds

    void SetUp() override {
        engine::Clock::Install(clock);
        previousSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line, const auto*) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        AsyncJobPool::Reset();
    }
    void TearDown() override {
        AsyncJobPool::Reset();
        engine::ResetEngine();
        engine::Clock::Reset();
        engine::Log::SetSink(previousSink);
    }
    void Step(int frames = 1, double seconds = frame) {
        for (int i = 0; i < frames; ++i) {
            clock->AdvanceSeconds(seconds);
            engine::EngineLoop::Instance().Step();
        }
    }
    // The end of a frame without a frame: destroys what was asked for.
    static void EndFrame() {
        engine::ObjectStore::Instance().ProcessDestroys(0);
        engine::ObjectStore::Instance().Collect();
    }
    static engine::SceneObject& Make(std::string name, engine::SceneObject* parent = nullptr) {
        return engine::SceneObject::Create(std::move(name), parent ? &parent->transform() : nullptr);
    }

    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
    std::vector<std::string> errors;
    engine::Log::Sink previousSink;
};

}  // namespace mv8k::foundation
