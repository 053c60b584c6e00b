#include "engine/ui/controls/scroll_rect.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/mask.h"
#include "ui_fixture.h"

namespace mv8k::engine {
namespace {

// A vertical list: a 400x300 view at the canvas centre over a 400x1000 content pinned to its top.
class ScrollRectTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Image& view = Box("view", nullptr, {400, 300}, {0, 0}, {0.1f, 0.1f, 0.1f, 1});
        view.sceneObject().AddComponent<RectMask2D>();
        scroll = &view.sceneObject().AddComponent<ScrollRect>();
        RectTransform& list = Node("content", &Rt(view), {0, 1000});
        list.SetAnchorMin({0, 1});
        list.SetAnchorMax({1, 1});
        list.SetPivot({0.5f, 1});
        list.SetAnchoredPosition({0, 0});
        scroll->content = &list;
        scroll->horizontal = false;
        content = &list;
        Frame();
    }
    glm::vec2 Centre(glm::vec2 offset = {0, 0}) { return Screen(canvasRect().rect().size() / 2.0f + offset); }
    float y() const { return content->anchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, ADragMovesTheContentAndPastTheEndItSpringsBack) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    // The drag starts from where the pointer was when it passed the threshold: the first step of 50 is not
    // followed.
    Drag(Centre({0, -100}), Centre({0, 100}), 4, false);
    EXPECT_FLOAT_EQ(y(), 150);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 150.0f / 700, 1e-4);
    Input::Instance().ReleaseMouse(0, Centre({0, 100}));
    Frame();

    // Pulled down past the top, it stretches less than the pointer moved and springs back once let go.
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(1);
    Drag(Centre({0, 100}), Centre({0, -100}), 4, false);
    const float pulled = y();
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -190);
    Input::Instance().ReleaseMouse(0, Centre({0, -100}));
    Frame();
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_NEAR(y(), 0, 0.5f);
}

TEST_F(ScrollRectTest, ADragThatStartsOnAButtonInTheListScrollsAndClicksNothing) {
    Image& row = Box("row", content, {380, 80}, {0, -60}, {1, 1, 1, 1});
    row.rectTransform().SetAnchorMin({0.5f, 1});
    row.rectTransform().SetAnchorMax({0.5f, 1});
    auto& button = row.sceneObject().AddComponent<Button>();
    int clicks = 0;
    _subscriptions.Add(button.onClick.Subscribe([&] { ++clicks; }));
    // The row's centre is 60 below the top of the view, which is 150 above the view's centre.
    Drag(Centre({0, 90}), Centre({0, 190}), 4, false);
    EXPECT_FLOAT_EQ(y(), 75);
    EXPECT_EQ(button.transform().localScale(), glm::vec3(1));  // the press ended when the drag began
    Input::Instance().ReleaseMouse(0, Centre({0, 190}));
    Frame();
    EXPECT_EQ(clicks, 0);
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(1);
    Frame();
    Click(Centre({0, 90}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtTheEnds) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag(Centre({0, 100}), Centre({0, -100}), 4);
    EXPECT_FLOAT_EQ(y(), 0);
    Drag(Centre({0, -140}), Centre({0, 140}), 4);
    Drag(Centre({0, -140}), Centre({0, 140}), 4);
    Drag(Centre({0, -140}), Centre({0, 140}), 4);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FLOAT_EQ(y(), 700);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, ReleasedWhileMovingItGlidesAndSlowsDown) {
    Drag(Centre({0, -100}), Centre({0, 50}), 3);
    const float released = y();
    Frame();
    const float speed = scroll->velocity().y;
    EXPECT_GT(speed, 100);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_GT(y(), released);
    EXPECT_LT(scroll->velocity().y, speed);
    scroll->inertia = false;
    Drag(Centre({0, -100}), Centre({0, 50}), 3);
    const float stopped = y();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(y(), stopped);
}

TEST_F(ScrollRectTest, TheWheelAndTheScrollbarMoveIt) {
    scroll->scrollSensitivity = 30;
    Input::Instance().MoveMouse(Centre());
    Frame();
    Input::Instance().Scroll({0, -2});  // two steps down
    Frame();
    EXPECT_FLOAT_EQ(y(), 60);

    RectTransform& track = Node("track", nullptr, {20, 300}, {210, 0});
    RectTransform& handle = Node("handle", &track, {0, 0});
    auto& bar = track.sceneObject().AddComponent<Scrollbar>();
    bar.SetHandleRect(&handle);
    bar.SetDirection(Scrollbar::Direction::BottomToTop);
    scroll->SetEnabled(false);
    scroll->verticalScrollbar = &bar;
    scroll->SetEnabled(true);
    Frame();
    EXPECT_NEAR(bar.size(), 0.3f, 1e-4);
    EXPECT_NEAR(bar.value(), 1 - 60.0f / 700, 1e-4);
    bar.SetValue(0);
    EXPECT_NEAR(y(), 700, 0.01f);

    // Dragging the handle half the free track moves the list to the middle.
    handle.sceneObject().AddComponent<Image>();
    Frame();
    Drag(Centre({210, -105}), Centre({210, 0}), 3);
    EXPECT_NEAR(bar.value(), 0.5f, 1e-3f);
    EXPECT_NEAR(y(), 350, 0.5f);
}

// Up and left go back towards the start of a list, down and right on, whichever way the list lies.
TEST_F(ScrollRectTest, TheWheelMovesASidewaysListTheWayItMovesAnUprightOne) {
    RectTransform& row = Node("row", &scroll->viewRect(), {1000, 0});
    row.SetAnchorMin({0, 0});
    row.SetAnchorMax({0, 1});
    row.SetPivot({0, 0.5f});
    row.SetAnchoredPosition({0, 0});
    scroll->content = &row;
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->scrollSensitivity = 30;
    Input::Instance().MoveMouse(Centre());
    Frame();
    struct Turn {
        glm::vec2 wheel;
        float x;  // where the row's left edge ends up
    };
    for (const Turn turn : {Turn{{0, -2}, -60}, Turn{{0, 1}, -30}, Turn{{3, 0}, -120}, Turn{{-1, 0}, -90}}) {
        Input::Instance().Scroll(turn.wheel);
        Frame();
        EXPECT_FLOAT_EQ(row.anchoredPosition().x, turn.x) << turn.wheel.x << ", " << turn.wheel.y;
    }
    // At the start, up goes no further.
    scroll->SetHorizontalNormalizedPosition(0);
    Input::Instance().Scroll({0, 2});
    Frame();
    EXPECT_FLOAT_EQ(row.anchoredPosition().x, 0);

    // An upright list takes a sideways turn to the right as a turn down.
    scroll->content = content;
    scroll->horizontal = false;
    scroll->vertical = true;
    Input::Instance().Scroll({2, 0});
    Frame();
    EXPECT_FLOAT_EQ(y(), 60);
}

}  // namespace
}  // namespace mv8k::engine
