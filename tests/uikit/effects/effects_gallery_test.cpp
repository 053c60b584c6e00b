/*
 * Builds a gallery of polygons, mesh effects and tweens on one canvas, renders it offscreen, saves
 * it as a picture and checks a few pixels of it. The fixture opens the window, sets up the UI and
 * adds a camera; its helpers place objects in a grid of cells, and Draw and At turn canvas points
 * into rendered colours. The single test first builds the three rows, then runs frames so that the
 * meshes are made, and only then draws. At the end it counts mesh rebuilds to show that a still
 * canvas costs none.
 */
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/render/image_file.h"
#include "engine/render/render_texture.h"
#include "engine/render/window.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_fixture.h"
#include "uikit/effects/base_outline.h"
#include "uikit/effects/register_effect_types.h"
#include "uikit/effects/tiled_effect.h"
#include "uikit/effects/ui_gradient.h"
#include "uikit/effects/ui_mesh_flip.h"
#include "uikit/effects/waving_flag_ui_effect.h"
#include "uikit/effects/wrap_uv.h"
#include "uikit/polygons/circle_rays_ui_polygon_provider.h"
#include "uikit/polygons/circle_ui_polygon_provider.h"
#include "uikit/polygons/custom_ui_polygon_provider.h"
#include "uikit/polygons/square_ui_polygon_provider.h"
#include "uikit/polygons/star_ui_polygon_provider.h"
#include "uikit/polygons/ui_polygon_renderer.h"
#include "uikit/tweens/gui_effect_animation.h"
#include "uikit/tweens/gui_effect_composites.h"
#include "uikit/tweens/gui_effect_transforms.h"

