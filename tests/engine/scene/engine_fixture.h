#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time/clock.h"
#include "engine/reset.h"
#include "engine/scene/engine_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mv8k::engine {

// An engine on a simulated real-time clock that the test moves forward frame by frame.
class EngineFixture : public testing::Test {
protected:
    static constexpr double frame = 0.02;  // one fixed step a frame, unless the time scale says otherwise

    void SetUp() override {
        Clock::Install(clock);
        previousSink = Log::SetSink([this](LogLevel level, std::string_view line, const EngineObject*) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        ResetEngine();
        Clock::Reset();
        Log::SetSink(previousSink);
    }
    void Step(int frames = 1, double seconds = frame) {
        for (int i = 0; i < frames; ++i) {
            clock->AdvanceSeconds(seconds);
            EngineLoop::Instance().Step();
        }
    }

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::vector<std::string> journal;
    std::vector<std::string> errors;
    Log::Sink previousSink;
};

}  // namespace mv8k::engine
