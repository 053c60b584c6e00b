/*
 * Builds screens out of the kit's layout groups, fitters and text components and runs them through
 * whole engine frames. The gallery test fills one canvas in three steps, lets it settle for a few
 * ticks, checks a few results and saves a picture drawn through a camera into a render texture. It
 * then compares mesh versions over further ticks to show that an idle screen is not rebuilt. The
 * remaining tests look at single labels: how a filter component changes the drawn text, the
 * right-to-left flag and the line order, and how language changes reach it.
 */
#include <filesystem>
#include <map>

#include "app/db/db_text.h"
#include "app/db/language_info.h"
#include "engine/render/camera.h"
#include "engine/render/image_file.h"
#include "engine/render/render_texture.h"
#include "engine/render/window.h"
#include "engine/ui/layout/layout_linear_group.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/text/font.h"
#include "kit_fixture.h"
#include "uikit/layout/grid_layout_groups.h"
#include "uikit/layout/ui_fitters.h"
#include "uikit/layout/wheel_layout.h"
#include "uikit/text/advanced_text.h"
#include "uikit/text/rtl_shaping.h"
#include "uikit/text/rtl_text_filter.h"

namespace mv8k::uikit {
namespace {

using engine::Color;
using engine::Font;
using engine::Image;
using engine::RectTransform;

const Color panelColor{0.16f, 0.19f, 0.24f, 1};
const Color cellColor{0.3f, 0.55f, 0.85f, 1};
const Color accent{1, 0.45f, 0.1f, 1};
const Color green{0.3f, 0.8f, 0.4f, 1};

// Layouts, fitters and right-to-left lines on one screen, drawn through the canvas into an offscreen window.
class GalleryTest : public KitTest {
protected:
    void SetUp() override {
        std::string error;
        engine::WindowSettings settings;
        settings.offscreen = true;
        settings.size = {960, 540};
        // The window is opened before the base set-up creates the scene. A fatal failure here ends
        // SetUp, and the test body is then skipped.
        _window = engine::Window::Open(settings, error);
        ASSERT_TRUE(_window) << error;
        KitTest::SetUp();
        auto& eye = engine::SceneObject::Create("eye").AddComponent<engine::Camera>();
        eye.clearFlags = engine::CameraClear::SolidColor;
        eye.backgroundColor = {0.08f, 0.09f, 0.12f, 1};
        _camera = &eye;
    }
    // Takes things down in reverse: the scene first, then the language and font state shared
    // between tests, and the window last, so that it outlives what was created while it was open.
    void TearDown() override {
        KitTest::TearDown();
        app::DBText::Reset();
        Font::Reset();
        _window.reset();
    }
    // With no parent given the box lands directly under the canvas, which is why the test can
    // later find it by a path starting with the panel's name.
    RectTransform& Panel(std::string name, glm::vec2 size, glm::vec2 position) {
        return Rt(Box(std::move(name), nullptr, size, position, panelColor));
    }
    // The size of 10 x 10 and the zero position are placeholders: the layout group on the parent
    // places and sizes the cells.
    void Cells(RectTransform& parent, int count, Color color) {
        for (int i = 0; i < count; ++i) Box("cell" + std::to_string(i), &parent, {10, 10}, {0, 0}, color);
    }
    // Creates a right-aligned label with a right-to-left filter. The filter is added before the
    // text is set, so the text passes through it from the start.
    AdvancedText& Line(RectTransform& parent, glm::vec2 size, glm::vec2 position, std::string text, int fontSize = 40) {
        auto& label = Node("line", &parent, size, position).sceneObject().AddComponent<AdvancedText>();
        label.SetFontFamily(std::string(Font::textFamily));
        label.SetFontSize(fontSize);
        label.SetAlignment(engine::TextAnchor::UpperRight);
        label.sceneObject().AddComponent<RtlTextFilter>();
        label.SetText(std::move(text));
        return label;
    }
    void BuildLayouts() {
        RectTransform& better = Panel("better grid", {420, 360}, {-700, 300});
        auto& grid = better.sceneObject().AddComponent<BetterGridLayoutGroup>();
        grid.SetConstraint(BaseGridLayoutGroup::Constraint::FixedColumnCount);
        grid.SetConstraintCount(3);
        grid.SetCellSize({110, 90});
        grid.SetSpacing({20, 20});
        grid.SetChildAlignment(engine::TextAnchor::MiddleCenter);
        // Seven cells in three columns leave one alone in the last line. The block measures 3 *
        // 110 + 2 * 20 = 370 by 3 * 90 + 2 * 20 = 310, which fits the 420 x 360 panel.
        Cells(better, 7, cellColor);

        RectTransform& honey = Panel("offset grid", {420, 360}, {-240, 300});
        auto& offsets = honey.sceneObject().AddComponent<GridLayoutGroupWithOffsets>();
        offsets.SetConstraint(BaseGridLayoutGroup::Constraint::FixedColumnCount);
        offsets.SetConstraintCount(4);
        offsets.SetCellSize({80, 70});
        offsets.SetSpacing({10, 10});
        offsets.SetOffsetHorizontal(true);
        offsets.SetIncludeSpace(true);
        offsets.SetChildAlignment(engine::TextAnchor::MiddleCenter);
        // A shifted row holds one cell fewer than a full one, so ten cells fall into rows of 4, 3
        // and 3.
        Cells(honey, 10, green);

        RectTransform& wheelPanel = Panel("wheel panel", {420, 360}, {220, 300});
        RectTransform& wheel = Node("wheel", &wheelPanel, {220, 220});
        wheel.sceneObject().AddComponent<WheelLayout>()._height = 70;
        Cells(wheel, 8, accent);
    }
    // Settings come before enabling, as when a scene is loaded.
    static void Enable(UIFitterBase& fitter) {
        fitter.SetEnabled(false);
        fitter.SetEnabled(true);
    }
    void BuildFitters() {
        // A column whose last box fills what the others leave.
        RectTransform& column = Panel("fill column", {200, 360}, {620, 300});
        Box("top", &column, {180, 80}, {0, 130}, cellColor);
        Box("mid", &column, {180, 60}, {0, 50}, green);
        Image& fill = Box("fill", &column, {180, 10}, {0, -90}, accent);
        auto& free = fill.sceneObject().AddComponent<UIFillInFreeSpaceFitter>();
        free.mode = UIFillInFreeSpaceFitter::Mode::Vertical;
        free.deltaSize = {0, -20};
        // Anchors and pivot on the bottom edge make the box grow upwards from 10 above the
        // column's floor when the fitter changes its height.
        Rt(fill).SetAnchorMin({0.5f, 0});
        Rt(fill).SetAnchorMax({0.5f, 0});
        Rt(fill).SetPivot({0.5f, 0});
        Rt(fill).SetAnchoredPosition({0, 10});
        Enable(free);

        RectTransform& strip = Panel("fitters", {1640, 280}, {40, -60});
        Image& minMax = Box("min max", &strip, {10, 10}, {0, 0}, cellColor);
        auto& limits = minMax.sceneObject().AddComponent<UIMinMaxSizeFitter>();
        limits.directionMode = UIMinMaxSizeFitter::DirectionMode::Vertical;
        // The strip's 280 less 40 gives 240, which the maximum then cuts to 200. In vertical mode
        // the width of 80 is left as it is.
        limits.deltaSize = {0, -40};
        limits.maxSize = {0, 200};
        // Saved spanning the parent vertically, so that the first update is exact.
        Rt(minMax).SetAnchorMin({0.5f, 0});
        Rt(minMax).SetAnchorMax({0.5f, 1});
        Rt(minMax).SetSizeDelta({80, 0});
        Rt(minMax).SetAnchoredPosition({-720, 0});
        Enable(limits);

        Image& scaled = Box("scale", &Node("scale frame", &strip, {240, 240}, {-560, 0}), {100, 50}, {0, 0}, green);
        auto& scale = scaled.sceneObject().AddComponent<UIScaleFitter>();
        // The frame allows 240 / 100 = 2.4 across and 240 / 50 = 4.8 down; the smaller ratio wins,
        // so the box is drawn at 240 x 120.
        scale.mode = UIScaleFitter::Mode::StretchScale;
        Enable(scale);

        Image& saved = Box("save size", &Node("save frame", &strip, {300, 150}, {-280, 0}), {10, 10}, {0, 0}, accent);
        auto& save = saved.sceneObject().AddComponent<UISaveSizeAndScaleFitter>();
        save.separateScale = true;
        Enable(save);

        RectTransform& target = Rt(Box("target", &strip, {150, 40}, {0, 60}, cellColor));
        Image& follower = Box("follower", &strip, {10, 10}, {0, -40}, green);
        auto& stretch = follower.sceneObject().AddComponent<UIStretchFitter>();
        stretch.stretchMode = UIStretchFitter::StretchMode::Both;
        stretch.target = &target;
        // Ends up 10 larger than the target on both axes, 160 x 50.
        stretch.deltaSize = {10, 10};
        Enable(stretch);

        Image& byChildren = Box("by children", &strip, {120, 10}, {250, 0}, accent);
        auto& children = byChildren.sceneObject().AddComponent<UISizeByChildrenFitter>();
        children.directionMode = UILayoutDirection::Mode::Vertical;
        children.targetSize = {0, 220};
        // The child has no look of its own but must exist before the fitter is enabled: without an
        // active child the fitter would set the height to 0 instead of 220.
        Node("child", &Rt(byChildren));
        Enable(children);

        Image& rotated =
            Box("rotated", &Node("rotated frame", &strip, {240, 120}, {520, 0}), {10, 10}, {0, 0}, cellColor);
        // The quarter turn is set before the fitter is added, so the fitter meets the final angle.
        // It has no settings here and therefore needs no call to Enable.
        rotated.transform().SetLocalEulerAngles({0, 0, 90});
        rotated.sceneObject().AddComponent<UIRotatedFitter>();
    }
    void BuildText() {
        RectTransform& panel = Panel("text", {1640, 300}, {40, -390});
        arabic = &Line(panel, {1560, 60}, {0, 100}, "مرحبا بالعالم! سباق <b>اليوم</b> في 2026");
        persian = &Line(panel, {1560, 60}, {0, 30}, "سلام دنیا، به مسابقه خوش آمدید (۱۲۳)");
        paragraph = &Line(panel, {1560, 140}, {0, -80},
                          "هذا نص طويل باللغة العربية يلتف على عدة أسطر ليظهر ترتيب الأسطر من الأعلى إلى الأسفل "
                          "في المربع حين يكون النص من اليمين إلى اليسار.",
                          30);
    }
    // Renders the scene into a fresh 960 x 540 texture, saves it as a PNG and returns the pixels
    // read back. The path is relative to the working directory, and the folder is created when
    // absent.
    engine::Texture& Draw(const char* file) {
        _camera->targetTexture = &engine::ObjectStore::Instance().New<engine::RenderTexture>(960, 540);
        engine::RenderPipeline::Instance().Render();
        // The canvas is drawn after the camera's pass and into the same target; the other way
        // round, the camera's clear to a solid colour would wipe the interface.
        engine::CanvasRenderer::Instance().Render(_camera->targetTexture.TryGet());
        engine::Texture& picture =
            _camera->targetTexture->ReadPixels(engine::ObjectStore::Instance().New<engine::Texture>());
        std::filesystem::create_directories("build/shots");
        EXPECT_TRUE(engine::ImageFile::SavePng(picture, std::string("build/shots/") + file));
        return picture;
    }
    // Takes a snapshot of the mesh version of the graphics found under the canvas. Comparing two
    // snapshots reveals a rebuilt mesh as well as a graphic that was added or removed in between,
    // since the keys are compared too.
    std::map<const engine::Graphic*, uint64_t> MeshVersions() const {
        std::vector<engine::Graphic*> graphics;
        _canvasObject->GetComponentsInChildren(graphics);
        std::map<const engine::Graphic*, uint64_t> versions;
        for (const engine::Graphic* graphic : graphics) versions[graphic] = graphic->meshVersion();
        return versions;
    }