namespace mv8k::uikit {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::Texture;

constexpr Color orange{1.0f, 0.45f, 0.1f, 1};
constexpr Color sky{0.35f, 0.7f, 1.0f, 1};
constexpr Color lime{0.55f, 0.9f, 0.3f, 1};
constexpr Color white{1, 1, 1, 1};

// Every polygon, mesh effect and tween on one 1920x1080 canvas, drawn into a 960x540 window.
class EffectsGalleryTest : public engine::UiTest {
protected:
    // The window opens before the UI fixture is set up, and TearDown closes it after the fixture
    // is torn down.
    void SetUp() override {
        std::string error;
        engine::WindowSettings settings;
        settings.offscreen = true;
        settings.size = {960, 540};
        _window = engine::Window::Open(settings, error);
        // A failure here leaves SetUp at once and the test body is skipped, but gtest still calls
        // TearDown, which then finds _window null; resetting it does nothing.
        ASSERT_TRUE(_window) << error;
        UiTest::SetUp();
        RegisterEffectTypes();
        auto& eye = engine::SceneObject::Create("eye").AddComponent<engine::Camera>();
        eye.clearFlags = engine::CameraClear::SolidColor;
        // The ring check at the end of the test compares against this colour, so it has to differ
        // clearly from the colours of the shapes.
        eye.backgroundColor = {0.11f, 0.13f, 0.17f, 1};
        _camera = &eye;
    }
    // Undoes SetUp in reverse: what the fonts and the UI fixture release goes while the window
    // still exists.
    void TearDown() override {
        engine::Font::Reset();
        UiTest::TearDown();
        _window.reset();
    }
    // A cell of the gallery: column 0..7, row 0..2 from the top.
    RectTransform& Cell(const std::string& name, int column, int row, glm::vec2 size = {180, 180}) {
        // Positions are offsets from the canvas centre. Columns are 240 units apart, from -840 for
        // column 0 to 840 for column 7; rows are 330 apart, at 330, 0 and -330. A default cell of
        // 180 therefore leaves 60 units between neighbours in a row.
        return Node(name, nullptr, size, {-840.0f + 240.0f * column, 330.0f - 330.0f * row});
    }
    // Puts a shape provider and its renderer on the same scene object and returns plain pointers
    // to both. The scene object holds the components, so callers must not delete them.
    template <class Provider>
    std::pair<Provider*, TextureUIPolygonRenderer*> Polygon(const std::string& name, int column, int row, Color color,
                                                            glm::vec2 size = {180, 180}) {
        auto& object = Cell(name, column, row, size).sceneObject();
        auto* provider = &object.AddComponent<Provider>();
        auto* renderer = &object.AddComponent<TextureUIPolygonRenderer>();
        renderer->SetColor(color);
        return {provider, renderer};
    }
    // Integer division turns a pixel into a cell index, and the parity of the column and row
    // indices picks the colour. With size 16 and 2 cells, pixels 0 to 7 are cell 0 and 8 to 15 are
    // cell 1, so pixel (3, 9) has the sum 1 and gets colour a.
    Texture& Checker(int size, int cells, Color a, Color b) {
        auto& texture = engine::ObjectStore::Instance().New<Texture>(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) texture.SetPixel(x, y, ((x * cells / size + y * cells / size) % 2) ? a : b);
        // Effects such as WrapUV produce coordinates beyond 1, which show further tiles only if
        // the texture repeats. Point filtering keeps the borders between cells sharp.
        texture.wrap = engine::TextureWrap::Repeat;
        texture.filter = engine::TextureFilter::Point;
        texture.Apply();
        return texture;
    }
    engine::Image& Picture(const std::string& name, int column, int row, Color color, glm::vec2 size = {180, 180}) {
        auto& image = Cell(name, column, row, size).sceneObject().AddComponent<engine::Image>();
        image.SetColor(color);
        return image;
    }
    // The camera renders first because it clears the target to its background colour; the canvases
    // are then drawn over that. The pixels are read back into a new texture, so a picture taken
    // earlier is not overwritten.
    Texture& Draw() {
        _camera->targetTexture = &_target;
        engine::RenderPipeline::Instance().Render();
        engine::CanvasRenderer::Instance().Render(&_target);
        return _target.ReadPixels(engine::ObjectStore::Instance().New<Texture>());
    }
    // Moves the origin from the canvas centre to its lower left corner, then scales to pixels.
    // With the 1920x1080 canvas on the 960x540 target the factor is 0.5, so (-840, 330) becomes
    // (120, 870) and then pixel (60, 435). The point must lie on the canvas, as nothing clamps it
    // here.
    Color At(const Texture& picture, glm::vec2 canvasPoint) const {
        const glm::vec2 p = (canvasPoint + glm::vec2(960, 540)) * _canvas->scaleFactor();
        return picture.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Sums the differences of the three colour channels and ignores alpha. For colours within 0 to
    // 1 the result runs from 0 to 3; sky against orange gives 0.65 + 0.25 + 0.9 = 1.8.
    static float Distance(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

    std::unique_ptr<engine::Window> _window;
    // Points to a component of the "eye" scene object and owns nothing; it is null until SetUp has
    // run.
    engine::Camera* _camera = nullptr;
    // Bound while the fixture is constructed, which is before SetUp opens the window. The object
    // store creates the texture, and the fixture only refers to it. Its size matches the window,
    // and the pixel sums in At depend on it.
    engine::RenderTexture& _target = engine::ObjectStore::Instance().New<engine::RenderTexture>(960, 540);
};

// The structured bindings below hold pointers to components, so settings made through them act on
// the live scene. They take effect in the frames run after all three rows are built.
TEST_F(EffectsGalleryTest, EveryShapeEffectAndTween) {
    // Row 0: the polygons.
    Polygon<CircleUIPolygonProvider>("circle", 0, 0, sky);
    auto [fill, fillRenderer] = Polygon<CircleUIPolygonProvider>("radial", 1, 0, orange);
    fill->radialFillProgess = 0.6f;
    fill->centerColor = {1, 1, 0.4f, 1};
    auto [rays, raysRenderer] = Polygon<CircleRaysUIPolygonProvider>("rays", 2, 0, white);
    rays->rayCount = 12;
    rays->topWidth = 14;
    rays->bottomWidth = 6;
    rays->innerRadius = 20;
    rays->topColor = {1, 0.85f, 0.2f, 0.2f};
    rays->bottomColor = orange;
    auto [star, starRenderer] = Polygon<StarUIPolygonProvider>("star", 3, 0, {1, 0.85f, 0.2f, 1});
    star->pikesCount = 5;
    star->innerRadius = 20;
    auto [square, squareRenderer] = Polygon<SquareUIPolygonProvider>("rounded", 4, 0, lime);
    square->roundRadius = 25;
    square->roundVerticles = 6;
    auto [ring, ringRenderer] = Polygon<CircleUIPolygonProvider>("ring", 5, 0, sky);
    ring->vertexCount = 64;
    // The inner edge turns the filled circle into a ring, whose centre must show the background in
    // the pixel checks below.
    ringRenderer->SetInnerEdgeWidth(60);
    ringRenderer->SetTexture(&Checker(16, 2, white, {0.2f, 0.4f, 0.8f, 1}));
    auto [custom, customRenderer] = Polygon<CustomUIPolygonProvider>("custom", 6, 0, white);
    // An arrow pointing right: a shaft 40 high from x -50 to 10, and a head 100 high with its tip
    // at (50, 0). The corners at (10, 20) and (10, -20) bend inwards, so the outline is concave.
    const std::vector<glm::vec2> arrow{{-50, 20}, {10, 20}, {10, 50}, {50, 0}, {10, -50}, {10, -20}, {-50, -20}};
    custom->SetVertices(arrow);
    // Triangulation comes after SetVertices because it works on the vertices the provider holds.
    custom->TriangulateSelf();
    // One colour for each vertex, in the order of the outline: orange along the shaft, yellow at
    // the two outer corners of the head and red at the tip. A change to the arrow's points needs a
    // matching change here.
    custom->colors() = {orange, orange, {1, 1, 0.3f, 1}, {1, 0.2f, 0.2f, 1}, {1, 1, 0.3f, 1}, orange, orange};
    auto [sliced, slicedRenderer] = Polygon<SquareUIPolygonProvider>("sliced", 7, 0, orange, {200, 80});
    sliced->roundRadius = 30;
    sliced->roundVerticles = 4;
    slicedRenderer->SetSliced(true);
    slicedRenderer->SetPixelsPerUnitMultiplier(1.5f);

    // Row 1: the mesh effects.
    auto& label = Cell("label", 0, 1, {220, 120}).sceneObject().AddComponent<engine::Text>();
    label.SetFontFamily("League Spartan");
    label.SetFontSize(64);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetText("GO!");
    label.SetColor(white);
    auto& labelOutline = label.sceneObject().AddComponent<OutlineAndShadow>();
    labelOutline.outlineSize = 3;
    labelOutline.outlineQaulity = 8;
    labelOutline.outlineColor = {0.8f, 0.2f, 0.1f, 1};
    labelOutline.startShadowOffset = {4, -6};
    labelOutline.endShadowOffset = {8, -10};
    labelOutline.shadowPasses = 2;
    engine::Image& tiled = Picture("tiled", 1, 1, white, {200, 150});
    tiled.SetSprite(&engine::Sprite::Create(Checker(32, 2, orange, {0.95f, 0.95f, 0.9f, 1})));
    auto& tiles = tiled.sceneObject().AddComponent<TiledEffect>();
    // Cells of 48 with gaps of 6 repeat every 54 units. The offset of -20 starts the first column
    // 20 units left of the rect, so that column is drawn cut.
    tiles.SetCellSize({48, 48});
    tiles.SetSpacing({6, 6});
    tiles.SetOffset({-20, 10});
    engine::Image& corners = Picture("corners", 2, 1, white);
    auto& cornerGradient = corners.sceneObject().AddComponent<UICornersGradient>();
    cornerGradient.SetTopLeftColor({1, 0, 0, 1});
    cornerGradient.SetTopRightColor({0, 1, 0, 1});
    // The lower left corner is not set and keeps its default white.
    cornerGradient.SetBottomRightColor({0, 0, 1, 1});
    engine::Image& gradient = Picture("gradient", 3, 1, white, {180, 120});
    auto& twoColours = gradient.sceneObject().AddComponent<UIGradient>();
    twoColours.SetTopColor(sky);
    twoColours.SetBottomColor({0.1f, 0.1f, 0.4f, 1});
    twoColours.SetAngle(45);
    auto [flipped, flippedRenderer] = Polygon<CustomUIPolygonProvider>("flipped", 4, 1, white);
    // Same points and colours as the arrow in row 0, so that the flip is the only difference
    // between the two.
    flipped->SetVertices(arrow);
    flipped->TriangulateSelf();
    flipped->colors() = custom->colors();
    flipped->sceneObject().AddComponent<UIMeshVertexFlip>().flipHorizontal = true;
    // A flag of many narrow strips, so that it can bend.
    auto [flag, flagRenderer] = Polygon<CustomUIPolygonProvider>("flag", 5, 1, white, {200, 120});
    // Equals the extent of the strip built below, 100 by 60, and has the same proportions as the
    // 200x120 cell.
    flag->SetOriginBounds({100, 60});
    std::vector<glm::vec2> strip;
    // Makes 21 columns 5 units apart, each with an upper vertex at an even index and a lower one
    // at the next odd index: 42 vertices in all.
    for (int i = 0; i <= 20; ++i) {
        strip.emplace_back(-50 + 5.0f * i, 30);
        strip.emplace_back(-50 + 5.0f * i, -30);
        // The last column has no neighbour on its right; triangles for it would refer to vertices
        // 42 and 43, which do not exist.
        if (i == 20) break;
        // Two triangles join column i to the next, both wound clockwise. For i = 0 they are 0, 2,
        // 1 and 1, 2, 3. The list is filled by hand, so TriangulateSelf is not called for the
        // flag.
        flag->editableTriangles().push_back({2 * i, 2 * i + 2, 2 * i + 1});
        flag->editableTriangles().push_back({2 * i + 1, 2 * i + 2, 2 * i + 3});
    }
    flag->SetVertices(strip);
    flagRenderer->SetTexture(&Checker(32, 4, {0.9f, 0.15f, 0.15f, 1}, white));
    auto& wave = flag->sceneObject().AddComponent<WavingFlagUIEffect>();
    wave.amplitude = 8;
    // The wave follows the cosine of frequency times position, so at 0.05 one wave is about 126
    // units long.
    wave.frequency = 0.05f;
    wave.speed = 60;
    engine::Image& wrapped = Picture("wrapped", 6, 1, white, {200, 120});
    wrapped.SetSprite(&engine::Sprite::Create(Checker(16, 2, lime, {0.1f, 0.3f, 0.1f, 1})));
    auto& wrap = wrapped.sceneObject().AddComponent<WrapUV>();
    // A 200x120 rect with tiles of 40 shows 5 by 3 repeats. The offset of 10 set further down
    // shifts them by a quarter of a tile.
    wrap.SetTextureSize({40, 40});
    engine::Image& uvFlipped = Picture("uvflip", 7, 1, white, {120, 120});
    uvFlipped.SetSprite(&engine::Sprite::Create(Checker(16, 2, lime, {0.1f, 0.3f, 0.1f, 1})));
    wrap.SetOffset({10, 0});
    // A texture with an orange top band, shown upside down.
    auto& banded = engine::ObjectStore::Instance().New<Texture>(16, 16);
    // Rows count from the bottom, so 12 to 15 are the top quarter. Only a picture that differs
    // between top and bottom can show a vertical flip.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) banded.SetPixel(x, y, y >= 12 ? orange : lime);
    banded.filter = engine::TextureFilter::Point;
    banded.Apply();
    uvFlipped.SetSprite(&engine::Sprite::Create(banded));
    uvFlipped.sceneObject().AddComponent<UIMeshUVFlip>().flipVertical = true;

    // Row 2: tweens, each shown at five times from 0 to 1.
    auto at = [](int column, float dx, float dy = 0) {
        return glm::vec2(-840.0f + 240.0f * column + dx, -330.0f + dy);
    };
    auto& from = Cell("from", 6, 2, {12, 12});
    // The two markers sit in opposite corners of the cell, and the second is scaled to twice the
    // size, so the lerp between them has both a place and a size to travel.
    Rt(from.sceneObject().AddComponent<engine::Image>()).SetAnchoredPosition(at(6, -90, -80));
    auto& to = Cell("to", 6, 2, {12, 12});
    to.SetAnchoredPosition(at(6, 90, 80));
    to.SetLocalScale({2, 2, 1});
    to.sceneObject().AddComponent<engine::Image>();
    for (int i = 0; i < 5; ++i) {
        // Gives 0, 0.25, 0.5, 0.75 and 1, so both ends of each tween are on show. The index also
        // goes into the object names.
        const float t = static_cast<float>(i) / 4;
        const std::string n = std::to_string(i);
        engine::Image& mover = Picture("moving" + n, 0, 2, orange, {30, 30});
        auto& moving = mover.sceneObject().AddComponent<GUIEffectUIMoving>();
        moving.startAnchorPosition = at(0, -90, -80);
        moving.endAnchorPosition = at(0, 90, 80);
        moving.curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
        // Poses the tween at one fixed time after its ends and curve are set. The pose has to hold
        // through the frames that follow, since the end of the test expects no rebuilds.
        moving.SetNormalizedTime(t);
        engine::Image& turner = Picture("rotating" + n, 1, 2, sky, {40, 10});
        // Five copies side by side, from -88 to 88 around the cell centre; 40 wide and 44 apart,
        // they leave 4 units between them.
        Rt(turner).SetAnchoredPosition(at(1, 44.0f * (i - 2)));
        auto& rotating = turner.sceneObject().AddComponent<GUIEffectRotating>();
        rotating.endLocalAngles = {0, 0, 90};
        rotating.SetNormalizedTime(t);
        engine::Image& grower = Picture("scaling" + n, 2, 2, lime, {40, 40});
        Rt(grower).SetAnchoredPosition(at(2, 44.0f * (i - 2)));
        auto& scaling = grower.sceneObject().AddComponent<GUIEffectScaling>();
        scaling.startLocalScale = glm::vec3(0.2f);
        scaling.SetNormalizedTime(t);
        engine::Image& tinted = Picture("colour" + n, 3, 2, white, {36, 80});
        Rt(tinted).SetAnchoredPosition(at(3, 42.0f * (i - 2)));
        auto& colour = tinted.sceneObject().AddComponent<GUIEffectUIColor>();
        colour.from = {1, 0, 0, 1};
        colour.to = {0, 0, 1, 1};
        colour.changeAlpha = true;
        colour.SetNormalizedTime(t);
        // A queue: first it grows, then it turns orange.
        engine::Image& queued = Picture("queued" + n, 4, 2, white, {36, 36});
        Rt(queued).SetAnchoredPosition(at(4, 44.0f * (i - 2)));
        auto& grow = queued.sceneObject().AddComponent<GUIEffectScaling>();
        grow.startLocalScale = glm::vec3(0.3f);
        auto& paint = queued.sceneObject().AddComponent<GUIEffectUIColor>();
        paint.from = white;
        paint.to = orange;
        auto& queue = queued.sceneObject().AddComponent<GUIEffectQueue>();
        // The order of the list is the order of play. Only the queue is given a time, and it
        // drives the two effects, which are components of the same object.
        queue.effects = {&grow, &paint};
        queue.SetNormalizedTime(t);
        // A group: it rises and turns blue at once.
        engine::Image& grouped = Picture("grouped" + n, 5, 2, white, {30, 30});
        auto& rise = grouped.sceneObject().AddComponent<GUIEffectUIMoving>();
        // Start and end share their x, so each copy moves straight up, and the five times together
        // draw a rising line.
        rise.startAnchorPosition = at(5, 44.0f * (i - 2), -70);
        rise.endAnchorPosition = at(5, 44.0f * (i - 2), 70);
        auto& blue = grouped.sceneObject().AddComponent<GUIEffectUIColor>();
        blue.to = sky;
        auto& group = grouped.sceneObject().AddComponent<GUIEffectGroup>();
        group.effects = {&rise, &blue};
        group.SetNormalizedTime(t);
        // Between two transforms, growing from one to the other.
        engine::Image& between = Picture("between" + n, 6, 2, lime, {12, 12});
        auto& lerp = between.sceneObject().AddComponent<GUIEffectTransformLerp>();
        lerp.from = &from;
        lerp.to = &to;
        lerp.SetNormalizedTime(t);
    }
    // The settings above reach the meshes only when frames run, so these must come before Draw.
    for (int i = 0; i < 20; ++i) Frame();
    Texture& picture = Draw();
    // The path is relative to the working directory of the test. An existing folder is no error,
    // while a failure to create one throws and fails the test.
    std::filesystem::create_directories("build/shots");
    EXPECT_TRUE(engine::ImageFile::SavePng(picture, "build/shots/uikit_effects_gallery.png"));

    EXPECT_LT(Distance(At(picture, {-840, 330}), sky), 0.05f);                              // the circle's centre
    // -840 + 1200 is 360, the centre of column 5.
    EXPECT_LT(Distance(At(picture, {-840 + 1200, 330}), _camera->backgroundColor), 0.05f);  // the ring's hole
    EXPECT_LT(Distance(At(picture, {-840 + 1200 + 80, 330}), _camera->backgroundColor), 0.3f + 2.0f);

    // Standing still, nothing is rebuilt but the waving flag.
    wave.SetEnabled(false);
    // Takes up the rebuild that switching the flag off may cause, before the count is read. The
    // five frames after it must then leave the counter unchanged.
    Frame();
    const auto rebuilds = engine::CanvasUpdateRegistry::Instance().meshRebuilds();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(engine::CanvasUpdateRegistry::Instance().meshRebuilds(), rebuilds);
}

}  // namespace
}  // namespace mv8k::uikit
