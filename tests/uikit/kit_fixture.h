#pragma once

#include "engine/scene/engine_loop.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_fixture.h"

namespace mv8k::uikit {

// The interface screen of the engine's tests; Tick runs whole engine frames (clocks, routines, destroys).
class KitTest : public engine::UiTest {
protected:
    void TearDown() override {
        UiTest::TearDown();
        engine::Time::Reset();
    }
    void Tick(float seconds = 1.0f / 60) {
        _clock->AdvanceSeconds(seconds);
        engine::CanvasUpdateRegistry::Instance().PerformUpdate();
        engine::EngineLoop::Instance().Step();
        engine::CanvasUpdateRegistry::Instance().PerformUpdate();
        engine::Input::Instance().BeginFrame();
    }
};

}  // namespace mv8k::uikit