    // Non-owning pointers into the scene, null until BuildText has run.
    AdvancedText* arabic = nullptr;
    AdvancedText* persian = nullptr;
    AdvancedText* paragraph = nullptr;
    std::unique_ptr<engine::Window> _window;
    engine::Camera* _camera = nullptr;
};

TEST_F(GalleryTest, LayoutsFittersAndRightToLeftLinesAreDrawnAndAnIdleScreenRebuildsNothing) {
    BuildLayouts();
    BuildFitters();
    BuildText();
    // Layout, fitters and text depend on each other's results, so the screen gets a few frames to
    // settle before it is measured.
    for (int i = 0; i < 3; ++i) Tick();

    EXPECT_TRUE(arabic->rtl());
    EXPECT_TRUE(persian->rtl());
    EXPECT_EQ(arabic->filteredText().find('<'), std::string::npos);  // tags never come back in advanced text
    EXPECT_GE(paragraph->cachedTextGenerator().lineCount(), 2);
    const RectTransform& fill =
        Rt(*_canvasObject->transform().Find("fill column/fill")->sceneObject().GetComponent<Image>());
    // The column's height less the two boxes above and the delta of 20 gives 200.
    EXPECT_FLOAT_EQ(fill.rect().height, 360 - 80 - 60 - 20);
    Draw("uikit_gallery.png");

    // The snapshot is taken after the picture, so that work caused by drawing is not mistaken for
    // an idle rebuild.
    const auto before = MeshVersions();
    for (int i = 0; i < 30; ++i) Tick();
    EXPECT_EQ(MeshVersions(), before);
}

class AdvancedTextTest : public KitTest {
protected:
    // Language and fonts are process-wide, so they are reset here to keep one test's language from
    // leaking into the next.
    void TearDown() override {
        KitTest::TearDown();
        app::DBText::Reset();
        Font::Reset();
    }
    AdvancedText& Label(glm::vec2 size, std::string text) {
        auto& label = Node("label", nullptr, size).sceneObject().AddComponent<AdvancedText>();
        label.SetFontFamily(std::string(Font::textFamily));
        label.SetFontSize(30);
        label.SetText(std::move(text));
        return label;
    }
};

TEST_F(AdvancedTextTest, LatinPassesUnchangedAndRightToLeftLinesAreDrawnBottomUp) {
    AdvancedText& latin = Label({600, 100}, "Plain text");
    auto& latinFilter = latin.sceneObject().AddComponent<RtlTextFilter>();
    EXPECT_EQ(latin.filteredText(), "Plain text");
    // Adding a filter is not enough to mark the text as custom: the filter left this text as it
    // was, so the label still counts as plain.
    EXPECT_FALSE(latin.isCustomText());
    EXPECT_FALSE(latin.rtl());
    (void)latinFilter;

    // Four vertices are counted for a visible character and none for a space: "ab cd" has four
    // letters, hence 16. An empty range gives 0.
    EXPECT_EQ(AdvancedText::GetVertexCount(0, 5, U"ab cd"), 16);
    EXPECT_EQ(AdvancedText::GetVertexCount(3, 3, U"ab cd"), 0);

    AdvancedText& label = Label({300, 400}, "");
    label.sceneObject().AddComponent<RtlTextFilter>();
    // The text is long enough to wrap into at least three lines at a width of 300, so first and
    // last line clearly differ in height.
    label.SetText("مرحبا بكم في السباق الكبير اليوم مع جميع الدراجين من كل مكان");
    Tick();
    const auto& generator = label.cachedTextGenerator();
    const int lines = generator.lineCount();
    ASSERT_GE(lines, 3);
    // The first quad of the first generated line is drawn where the last line was generated.
    const float ppu = label.pixelsPerUnit();
    // The distance from the first generated line to the last one. The generator works in pixels
    // and the mesh in canvas units, hence the division by pixelsPerUnit below.
    const float shift = generator.lines()[lines - 1].topY - generator.lines()[0].topY;
    const float drawnY = label.mesh().vertices()[0].position.y;
    EXPECT_NEAR(drawnY, (generator.verts()[0].position.y + shift) / ppu, 1.0f);
}

TEST_F(AdvancedTextTest, ForcingFollowsTheLanguageAndDisablingTheFilterClearsTheFlag) {
    AdvancedText& label = Label({600, 100}, "Menu");
    auto& filter = label.sceneObject().AddComponent<RtlTextFilter>();
    // Forcing alone changes nothing: with no right-to-left language set, a Latin text keeps its
    // direction.
    filter._force = true;
    EXPECT_FALSE(label.rtl());

    auto language = std::make_shared<app::LanguageInfo>();
    language->isRtl = true;
    app::DBText::SetCurrentLanguage(language);
    // The test raises the change event itself after setting the language; this is the signal on
    // which the filter is expected to look at the language again.
    app::DBText::textChanged()();
    EXPECT_TRUE(label.rtl());
    EXPECT_TRUE(filter.helper().isForcedRtl());

    app::DBText::SetCurrentLanguage(nullptr);
    app::DBText::textChanged()();
    EXPECT_FALSE(label.rtl());

    // No language is set any more, so the flag now comes from the Arabic letters in the text
    // itself.
    label.SetText("سلام");
    EXPECT_TRUE(label.rtl());
    // Without the filter the plain text is no longer drawn as right-to-left.
    filter.SetEnabled(false);
    EXPECT_EQ(label.filteredText(), "سلام");
    EXPECT_FALSE(label.rtl());
    EXPECT_FALSE(label.isCustomText());
}

TEST_F(AdvancedTextTest, ThePriceFilterDropsOnlyTheDirectionMarks) {
    AdvancedText& price = Label({300, 60}, "");
    price.sceneObject().AddComponent<EngineProductPriceTextFilter>();
    // Makes the label pick up the filter that was just added, before a text with marks is set.
    price.UpdateCurrentText();
    price.SetText("\u200F$4.99\u200E");
    // The two invisible marks around the price, U+200F and U+200E, are gone from the filtered
    // text, which therefore counts as custom. The stored text keeps them.
    EXPECT_EQ(price.filteredText(), "$4.99");
    EXPECT_TRUE(price.isCustomText());
    EXPECT_FALSE(price.rtl());
    EXPECT_EQ(price.text(), "\u200F$4.99\u200E");
}

}  // namespace
}  // namespace mv8k::uikit
