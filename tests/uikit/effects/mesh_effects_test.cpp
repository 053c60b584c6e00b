/*
 * Checks the vertices that each mesh effect produces from a plain image quad. A test adds an
 * effect to the quad, runs a frame so that the canvas rebuilds the mesh, and reads positions,
 * colours and texture coordinates back through Vs. Setters need only a frame afterwards, whereas
 * plain fields changed on the outline effects need SetVerticesDirty first. Some tests also compare
 * the registry's rebuild counter, to show when an effect does or does not cause work.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/ui/ui_fixture.h"
#include "uikit/effects/base_outline.h"
#include "uikit/effects/register_effect_types.h"
#include "uikit/effects/tiled_effect.h"
#include "uikit/effects/ui_gradient.h"
#include "uikit/effects/ui_mesh_flip.h"
#include "uikit/effects/waving_flag_ui_effect.h"
#include "uikit/effects/wrap_uv.h"

namespace mv8k::uikit {
namespace {

using engine::Color;
using engine::Color32;
using engine::Image;
using engine::UIVertex;

class MeshEffectsTest : public engine::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RegisterEffectTypes();
    }
    // The quad is centred on the origin, so a size of 100 spans -50 to 50; the expected positions
    // below rely on that.
    Image& Quad(glm::vec2 size = {100, 100}, Color color = {1, 1, 1, 1}) {
        return Box("quad", nullptr, size, {0, 0}, color);
    }
    // Returns a reference to the graphic's own vertices, so a later frame can change or resize
    // what it shows. Read it again after a rebuild, or copy a vertex that must be kept.
    static const std::vector<UIVertex>& Vs(const engine::Graphic& g) { return g.mesh().vertices(); }
};

TEST_F(MeshEffectsTest, OutlineAndShadowDrawCopiesBeneathTheMesh) {
    Image& image = Quad();
    auto& outline = image.sceneObject().AddComponent<OutlineAndShadow>();
    Frame();
    const auto& v = Vs(image);
    // As a triangle stream the quad takes 6 vertices instead of 4. The order is the drawing order:
    // the outline at 0 to 23, the shadow at 24 to 29, and the mesh last, from 30, on top of its
    // copies.
    ASSERT_EQ(v.size(), 6u * 6);  // four outline units, a shadow and the mesh itself, as triangle streams
    const UIVertex source = v[30];
    EXPECT_EQ(source.color, (Color32{255, 255, 255, 255}));
    // The offset has length 1, as 0.8509² + 0.5253² is about 1, and points some 32 degrees above
    // the x axis.
    EXPECT_NEAR(v[0].position.x - source.position.x, 0.8509f, 1e-3);
    EXPECT_NEAR(v[0].position.y - source.position.y, 0.5253f, 1e-3);
    EXPECT_EQ(v[24].position - source.position, glm::vec3(-1, -1, 0));  // the shadow, above the outline
    EXPECT_EQ(v[24].color, (Color32{0, 0, 0, 128}));
    // Three shadows and the mesh give 24 vertices, with the mesh from 18. The second and third
    // shadows lie at x 0 and 1 from it, both one unit down.
    outline.shadowPasses = 3;
    outline.outlinePasses = 0;
    // Writing the fields does not mark the mesh as changed, so without this the frame would keep
    // the old vertices.
    image.SetVerticesDirty();
    Frame();
    ASSERT_EQ(Vs(image).size(), 6u * 4);
    EXPECT_EQ(Vs(image)[6].position - Vs(image)[18].position, glm::vec3(0, -1, 0));
    EXPECT_EQ(Vs(image)[12].position - Vs(image)[18].position, glm::vec3(1, -1, 0));
    // Under a half-transparent mesh the copies take its alpha too.
    image.SetColor({1, 1, 1, 128 / 255.0f});
    Frame();
    // The shadow's alpha of 128 times the graphic's 128/255 is 64.25, stored as 64.
    EXPECT_EQ(Vs(image)[0].color.a, 64);
    outline.SetUseGraphicAlpha(false);
    Frame();
    EXPECT_EQ(Vs(image)[0].color.a, 128);
    outline.SetEnabled(false);
    Frame();
    EXPECT_EQ(Vs(image).size(), 4u);
}

TEST_F(MeshEffectsTest, OutlineRingsAndCustomUnits) {
    Image& image = Quad();
    auto& outline = image.sceneObject().AddComponent<OutlineAndShadow>();
    outline.outlinePasses = 2;
    outline.outlineSize = 3;
    outline.outlineQaulity = 1;
    outline.shadowPasses = 0;
    Frame();
    const auto& v = Vs(image);
    // Two copies and the mesh, with the mesh from vertex 12. The rings divide the size evenly: 3 *
    // 1/2 = 1.5 for the first and 3 for the second.
    ASSERT_EQ(v.size(), 18u);
    EXPECT_NEAR(glm::length(glm::vec2(v[0].position - v[12].position)), 1.5f, 1e-4);
    EXPECT_NEAR(glm::length(glm::vec2(v[6].position - v[12].position)), 3, 1e-4);
    outline.SetEnabled(false);
    auto& custom = image.sceneObject().AddComponent<CustomOutline>();
    Frame();
    EXPECT_EQ(Vs(image).size(), 6u);  // no units: the same vertices, as a stream
    custom.outlineUnits = {{{}, {1, 0, 0, 1}, {2, 0}}};
    image.SetVerticesDirty();
    Frame();
    ASSERT_EQ(Vs(image).size(), 12u);
    EXPECT_EQ(Vs(image)[0].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(Vs(image)[0].position.x - Vs(image)[6].position.x, 2);
}

TEST_F(MeshEffectsTest, TilesFillTheRectAndAreCutAtItsEdges) {
    Image& image = Quad({250, 100});
    auto& tiled = image.sceneObject().AddComponent<TiledEffect>();
    Frame();
    EXPECT_EQ(tiled.tiles(), 3);
    const auto& v = Vs(image);
    ASSERT_EQ(v.size(), 18u);
    // Searches for the rightmost vertex, so the check does not depend on the order in which tiles
    // are written.
    float right = -1e9f, rightUv = 0;
    for (const UIVertex& vertex : v)
        if (vertex.position.x > right) {
            right = vertex.position.x;
            rightUv = vertex.uv0.x;
        }
    EXPECT_FLOAT_EQ(right, 125);
    EXPECT_FLOAT_EQ(rightUv, 0.5f);  // the third column's texture ends half way
    // In a rect from 0 to 250, an offset of -30 starts columns at -30, 70 and 170, which is enough
    // to reach the end. An offset of 30 leaves a gap on the left, which a column at -70 fills,
    // making four.
    const struct {
        glm::vec2 offset;
        int tiles;
    } cases[] = {{{-30, 0}, 3}, {{30, 0}, 4}, {{0, 0}, 3}};
    for (const auto& c : cases) {
        tiled.SetOffset(c.offset);
        Frame();
        EXPECT_EQ(tiled.tiles(), c.tiles) << c.offset.x;
    }
    tiled.SetOffset({-30, 0});
    Frame();
    EXPECT_FLOAT_EQ(Vs(image)[0].position.x, -125);
    EXPECT_FLOAT_EQ(Vs(image)[0].uv0.x, 0.3f);  // the first column is cut by 30 units on the left
    // Sizes below 1 are raised to 1 and negative spacing to 0. The rect would then need 250 * 100
    // = 25000 tiles; tiling stops at 10833, which is 64998 vertices at 6 a tile.
    tiled.SetCellSize({0, 0});
    tiled.SetSpacing({-5, -5});
    Frame();
    EXPECT_EQ(tiled.cellSize(), glm::vec2(1, 1));
    EXPECT_EQ(tiled.spacing(), glm::vec2(0, 0));
    EXPECT_LE(Vs(image).size(), static_cast<std::size_t>(TiledEffect::MaxVertices));
    EXPECT_EQ(tiled.tiles(), 10833);  // stopped at the vertex limit
}

TEST_F(MeshEffectsTest, CornerGradientsBlendByPlace) {
    Image& image = Quad({200, 100});
    auto& corners = image.sceneObject().AddComponent<UICornersGradient>();
    corners.SetTopLeftColor({1, 0, 0, 1});
    corners.SetTopRightColor({0, 1, 0, 1});
    corners.SetBottomRightColor({0, 0, 1, 1});
    Frame();
    const auto& v = Vs(image);  // lower left, upper left, upper right, lower right
    EXPECT_EQ(v[0].color, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(v[1].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(v[2].color, (Color32{0, 255, 0, 255}));
    EXPECT_EQ(v[3].color, (Color32{0, 0, 255, 255}));
    // Setting a colour to the value it already has must not cause a rebuild.
    const auto rebuilds = engine::CanvasUpdateRegistry::Instance().meshRebuilds();
    corners.SetTopLeftColor({1, 0, 0, 1});
    Frame();
    EXPECT_EQ(engine::CanvasUpdateRegistry::Instance().meshRebuilds(), rebuilds);
    // Without a width there is no place to blend by, so the vertices show the image's own white
    // and not the last gradient.
    Rt(image).SetSizeDelta({0, 100});  // no rect: the colours stay
    Frame();
    for (const UIVertex& vertex : Vs(image)) EXPECT_EQ(vertex.color, (Color32{255, 255, 255, 255}));
    // At the middle each corner weighs a quarter. Red, green and blue are each 1 in two of the
    // four corners, which gives 0.5.
    EXPECT_EQ(UIGradientUtils::Bilerp({1, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 1, 1}, {0, 0, 1, 1}, {0.5f, 0.5f}),
              (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(MeshEffectsTest, TwoColourGradientsFollowTheirAngle) {
    Image& image = Quad({400, 100});
    auto& gradient = image.sceneObject().AddComponent<UIGradient>();
    gradient.SetTopColor({1, 0, 0, 1});
    gradient.SetBottomColor({0, 0, 1, 1});
    Frame();
    EXPECT_EQ(Vs(image)[0].color, (Color32{0, 0, 255, 255}));  // bottom
    EXPECT_EQ(Vs(image)[1].color, (Color32{255, 0, 0, 255}));  // top
    // Turning by 90 degrees brings the top colour to the right, so vertex 3, the lower right one,
    // becomes red.
    gradient.SetAngle(90);
    Frame();
    EXPECT_EQ(Vs(image)[0].color, (Color32{0, 0, 255, 255}));  // left
    EXPECT_EQ(Vs(image)[3].color, (Color32{255, 0, 0, 255}));  // right
    // On a rect four times as wide as high, x shrinks to a quarter of y and the result is brought
    // back to length 1: (1, 4) / √17 is (0.2425, 0.9701). At 90 degrees x is already 0, so nothing
    // changes.
    const glm::vec2 dir = UIGradientUtils::CompensateAspectRatio({0, 0, 400, 100}, UIGradientUtils::RotationDir(45));
    EXPECT_NEAR(dir.x, 0.2425f, 1e-4);
    EXPECT_NEAR(dir.y, 0.9701f, 1e-4);
    const glm::vec2 up = UIGradientUtils::CompensateAspectRatio({0, 0, 400, 100}, UIGradientUtils::RotationDir(90));
    EXPECT_NEAR(up.x, 0, 1e-6);
    EXPECT_NEAR(up.y, 1, 1e-6);
}

TEST_F(MeshEffectsTest, TextGradientsSpanEveryCharacterQuad) {
    Image& image = Quad();
    auto& text = image.sceneObject().AddComponent<UITextCornersGradient>();
    text.SetTopLeftColor({1, 0, 0, 1});
    Frame();
    // The corner follows from the index within the quad and not from the position: on this image
    // vertex 0 lies at the lower left.
    EXPECT_EQ(Vs(image)[0].color, (Color32{255, 0, 0, 255}));  // quad vertex 0 is taken as the top-left
    EXPECT_EQ(Vs(image)[1].color, (Color32{255, 255, 255, 255}));
    text.SetEnabled(false);
    auto& two = image.sceneObject().AddComponent<UITextGradient>();
    two.SetBottomColor({0, 0, 0, 1});
    Frame();
    EXPECT_EQ(Vs(image)[0].color, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(Vs(image)[2].color, (Color32{0, 0, 0, 255}));
}

TEST_F(MeshEffectsTest, FlipsMirrorCoordinatesAndPositions) {
    // All four results fit size * (1 - 2 * pivot) - position. With the pivot in the middle that
    // only changes the sign; with pivot 0 and size 100, 30 becomes 70.
    EXPECT_FLOAT_EQ(UIMeshVertexFlip::FlipPosition(-50, 100, 0.5f), 50);
    EXPECT_FLOAT_EQ(UIMeshVertexFlip::FlipPosition(20, 100, 0.5f), -20);
    EXPECT_FLOAT_EQ(UIMeshVertexFlip::FlipPosition(0, 100, 0), 100);
    EXPECT_FLOAT_EQ(UIMeshVertexFlip::FlipPosition(30, 100, 0), 70);
    Image& image = Quad({100, 50});
    auto& uv = image.sceneObject().AddComponent<UIMeshUVFlip>();
    uv.flipHorizontal = true;
    uv.SetEnabled(false);  // flips act whatever their enabled state
    auto& position = image.sceneObject().AddComponent<UIMeshVertexFlip>();
    position.flipVertical = true;
    image.SetVerticesDirty();
    Frame();
    EXPECT_EQ(glm::vec2(Vs(image)[0].uv0), glm::vec2(1, 0));
    // Vertex 0 starts at (-50, -25), and the vertical flip changes only its y.
    EXPECT_EQ(glm::vec2(Vs(image)[0].position), glm::vec2(-50, 25));
}

TEST_F(MeshEffectsTest, AFlagWavesWithTheClock) {
    Image& image = Quad();
    auto& flag = image.sceneObject().AddComponent<WavingFlagUIEffect>();
    flag.amplitude = 0;
    Frame();
    EXPECT_EQ(Vs(image)[0].position, glm::vec3(-50, -50, 0));
    flag.amplitude = 2;
    flag.frequency = 0.1f;
    Frame();
    // Read after the frame, so that it is the time the mesh was built with. The phase is x plus
    // this time, and x is -50 for vertex 0.
    const float t = WavingFlagUIEffect::GetTimer();
    EXPECT_NEAR(Vs(image)[0].position.y, -50 + 2 * std::cos(0.1f * (-50 + t)), 1e-4);
    const auto rebuilds = engine::CanvasUpdateRegistry::Instance().meshRebuilds();
    Frame();
    EXPECT_GT(engine::CanvasUpdateRegistry::Instance().meshRebuilds(), rebuilds);  // it moves every frame
}

TEST_F(MeshEffectsTest, WrappedCoordinatesRepeatEveryTile) {
    Image& image = Quad({200, 100});
    auto& wrap = image.sceneObject().AddComponent<WrapUV>();
    wrap.SetTextureSize({50, 50});
    Frame();
    // Vertex 2 is the upper right corner, so its coordinates count the tiles across the rect: 200
    // / 50 = 4 and 100 / 50 = 2.
    EXPECT_EQ(glm::vec2(Vs(image)[2].uv0), glm::vec2(4, 2));
    wrap.SetOffset({25, 0});
    Frame();
    // An offset of 25 is half a tile of 50, and it is added at both ends of the rect.
    EXPECT_EQ(glm::vec2(Vs(image)[0].uv0), glm::vec2(0.5f, 0));
    EXPECT_EQ(glm::vec2(Vs(image)[2].uv0), glm::vec2(4.5f, 2));
    wrap.SetOffset({0, 0});
    // Half the multiplier doubles the repeats, from 4 by 2 to 8 by 4.
    wrap.SetPixelsPerUnitMultiplier({0.5f, 0.5f});
    Frame();
    EXPECT_EQ(glm::vec2(Vs(image)[2].uv0), glm::vec2(8, 4));
}

}  // namespace
}  // namespace mv8k::uikit
