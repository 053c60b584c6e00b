/*
 * Runs the debug panel through a handler that redraws it on each pass, and checks which button a
 * click reaches, how the panel recovers from a fault and what it paints. Click feeds the shared
 * Input and calls the panel's Frame, which runs the Draw handler; Draw reads screen and flashing
 * and writes clicked. Tests steer through those three fields, and only the drawing test opens a
 * window.
 */
#include "engine/ui/debug_panel.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/input/input.h"
#include "engine/render/image_file.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/ui/text/font.h"

namespace mv8k::engine {
namespace {

class DebugPanelTest : public testing::Test {
protected:
    void SetUp() override {
        _subscription = DebugPanel::Instance().onGui.Subscribe([this] { Draw(); });
    }
    // The panel, input, fonts and object store are shared by the whole process, so each test has
    // to leave them fresh for the next.
    void TearDown() override {
        _subscription.End();
        DebugPanel::Reset();
        Input::Reset();
        Font::Reset();
        ObjectStore::Reset();
    }
    // A panel of 500 × 500 units scaled to the screen from its top left corner: a message, two buttons of
    // 250 × 50 in a row, one below.
    void Draw() {
        DebugPanel& panel = DebugPanel::Instance();
        // The smaller ratio keeps the whole square on the screen: 1000 by 1500 gives min(2, 3) =
        // 2.
        panel.SetScale(std::min(static_cast<float>(screen.x) / 500, static_cast<float>(screen.y) / 500));
        panel.BeginArea({0, 0, 500, 500});
        panel.BeginVertical("box");
        panel.Label("Login request");
        const Color before = panel.color();
        for (int row = 0; row < 2; ++row) {
            panel.BeginHorizontal();
            // The second condition stops after three buttons: indices 0 and 1 in the first row, 2
            // alone in the second.
            for (int column = 0; column < 2 && row * 2 + column < 3; ++column) {
                const int index = row * 2 + column;
                panel.SetColor(index == flashing ? Color{1, 0.92f, 0.02f, 1} : before);
                // Written only on a hit, so the value outlasts the pass; a test sets it back to -1
                // before the next click it checks.
                if (panel.Button("[" + std::to_string(index + 1) + "] Choice", 240, 50)) clicked = index;
                panel.SetColor(before);
            }
            panel.EndHorizontal();
        }
        panel.EndVertical();
        panel.EndArea();
    }
    // A press and release at a point in pixels from the top left.
    void Click(glm::vec2 point) {
        Input& input = Input::Instance();
        // Input counts y from the bottom: on a screen 1500 high, a point 120 from the top becomes
        // 1380.
        const glm::vec2 at{point.x, static_cast<float>(screen.y) - point.y};
        // Move, press and release each get a frame of their own, so the panel sees the pointer in
        // place before the button goes down.
        for (int step = 0; step < 3; ++step) {
            input.BeginFrame();
            if (step == 0) input.MoveMouse(at);
            if (step == 1) input.PressMouse(0, at);
            if (step == 2) input.ReleaseMouse(0, at);
            DebugPanel::Instance().Frame(screen, 1.0f / 60);
        }
    }
    glm::ivec2 screen{1000, 1500};
    int clicked = -1;
    // No button has index -1, so none is tinted until a test chooses one.
    int flashing = -1;
    Subscription _subscription;
};

TEST_F(DebugPanelTest, ButtonsAreHitWhereTheScaledPanelDrawsThem) {
    // Scale 2: the second button of the first row spans about 250 to 490 units across.
    Click({2 * 370, 2 * 60});
    EXPECT_EQ(clicked, 1);
    clicked = -1;
    // At scale 2 this is the unit point (120, 112), on the third button, which has index 2.
    Click({2 * 120, 2 * 112});  // the row below
    EXPECT_EQ(clicked, 2);
    clicked = -1;
    Click({2 * 120, 2 * 400});  // below every button
    EXPECT_EQ(clicked, -1);

    screen = {500, 500};  // scale 1: the same pixel now lies below the buttons
    Click({370, 2 * 60 + 40});
    EXPECT_EQ(clicked, -1);
}

TEST_F(DebugPanelTest, AFaultInAHandlerLeavesThePanelWhole) {
    int errors = 0;
    // The sink holds a reference to the local counter, so the previous one must be back before
    // this test returns.
    const auto previous = Log::SetSink(
        [&](LogLevel level, std::string_view, const EngineObject*) { errors += level == LogLevel::Error ? 1 : 0; });
    // The fault leaves an area and a row open. The panel has to close them itself, or the next
    // layout would start nested inside them.
    Subscription faulty = DebugPanel::Instance().onGui.Subscribe([] {
        DebugPanel::Instance().BeginArea({0, 600, 100, 100});
        DebugPanel::Instance().BeginHorizontal();
        ThrowFault("broken panel");
    });
    DebugPanel::Instance().Frame(screen, 1.0f / 60);
    // Ended before the click below, so that those frames run the sound handler alone.
    faulty.End();
    Log::SetSink(previous);
    EXPECT_GE(errors, 1);
    Click({2 * 370, 2 * 60});  // the next passes work as before
    EXPECT_EQ(clicked, 1);
}

TEST_F(DebugPanelTest, ResetInputLetsGoOfHeldKeys) {
    Input::Instance().PressKey(Key::Right);
    DebugPanel::Instance().ResetInput();
    EXPECT_FALSE(Input::Instance().GetKey(Key::Right));
}

TEST_F(DebugPanelTest, DrawsOverWhatIsThere) {
    std::string error;
    WindowSettings settings;
    settings.offscreen = true;
    settings.size = {500, 500};
    auto window = Window::Open(settings, error);
    // Where no offscreen window can be opened the test is skipped with the reason, not failed.
    if (!window) GTEST_SKIP() << error;
    screen = {500, 500};
    flashing = 1;
    {
        auto& target = ObjectStore::Instance().New<RenderTexture>(500, 500);
        target.Bind();
        DebugPanel::Instance().Frame(screen, 1.0f / 60);
        DebugPanel::Instance().Render();
        Texture picture;
        target.ReadPixels(picture);
        std::filesystem::create_directories("build/shots");
        EXPECT_TRUE(ImageFile::SavePng(picture, "build/shots/debug_panel.png"));
        // The flashing button is yellowish, the message light.
        bool yellow = false;
        // At scale 1 units are pixels, and these columns lie within the second button's span of
        // 250 to 490. The full height is searched, so the row's exact place does not matter. Grey
        // cannot pass as yellow, since its blue equals its red.
        for (int x = 260; x < 480; x += 4)
            for (int y = 0; y < 500; y += 4) {
                const Color c = picture.GetPixel(x, y);
                if (c.r > 0.15f && c.g > 0.15f && c.b < 0.05f) yellow = true;
            }
        EXPECT_TRUE(yellow);
        bool light = false;
        // Rows count from the bottom, so this one is 16 pixels below the top, where the message
        // is. One bright pixel among 200 is enough, as letters leave gaps.
        for (int x = 0; x < 200; ++x) light = light || picture.GetPixel(x, 500 - 16).r > 0.7f;
        EXPECT_TRUE(light);
    }
    // The panel and the store are reset while the window is still open, so that what they drew
    // with is let go before its graphics context. TearDown resets them once more.
    DebugPanel::Reset();
    ObjectStore::Reset();
    window.reset();
}

}  // namespace
}  // namespace mv8k::engine
