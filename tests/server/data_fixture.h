/*
 * Puts a fake clock and a log sink that collects errors in place before a test, and resets the
 * shared registries, job pool, engine and clock after it. A derived fixture that overrides SetUp
 * or TearDown has to call these versions as well.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/components/app_component_registry.h"
#include "app/events/game_events_registry.h"
#include "engine/core/log.h"
#include "engine/core/time/clock.h"
#include "engine/reset.h"
#include "foundation/jobs/async_job_pool.h"
#include "foundation/json/hash.h"
#include "server/data/buckets/app_data_bucket_registry.h"
#include "server/data/register_data_types.h"
#include "server/data/types/runtime_meta_settings.h"
#include "server/simulator/simulator_request_queue.h"

namespace mv8k::server {

// Fresh runtime data state on a simulated clock; errors of the log are kept.
class DataFixture : public testing::Test {
protected:
    void SetUp() override {
        engine::Clock::Install(clock);
        // The sink captures this, so it must be taken out before the fixture is destroyed; the
        // previous sink is kept for that.
        previousSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line, const auto*) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        ResetDataState();
        app::AppComponentRegistry::Reset();
        app::GameEventsRegistry::Reset();
        foundation::AsyncJobPool::Reset();
        engine::ResetEngine();
        engine::Clock::Reset();
        // Restored last, so errors logged by the resets above are still collected.
        engine::Log::SetSink(previousSink);
    }
    static std::shared_ptr<foundation::Hash> Json(std::string_view text) {
        auto json = foundation::Hash::FromString(text);
        // A failed parse marks the test as failed but does not stop it, so the caller can still
        // receive null.
        EXPECT_NE(json, nullptr) << text;
        return json;
    }

    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
    std::vector<std::string> errors;
    engine::Log::Sink previousSink;
};

}  // namespace mv8k::server
