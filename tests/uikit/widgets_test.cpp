/*
 * Runs the small UI widgets inside a live canvas and checks what a user would see: scale under the
 * pointer, tiles made from a template, a key that clicks a button, bubbles held on screen and a
 * panel that hides. The tests change a widget's fields or feed it input, call Tick to let a frame
 * pass, and then read transforms, children or click counts. Many changes take effect only on that
 * next frame, so the order of change, Tick and check matters.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/events/pointer_event_data.h"
#include "kit_fixture.h"
#include "uikit/widgets/bubble_root.h"
#include "uikit/widgets/button_scale.h"
#include "uikit/widgets/button_shortcut.h"
#include "uikit/widgets/button_target_graphic.h"
#include "uikit/widgets/canvas_visibility.h"
#include "uikit/widgets/register_widget_types.h"
#include "uikit/widgets/ui_tiled_template.h"

namespace mv8k::uikit {
namespace {

using engine::Image;
using engine::RectTransform;
using engine::SceneObject;

class WidgetsTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        RegisterWidgetTypes();
    }
    engine::PointerEventData _pointer;
    std::vector<std::string> TileNames(const RectTransform& root) {
        std::vector<std::string> names;
        // Counts active children only, in sibling order, so a tile that is merely switched off is
        // treated as gone.
        for (const engine::Transform* child : root.children())
            if (child->sceneObject().activeSelf() && child->sceneObject().name().starts_with("Tile_"))
                names.push_back(child->sceneObject().name());
        return names;
    }
};

TEST_F(WidgetsTest, ButtonScaleSnapsTweensOnRealTimeAndRestsAtOne) {
    RectTransform& rect = Node("button");
    auto& scale = rect.sceneObject().AddComponent<ButtonScale>();
    // A duration of 0 applies the scale within the pointer call, so no Tick is needed before the
    // checks.
    scale._duration = 0;
    scale.OnPointerDown(_pointer);
    EXPECT_EQ(rect.localScale(), glm::vec3(0.95f, 0.95f, 1));
    scale.OnPointerUp(_pointer);
    EXPECT_EQ(rect.localScale(), glm::vec3(1, 1, 1));

    scale._defaultScale = {0.8f, 0.8f};
    scale._duration = 0.2f;
    // Switching the widget off and on puts it at _defaultScale at once, even though a duration is
    // now set.
    scale.SetEnabled(false);
    scale.SetEnabled(true);
    EXPECT_EQ(rect.localScale(), glm::vec3(0.8f, 0.8f, 1));
    engine::Time::SetTimeScale(0);  // the tween runs on real time
    scale.OnPointerEnter(_pointer);
    Tick(0.1f);
    const float halfway = rect.localScale().x;
    EXPECT_GT(halfway, 0.8f);
    EXPECT_LT(halfway, 1.05f);
    // Interrupted: the new tween starts from where the scale is now.
    scale.OnPointerExit(_pointer);
    Tick(0.01f);
    // 0.01 s of 0.2 s is 5% of the way from the interrupted scale to 1. The exit heads for 1 and
    // not for _defaultScale, which is 0.8 here.
    EXPECT_NEAR(rect.localScale().x, halfway + (1 - halfway) * 0.05f, 0.01f);
    // Adds 0.6 s, three times the duration, after which the scale must be exactly 1.
    for (int i = 0; i < 30; ++i) Tick(0.02f);
    EXPECT_EQ(rect.localScale(), glm::vec3(1, 1, 1));
    engine::Time::SetTimeScale(1);
}

TEST_F(WidgetsTest, TiledTemplatesKeepTheirTilesAndGrowAndShrinkAtTheEnd) {
    SceneObject& prototype = SceneObject::Create<RectTransform>("tile");
    prototype.AddComponent<ButtonTargetGraphic>();
    RectTransform& root = Node("tiles", nullptr, {250, 100});
    auto& tiles = root.sceneObject().AddComponent<UITiledTemplateDefault>();
    tiles._template = &prototype;
    tiles.SetCount(3);
    EXPECT_TRUE(TileNames(root).empty());  // taken up on the next frame
    Tick();
    EXPECT_EQ(TileNames(root), (std::vector<std::string>{"Tile_0", "Tile_1", "Tile_2"}));
    // Remembers the first tile, to show that growing adds tiles behind it and does not rebuild the
    // row.
    const engine::Handle<SceneObject> first = tiles.tiles()[0].tileInstance;
    tiles.SetCount(5);
    Tick();
    EXPECT_EQ(TileNames(root).size(), 5u);
    EXPECT_EQ(tiles.tiles()[0].tileInstance, first);
    tiles.SetCount(2);
    Tick();
    EXPECT_EQ(TileNames(root), (std::vector<std::string>{"Tile_0", "Tile_1"}));
    // A negative count is treated as none.
    tiles.SetCount(-4);
    Tick();
    EXPECT_TRUE(TileNames(root).empty());

    // Another template replaces every tile.
    tiles.SetCount(2);
    Tick();
    SceneObject& other = SceneObject::Create<RectTransform>("other");
    // The count stays at 2, so only the changed template can trigger the rebuild. Each tile
    // remembers the template it was made from.
    tiles._template = &other;
    Tick();
    ASSERT_EQ(tiles.tiles().size(), 2u);
    EXPECT_EQ(tiles.tiles()[0].tileTemplate.TryGet(), &other);

    auto& byRect = Node("row", nullptr, {250, 100}).sceneObject().AddComponent<UITiledTemplateByRectSize>();
    byRect._template = &prototype;
    byRect._direction = UILayoutDirection::Mode::Both;
    Tick();
    // The width of 250 holds two whole tiles and part of a third: rounding down gives 2, and _ceil
    // gives 3.
    EXPECT_EQ(byRect.tiles().size(), 2u);
    byRect._ceil = true;
    Tick();
    EXPECT_EQ(byRect.tiles().size(), 3u);
    // An element without size would fit endlessly often; the widget makes no tiles for it.
    byRect._elementSize = {0, 0};
    Tick();
    EXPECT_TRUE(byRect.tiles().empty());
}

TEST_F(WidgetsTest, AShortcutClicksOnlyAButtonOnTop) {
    Image& image = Box("ok", nullptr, {200, 80}, {0, 0}, {1, 1, 1, 1});
    auto& button = image.sceneObject().AddComponent<engine::Button>();
    image.sceneObject().AddComponent<ButtonShortcut>();
    int clicks = 0;
    auto counting = button.onClick.Subscribe([&] { ++clicks; });
    // One full key stroke, with a frame after each half so that the widget sees the press and the
    // release separately.
    const auto release = [&] {
        engine::Input::Instance().PressKey(engine::Key::Escape);
        Tick();
        engine::Input::Instance().ReleaseKey(engine::Key::Escape);
        Tick();
    };
    release();
    EXPECT_EQ(clicks, 1);
    // Covers the 200 by 80 button completely. Being half transparent does not matter: what is on
    // top takes the click away.
    Image& popup = Box("popup", nullptr, {600, 400}, {0, 0}, {0, 0, 0, 0.5f});
    release();
    EXPECT_EQ(clicks, 1);
    popup.sceneObject().SetActive(false);
    release();
    EXPECT_EQ(clicks, 2);

    // Without any graphic there is nothing to cover it.
    auto& bare = Node("bare").sceneObject().AddComponent<engine::Button>();
    bare.sceneObject().AddComponent<ButtonShortcut>();
    int bareClicks = 0;
    auto bareCounting = bare.onClick.Subscribe([&] { ++bareClicks; });
    // The popup is back, yet the shortcut still clicks, because a button with no graphic is not
    // tested for being covered.
    popup.sceneObject().SetActive(true);
    release();
    EXPECT_EQ(bareClicks, 1);
}

TEST_F(WidgetsTest, BubblesStayOnScreenAndVisibilityAddsAGroup) {
    RectTransform& root = Node("bubbles", nullptr, {0, 0});
    auto& bubbles = root.sceneObject().AddComponent<BubbleRoot>();
    bubbles.direction = UILayoutDirection::Mode::Both;
    // Wider and taller than the screen: the right and the bottom edges win.
    RectTransform& huge = Node("huge", &root, {2000, 1200}, {0, 0});
    bubbles.items = {&huge};
    Tick();
    // The screen reaches 960 to the right and 540 down from the centre. A bubble 2000 wide touches
    // the right edge with its centre at -40, and one 1200 high touches the bottom at 60.
    EXPECT_FLOAT_EQ(huge.anchoredPosition().x, 960 - 1000);
    EXPECT_FLOAT_EQ(huge.anchoredPosition().y, -540 + 600);

    // Two bubbles side by side, placed by their parents, move as one block.
    RectTransform& a = Node("a", &Node("at a", &root, {0, 0}, {800, 0}), {200, 100});
    RectTransform& b = Node("b", &Node("at b", &root, {0, 0}, {1000, 0}), {200, 100});
    bubbles.items = {&a, &b};
    bubbles.direction = UILayoutDirection::Mode::Horizontal;
    bubbles.contentDirection = UILayoutDirection::Mode::Horizontal;
    Tick();
    // Together the two span 700 to 1100, which is 140 past the edge at 960. Both move by that
    // -140, although only b sticks out.
    EXPECT_FLOAT_EQ(a.anchoredPosition().x, 960 - 1100);
    EXPECT_FLOAT_EQ(b.anchoredPosition().x, 960 - 1100);
    // The gap of 200 is kept; positions are in world units, hence the canvas scale.
    EXPECT_FLOAT_EQ(b.position().x - a.position().x, 200 * _canvas->transform().lossyScale().x);

    auto& visibility = Node("panel").sceneObject().AddComponent<CanvasVisibility>();
    // The panel has no CanvasGroup of its own, so hiding it adds one. Only alpha and interactable
    // change; blocksRaycasts stays true.
    visibility.SetIsVisible(false);
    auto* group = visibility.sceneObject().GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_FALSE(group->interactable());
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_FALSE(visibility.isVisible());
}

}  // namespace
}  // namespace mv8k::uikit
