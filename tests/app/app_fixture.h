#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/register_types.h"
#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/scene/engine_loop.h"
#include "engine/scene/time.h"
#include "foundation/jobs/async_job_pool.h"
#include "foundation/pools/register_pool_types.h"

namespace mv8k::app {

// A fresh engine and application core on a simulated clock; errors and faults of the log are kept.
class AppFixture : public testing::Test {
protected:
    static constexpr double frame = 0.02;  // seconds

    void SetUp() override {
        engine::Time::SetRealClock([this] { return now; });
        previousSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line, const auto*) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        foundation::RegisterPoolTypes();
        RegisterTypes();
    }
    void TearDown() override {
        ResetState();
        foundation::AsyncJobPool::Reset();
        engine::ResetEngine();
        engine::Time::SetRealClock({});
        engine::Log::SetSink(previousSink);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            now += frame;
            engine::EngineLoop::Instance().Step();
        }
    }

    double now = 0;
    std::vector<std::string> journal;
    std::vector<std::string> errors;
    engine::Log::Sink previousSink;
};

}  // namespace mv8k::app
