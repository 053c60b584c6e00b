/*
 * Gives the database tests small record types, a view that logs its text, and a base fixture that
 * sets up the engine around a folder of content files. SetUp fills global state such as the clock,
 * the type registry, the content root and the log sink, and TearDown resets it so that the next
 * test starts afresh. Log lines and content mistakes are collected along the way for tests to
 * compare. Time moves only when a test advances the clock, usually through Step.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/db/db_item.h"
#include "app/db/db_list.h"
#include "app/db/db_text.h"
#include "app/db/db_text_utils.h"
#include "app/register_types.h"
#include "app/scenes/scene_view_base.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"
#include "engine/assets/scene_content.h"
#include "engine/core/log.h"
#include "engine/core/time/clock.h"
#include "engine/core/type_builder.h"
#include "engine/register_types.h"
#include "engine/reset.h"
#include "engine/scene/engine_loop.h"
#include "foundation/jobs/async_job_pool.h"
#include "foundation/register_types.h"

namespace mv8k::app::testing_db {

struct TestCurrency : DBItem {
    int value = 0;
    static void Describe(engine::TypeBuilder<TestCurrency>& type) {
        // Content files set the member by the name given here, so renaming it means editing the
        // fixture records too.
        type.Base<DBItem>().Field("value", &TestCurrency::value);
    }
};

struct TestLevel : DBItem {
    static void Describe(engine::TypeBuilder<TestLevel>& type) { type.Base<DBItem>(); }
};

// Not a DBItem, so tests can offer it where a record is expected and see it passed over.
struct TestNote {
    std::string text;
    static void Describe(engine::TypeBuilder<TestNote>& type) { type.Field("text", &TestNote::text); }
};

// Writes the localised text of its key to the log when its scene has loaded: shows whether a hook ran.
class TextLogView final : public SceneViewBase {
public:
    std::string key;
    static void Describe(engine::TypeBuilder<TextLogView>& type) {
        type.Base<SceneViewBase>().Field("key", &TextLogView::key);
    }

protected:
    void OnConstruct() override { engine::Log::Info("{0}", DBTextUtils::Localize(key)); }
};

// Registers the data types, points the content root at a fixture folder and records the log.
class DBTest : public ::testing::Test {
protected:
    explicit DBTest(std::string root = "tests/app/db/fixtures") : _root(std::move(root)) {}

    void SetUp() override {
        engine::Clock::Install(clock);
        engine::RegisterTypes();
        foundation::RegisterTypes();
        // Without a qualifier this finds the function of the enclosing app namespace, after those
        // of the engine and foundation.
        RegisterTypes();
        engine::Types().Add<TestCurrency>("Test.TestCurrency", "Test");
        engine::Types().Add<TestLevel>("Test.TestLevel", "Test");
        engine::Types().Add<TestNote>("Test.TestNote", "Test");
        engine::Types().Add<TextLogView>("Test.TextLogView", "Test");
        engine::ContentFiles::SetRoot(_root);
        engine::SceneContent::Install();
        _errors = std::make_unique<engine::ContentErrors::Collector>();
        // The sink captures this, so it must be replaced before the fixture is destroyed. The line
        // arrives as a view and is copied, because logs keeps it beyond the call.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line, const engine::EngineObject*) {
            logs.push_back({level, std::string(line)});
        });
    }

    void TearDown() override {
        ResetState();
        foundation::AsyncJobPool::Reset();
        _errors.reset();
        engine::ResetEngine();
        // Removed after the resets above, so lines they log still go to the logs member, which is
        // alive until the fixture is destroyed.
        engine::Log::SetSink({});
        engine::Log::Reset();
        engine::Clock::Reset();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the loop runs, so the work of a frame sees that frame's time.
            // Step(2) makes two frames of 0.02 seconds, not one of 0.04.
            clock->AdvanceSeconds(0.02);
            engine::EngineLoop::Instance().Step();
        }
    }

    std::vector<std::string> Lines(engine::LogLevel level) const {
        std::vector<std::string> lines;
        for (const auto& [at, line] : logs)
            if (at == level) lines.push_back(line);
        return lines;
    }
    std::vector<std::string> ContentMistakes() const {
        std::vector<std::string> texts;
        for (const auto& error : _errors->errors) texts.push_back(error.text());
        return texts;
    }

    std::vector<std::pair<engine::LogLevel, std::string>> logs;
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();

private:
    std::string _root;
    std::unique_ptr<engine::ContentErrors::Collector> _errors;
};

}  // namespace mv8k::app::testing_db
