/*
 * Builds small widget trees under the fixture's canvas and checks what the engine derives from
 * them: the scale factor, the drawing order and depths, the canvas that owns a graphic, and the
 * button a click reaches. Where scaling, layout or clicks matter, a test changes the tree or a
 * setting, runs Frame, then reads the result or clicks at a point that Screen turns from canvas
 * units into pixels. The tests of kept answers leave Frame out between a change and its check, so
 * that no frame can refresh a stale answer.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/type.h"
#include "engine/core/type_builder.h"
#include "engine/ui/controls/button.h"
#include "ui_fixture.h"

namespace mv8k::engine {
namespace {

class CanvasTest : public UiTest {};

TEST_F(CanvasTest, TheScalerFitsScreensFromFourByThreeToTwentyOneByNine) {
    struct Case {
        glm::ivec2 screen;
        float match;
        float factor;
    };
    // The layout is 1920 by 1080. The width and height ratios are blended by match as powers: 0
    // takes the width's, 1 the height's, and 0.5 the square root of their product. For 1440 by
    // 1080 the ratios are 0.75 and 1, so the factor is 0.75, 1 or about 0.866. For 2520 by 1080
    // they are 1.3125 and 1, and one half gives about 1.146.
    const Case cases[] = {
        {{1920, 1080}, 0.5f, 1},
        {{960, 540}, 0.5f, 0.5f},
        {{1440, 1080}, 0, 0.75f},
        {{1440, 1080}, 1, 1},
        {{1440, 1080}, 0.5f, std::sqrt(0.75f)},
        {{2520, 1080}, 0.5f, std::sqrt(2520.0f / 1920)},
        {{2520, 1080}, 1, 1},
    };
    auto& scaler = *_canvasObject->GetComponent<CanvasScaler>();
    for (const Case& c : cases) {
        Camera::SetScreenSize(c.screen);
        scaler.matchWidthOrHeight = c.match;
        Frame();
        EXPECT_NEAR(_canvas->scaleFactor(), c.factor, 1e-5f) << c.screen.x << "x" << c.screen.y;
        // Whatever the factor, the canvas must cover the screen exactly. At 1440 by 1080 with
        // match 0 the rectangle is 1920 by 1440 units, and 0.75 of that is the screen again.
        const glm::vec2 size = canvasRect().rect().size();
        EXPECT_NEAR(size.x * _canvas->scaleFactor(), static_cast<float>(c.screen.x), 0.01f);
        EXPECT_NEAR(size.y * _canvas->scaleFactor(), static_cast<float>(c.screen.y), 0.01f);
        // A corner element stays in its corner of the screen.
        const auto corners = canvasRect().GetWorldCorners();
        // Corner 2 is the top right one. The overlay's world units are pixels, so it lands on the
        // screen size and not on the size in canvas units.
        EXPECT_NEAR(corners[2].x, static_cast<float>(c.screen.x), 0.01f);
        EXPECT_NEAR(corners[2].y, static_cast<float>(c.screen.y), 0.01f);
    }
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    // The screen is still 2520 by 1080 from the last case; in this mode it does not count, and the
    // factor is the one set here.
    scaler.scaleFactor = 2;
    Frame();
    EXPECT_EQ(_canvas->scaleFactor(), 2);
}

TEST_F(CanvasTest, ANestedCanvasThatOverridesSortingIsHitAndDrawnByItsOrder) {
    std::vector<std::string> journal;
    auto button = [&](std::string name, RectTransform* parent) -> Button& {
        Image& image = Box(name, parent, {200, 200}, {0, 0}, {1, 1, 1, 1});
        auto& b = image.sceneObject().AddComponent<Button>();
        // The name is copied into the handler, which runs after this call has returned; the
        // journal is shared by reference, so clicks on either button are kept in one order.
        _subscriptions.Add(b.onClick.Subscribe([&journal, name] { journal.push_back(name); }));
        return b;
    };
    // Both buttons cover the middle of the canvas, so one click there tells which of them is in
    // front.
    RectTransform& popup = Node("popup", nullptr, {400, 400});
    auto& nested = popup.sceneObject().AddComponent<Canvas>();
    popup.sceneObject().AddComponent<GraphicRaycaster>();
    Button& inPopup = button("inPopup", &popup);
    Button& later = button("later", nullptr);  // later in the hierarchy: in front while sorting is shared
    Frame();
    EXPECT_FALSE(nested.isRootCanvas());
    EXPECT_EQ(&nested.rootCanvas(), _canvas);
    Click(Screen(canvasRect().rect().size() / 2.0f));
    EXPECT_EQ(journal, (std::vector<std::string>{"later"}));

    // Order 5 lifts the popup over the root canvas while its place in the hierarchy stays the
    // same. The journal is not cleared, so the next click shows as a second entry.
    nested.overrideSorting = true;
    nested.sortingOrder = 5;
    Frame();
    Click(Screen(canvasRect().rect().size() / 2.0f));
    EXPECT_EQ(journal, (std::vector<std::string>{"later", "inPopup"}));
    // Each drawing canvas counts its own depths.
    auto* popupImage = inPopup.GetComponent<Image>();
    auto* laterImage = later.GetComponent<Image>();
    EXPECT_EQ(popupImage->depth(), 0);
    EXPECT_EQ(laterImage->depth(), 0);
    std::vector<Graphic*> drawnByNested{laterImage};  // what was there goes
    CanvasRenderer::Instance().GraphicsOf(nested, false, drawnByNested);
    EXPECT_EQ(drawnByNested, std::vector<Graphic*>{popupImage});
}

// The walk below a canvas is kept between frames: each change of the tree, made alone, must still show.
TEST_F(CanvasTest, TheDrawingOrderFollowsEveryChangeOfTheTree) {
    // The group is made first and so is the first sibling: what it holds is drawn before a and b.
    RectTransform& group = Node("group");
    std::vector<Image*> images{&Box("a", nullptr, {10, 10}, {0, 0}, {1, 1, 1, 1}),
                               &Box("b", nullptr, {10, 10}, {0, 0}, {1, 1, 1, 1}),
                               &Box("c", &group, {10, 10}, {0, 0}, {1, 1, 1, 1})};
    Image &a = *images[0], &b = *images[1], &c = *images[2];
    // Runs only the ordering pass, not a frame, and lists each drawn image as depth then name. The
    // list follows the images vector, not the drawing order; a negative depth means not drawn.
    // Comparing with the number of hit graphics also catches one that the vector does not know.
    auto order = [&] {
        CanvasRenderer::Instance().Order();
        std::string drawn;
        std::size_t count = 0;
        for (Image* image : images)
            if (image->depth() >= 0) {
                drawn += std::to_string(image->depth()) + image->sceneObject().name();
                ++count;
            }
        std::vector<Graphic*> hit;
        CanvasRenderer::Instance().GraphicsOf(*_canvas, true, hit);
        EXPECT_EQ(hit.size(), count) << drawn;
        return drawn;
    };
    // Reads as c at depth 0, a at 1, b at 2.
    EXPECT_EQ(order(), "1a2b0c");
    a.transform().SetAsLastSibling();
    EXPECT_EQ(order(), "2a1b0c");
    b.transform().SetParent(&group);
    EXPECT_EQ(order(), "2a1b0c");
    // Under the group b came after c, which left every depth as it was. Going before c swaps the
    // two, and a stays last.
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(order(), "2a0b1c");
    group.sceneObject().SetActive(false);
    EXPECT_EQ(order(), "0a");
    group.sceneObject().SetActive(true);
    a.SetEnabled(false);
    EXPECT_EQ(order(), "0b1c");
    a.SetEnabled(true);
    // An image on the group itself is drawn before the group's children, so it takes depth 0 and
    // pushes b, c and a up by one.
    Image& later = group.sceneObject().AddComponent<Image>();
    later.SetColor({1, 1, 1, 1});
    images.push_back(&later);
    EXPECT_EQ(order(), "3a1b2c0group");
    // Drawn no more from the moment that it is destroyed, before it goes at the end of the frame.
    ObjectStore::Instance().Destroy(c);
    // The pointer must leave the vector before the next frame, when the image is gone and reading
    // its depth would be invalid.
    images.erase(images.begin() + 2);
    EXPECT_EQ(order(), "2a1b0group");
    Frame();
    EXPECT_EQ(order(), "2a1b0group");
}

TEST_F(CanvasTest, AGraphicsCanvasIsTheNearestAboveItAfterEveryChange) {
    RectTransform& panel = Node("panel");
    RectTransform& holder = Node("holder");
    Image& image = Box("image", &panel, {10, 10}, {0, 0}, {1, 1, 1, 1});
    EXPECT_EQ(image.canvas(), _canvas);
    // The holder is a sibling of the panel, not above the image, so this new canvas must not
    // change the answer until the image moves under it.
    auto& nested = holder.sceneObject().AddComponent<Canvas>();
    EXPECT_EQ(image.canvas(), _canvas);
    image.transform().SetParent(&holder);
    EXPECT_EQ(image.canvas(), &nested);
    // Marked for destruction, it is passed over before it goes.
    ObjectStore::Instance().Destroy(nested);
    EXPECT_EQ(image.canvas(), _canvas);
    // The search starts at the image's own object, so a canvas beside it wins over those above.
    auto& inner = image.sceneObject().AddComponent<Canvas>();
    EXPECT_EQ(image.canvas(), &inner);
    image.sceneObject().SetActive(false);
    EXPECT_EQ(image.canvas(), _canvas);  // inactive objects hold no canvas, the image's own among them
}

// The answer for an overlay's point is kept between frames: what moves the rectangle must still show.
TEST_F(CanvasTest, APointerThatStaysHitsWhatMovesUnderIt) {
    RectTransform& panel = Node("panel", nullptr, {200, 200}, {0, 0});
    Image& image = Box("image", &panel, {100, 100}, {0, 0}, {1, 1, 1, 1});
    Frame();
    const glm::vec2 point = Screen(canvasRect().rect().size() / 2.0f + glm::vec2(30, 0));
    EXPECT_TRUE(image.RectContainsScreenPoint(point, nullptr));
    // The point is 30 units right of the centre. The image spanned -50 to 50 and held it; moved by
    // -60 it spans -110 to -10 and does not.
    image.rectTransform().SetAnchoredPosition({-60, 0});
    EXPECT_FALSE(image.RectContainsScreenPoint(point, nullptr));
    panel.SetAnchoredPosition({60, 0});  // an ancestor moves it back
    EXPECT_TRUE(image.RectContainsScreenPoint(point, nullptr));
    // Ten units wide around the centre, the image spans -5 to 5: the point at 30 falls outside,
    // the centre itself stays inside.
    image.rectTransform().SetSizeDelta({10, 10});
    EXPECT_FALSE(image.RectContainsScreenPoint(point, nullptr));
    EXPECT_TRUE(image.RectContainsScreenPoint(Screen(canvasRect().rect().size() / 2.0f), nullptr));
}

TEST_F(CanvasTest, ACameraSpaceCanvasIsHitThroughItsCamera) {
    auto& eyeObject = SceneObject::Create("eye");
    eyeObject.transform().SetPosition({0, 0, -10});
    auto& eye = eyeObject.AddComponent<Camera>();
    auto& object = SceneObject::Create<RectTransform>("world canvas");
    auto& canvas = object.AddComponent<Canvas>();
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = &eye;
    // The camera is at z -10 and looks along positive z, so a distance of 5 puts the canvas at z
    // -5.
    canvas.planeDistance = 5;
    object.AddComponent<CanvasScaler>();
    object.AddComponent<GraphicRaycaster>();
    // The fixture's overlay canvas is switched off so that it takes no part in these clicks.
    _canvasObject->SetActive(false);
    std::vector<std::string> journal;
    Image& image = Box("corner", &Rt(canvas), {200, 200}, {0, 0}, {1, 1, 1, 1});
    // Anchors and pivot at (1, 1) pin the image's top right corner to the canvas's. On the 1920 by
    // 1080 view it covers x from 1720 and y from 880, so the click at 1900 hits and the one at
    // 1600 misses.
    image.rectTransform().SetAnchorMin({1, 1});
    image.rectTransform().SetAnchorMax({1, 1});
    image.rectTransform().SetPivot({1, 1});
    auto& button = image.sceneObject().AddComponent<Button>();
    _subscriptions.Add(button.onClick.Subscribe([&] { journal.push_back("corner"); }));
    Frame();
    // The canvas stands in front of the camera and fills its view.
    EXPECT_NEAR(canvas.transform().position().z, -5, 1e-4f);
    const glm::vec3 topRight = Rt(canvas).GetWorldCorners()[2];
    EXPECT_NEAR(eye.WorldToScreenPoint(topRight).x, 1920, 0.05f);
    EXPECT_NEAR(eye.WorldToScreenPoint(topRight).y, 1080, 0.05f);
    Click({1900, 1060});
    Click({1600, 1060});
    EXPECT_EQ(journal, (std::vector<std::string>{"corner"}));
}

}  // namespace
}  // namespace mv8k::engine

namespace mv8k::engine {
namespace {

TEST_F(CanvasTest, ComponentsAreMadeAndSetByTheirRegisteredNames) {
    const Type* type = Types().Find("Engine.UI.Button");
    ASSERT_NE(type, nullptr);
    auto& object = SceneObject::Create<RectTransform>("made", &canvasRect());
    Component* made = object.AddComponent(*type);
    ASSERT_NE(dynamic_cast<Button*>(made), nullptr);
    const Member* pressed = type->FindMember("pressedColor");
    ASSERT_NE(pressed, nullptr);
    // A member's setter takes a pointer to the type that declares the member, which may be a base
    // of the type asked. The dynamic_cast to void gives the address of the whole object, and
    // CastTo goes from there to the declaring part.
    void* self = type->CastTo(dynamic_cast<void*>(made), *pressed->declaringType);
    EXPECT_TRUE(pressed->set(self, Value(Color{1, 0, 0, 1})));
    EXPECT_EQ(dynamic_cast<Button*>(made)->colors.pressedColor, (Color{1, 0, 0, 1}));
    const Type* rect = Types().Find("RectTransform");
    ASSERT_NE(rect, nullptr);
    const Member* anchorMax = rect->FindMember("anchorMax");
    ASSERT_NE(anchorMax, nullptr);
    EXPECT_TRUE(anchorMax->set(rect->CastTo(dynamic_cast<void*>(&object.transform()), *anchorMax->declaringType),
                               Value(glm::vec2(1, 1))));
    EXPECT_EQ(Rt(*made).anchorMax(), glm::vec2(1, 1));
}

}  // namespace
}  // namespace mv8k::engine
