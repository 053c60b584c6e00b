/*
 * Checks the meshes that polygon renderers build from the outlines of circle, square and custom
 * providers. A test has Make put a provider and a renderer on one node, runs Frame so the mesh is
 * rebuilt, then reads positions, colours and texture coordinates back through V. Once a mesh
 * stands, a renderer setter is enough to bring a new one on the next Frame, while a write to a
 * plain field or to the provider is followed by SetVerticesDirty or by such a setter. Positions
 * are local to the pivot with y up, so a centred rect of height 100 has its top at 50.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/ui/ui_fixture.h"
#include "uikit/effects/register_effect_types.h"
#include "uikit/polygons/circle_ui_polygon_provider.h"
#include "uikit/polygons/custom_ui_polygon_provider.h"
#include "uikit/polygons/square_ui_polygon_provider.h"
#include "uikit/polygons/ui_polygon_renderer.h"

namespace mv8k::uikit {
namespace {

using engine::UIVertex;

class PolygonRendererTest : public engine::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RegisterEffectTypes();
    }
    // The provider goes on first, so it is already there when the renderer is added. The pointers
    // refer to components that belong to the scene object, so the caller frees nothing.
    template <class Provider, class Renderer = TextureUIPolygonRenderer>
    std::pair<Provider*, Renderer*> Make(glm::vec2 size) {
        auto& object = Node("polygon", nullptr, size).sceneObject();
        auto& provider = object.AddComponent<Provider>();
        auto& renderer = object.AddComponent<Renderer>();
        return {&provider, &renderer};
    }
    static const UIVertex& V(const engine::Graphic& graphic, int i) {
        return graphic.mesh().vertices()[static_cast<std::size_t>(i)];
    }
};

TEST_F(PolygonRendererTest, TheBoundsStretchOntoTheRect) {
    auto [circle, renderer] = Make<CircleUIPolygonProvider>({200, 100});
    Frame();
    // The centre is vertex 0 and 32 outline points follow, with one triangle from the centre to
    // each outline edge. Index 1 + 8 is 8 of 32 steps on from the top, and since it lands on the
    // left the outline runs counter-clockwise.
    EXPECT_EQ(renderer->mesh().currentVertCount(), 33);
    EXPECT_EQ(renderer->mesh().currentIndexCount(), 32 * 3);
    EXPECT_NEAR(V(*renderer, 1).position.y, 50, 1e-3);        // the top
    EXPECT_NEAR(V(*renderer, 1 + 8).position.x, -100, 1e-3);  // a quarter turn on: the left end
    EXPECT_EQ(V(*renderer, 0).uv0, glm::vec4(0.5f, 0, 0, 0));
}

TEST_F(PolygonRendererTest, ARingIsCutFromTheOutline) {
    auto [circle, renderer] = Make<CircleUIPolygonProvider>({100, 100});
    renderer->SetInnerEdgeWidth(10);
    renderer->SetTexture(&engine::ObjectStore::Instance().New<engine::Texture>(4, 4));
    Frame();
    // A ring has no centre vertex: 32 outer points come first, then 32 inner ones, so inner point
    // i sits at index 32 + i. Each of the 32 segments is a quad of two triangles. The assertion
    // stops the test here because the reads below go up to index 33.
    ASSERT_EQ(renderer->vertexCount(), 64);
    EXPECT_EQ(renderer->mesh().currentIndexCount(), 64 * 3);
    EXPECT_NEAR(V(*renderer, 32).position.y, 5, 1e-3);  // the inner outline at 0.1 of the outer
    EXPECT_NEAR(V(*renderer, 0).position.y, 50, 1e-3);
    // Texture strip across the ring: outer outline at 1, inner at 0, alternating along.
    EXPECT_EQ(glm::vec2(V(*renderer, 1).uv0), glm::vec2(1, 1));
    // The x coordinate tells outer from inner, and y follows the parity of the point: points 1 and
    // 33 are both the second of their outline and get 1, point 32 is the first and gets 0.
    EXPECT_EQ(glm::vec2(V(*renderer, 33).uv0), glm::vec2(1, 0));
    EXPECT_EQ(glm::vec2(V(*renderer, 32).uv0), glm::vec2(0, 0));
    // The width is a percentage of the outer outline held within 0 to 99. At 100 the two outlines
    // would coincide and leave no ring; at 0 the hole is gone and the filled shape returns with
    // its centre, 32 + 1 vertices.
    renderer->SetInnerEdgeWidth(150);
    Frame();
    EXPECT_EQ(renderer->innerEdgeWidth(), 99);
    renderer->SetInnerEdgeWidth(-5);
    Frame();
    EXPECT_EQ(renderer->innerEdgeWidth(), 0);
    EXPECT_EQ(renderer->vertexCount(), 33);
}

TEST_F(PolygonRendererTest, TheInnerOutlineOfARingTakesItsOuterPointsCoordinates) {
    auto [custom, renderer] = Make<CustomUIPolygonProvider, SpriteUIPolygonRenderer>({100, 100});
    renderer->SetInnerEdgeWidth(50);
    Frame();  // the polygon stands from its start on
    renderer->SetVerticesDirty();
    Frame();
    // Four outer corners plus four inner ones. Unlike the strip in the ring test above, inner
    // corner i + 4 repeats the coordinates of outer corner i.
    ASSERT_EQ(renderer->vertexCount(), 8);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(V(*renderer, i + 4).uv0, V(*renderer, i).uv0) << i;
    EXPECT_EQ(glm::vec2(V(*renderer, 1).uv0), glm::vec2(1, 1));
}

TEST_F(PolygonRendererTest, AutomaticCoordinatesFollowThePlacedPosition) {
    auto [square, renderer] = Make<SquareUIPolygonProvider>({200, 100});
    renderer->SetUVMode(UIPolygonRendererBase::UVMode::Auto);
    Frame();
    EXPECT_EQ(glm::vec2(V(*renderer, 0).uv0), glm::vec2(0, 1));  // top-left
    EXPECT_EQ(glm::vec2(V(*renderer, 2).uv0), glm::vec2(1, 0));
    Rt(*renderer).SetPivot({0, 0});
    Frame();
    EXPECT_EQ(V(*renderer, 0).position, glm::vec3(0, 100, 0));
    // Automatic coordinates are position / size + 0.5. With the pivot in the corner, vertex 0
    // stands at (0, 100) in a 200 by 100 rect, which gives 0 / 200 + 0.5 = 0.5 and 100 / 100 + 0.5
    // = 1.5, so values beyond 1 are expected here.
    EXPECT_EQ(glm::vec2(V(*renderer, 0).uv0), glm::vec2(0.5f, 1.5f));
    EXPECT_EQ(glm::vec2(V(*renderer, 2).uv0), glm::vec2(1.5f, 0.5f));
    // Both the rect and the provider's bounds become zero, because a division by either one would
    // turn 0 / 0 into NaN.
    Rt(*renderer).SetSizeDelta({0, 0});  // no size: no NaN anywhere
    square->SetOriginBounds({0, 0});
    renderer->SetVerticesDirty();
    Frame();
    for (const UIVertex& v : renderer->mesh().vertices()) {
        EXPECT_FALSE(std::isnan(v.position.x) || std::isnan(v.position.y));
        EXPECT_FALSE(std::isnan(v.uv0.x) || std::isnan(v.uv0.y));
    }
}

TEST_F(PolygonRendererTest, SliceBandsKeepTheirSize) {
    auto [square, renderer] = Make<SquareUIPolygonProvider>({200, 200});
    square->roundRadius = 20;
    renderer->SetSliced(true);
    Frame();
    // Vertex 5 is the top-left arc's first point, (-30, 50) in bounds: 20 units in from the left edge.
    EXPECT_NEAR(V(*renderer, 5).position.x, -80, 1e-3);
    EXPECT_NEAR(V(*renderer, 5).position.y, 100, 1e-3);
    // The multiplier divides the band: 20 / 2 = 10 units in from the left edge at -100 gives -90.
    renderer->SetPixelsPerUnitMultiplier(2);
    Frame();
    EXPECT_NEAR(V(*renderer, 5).position.x, -90, 1e-3);
    renderer->SetPixelsPerUnitMultiplier(1);
    Rt(*renderer).SetSizeDelta({30, 30});  // smaller than both bands: they meet at the centre
    Frame();
    // Half of the rect is 15, less than a band of 20. The bands keep their size and are laid
    // outwards from the centre, so the outer edges stand at -20 and 20, past the rect's own -15
    // and 15.
    EXPECT_NEAR(V(*renderer, 6).position.x, -20, 1e-3);
    EXPECT_NEAR(V(*renderer, 5).position.x, 0, 1e-3);
    EXPECT_NEAR(V(*renderer, 7).position.x, 20, 1e-3);
    renderer->unrestrictedSliced = true;  // kept at the edges: they overlap
    renderer->SetVerticesDirty();
    Frame();
    EXPECT_NEAR(V(*renderer, 6).position.x, -15, 1e-3);
    EXPECT_NEAR(V(*renderer, 7).position.x, 15, 1e-3);
}

TEST_F(PolygonRendererTest, BadTrianglesAndMissingProvidersDrawNothing) {
    auto [custom, renderer] = Make<CustomUIPolygonProvider>({100, 100});
    Frame();
    // Index 9 is out of range for four vertices. That triangle alone is left out, and the two good
    // ones still give 2 * 3 = 6 indices.
    custom->editableTriangles().push_back({0, 2, 9});
    renderer->SetVerticesDirty();
    Frame();
    EXPECT_EQ(renderer->mesh().currentIndexCount(), 6);
    // Two points enclose nothing, so the mesh loses its vertices too and not just its triangles.
    custom->SetVertices(std::vector<glm::vec2>{{0, 0}, {1, 1}});
    renderer->SetVerticesDirty();
    Frame();
    EXPECT_EQ(renderer->mesh().currentVertCount(), 0);
    auto& bare = Node("bare").sceneObject().AddComponent<TextureUIPolygonRenderer>();
    Frame();
    EXPECT_EQ(bare.mesh().currentVertCount(), 0);
    EXPECT_EQ(bare.mainTexture(), nullptr);  // the engine's white
}

TEST_F(PolygonRendererTest, SettingsAndCustomRectangle) {
    auto [circle, renderer] = Make<CircleUIPolygonProvider>({100, 100});
    // A size of its own does not make the rectangle count as custom: with its corner at zero the
    // flag stays off.
    renderer->SetCustomUV({0, 0, 0.5f, 0.5f});
    EXPECT_FALSE(renderer->hasCustomUV());
    renderer->SetCustomUV({0.1f, 0.1f, 0.5f, 0.5f});
    EXPECT_TRUE(renderer->hasCustomUV());
    auto& texture = engine::ObjectStore::Instance().New<engine::Texture>(4, 4);
    renderer->SetTexture(&texture);
    Frame();
    EXPECT_EQ(renderer->mainTexture(), &texture);
    // (0, 1) from the provider lands in the custom rectangle.
    EXPECT_NEAR(V(*renderer, 1).uv0.x, 0.1f, 1e-6);
    // The mapping is corner + coordinate * size, so x is 0.1 + 0 * 0.5 = 0.1 and y is 0.1 + 1 *
    // 0.5 = 0.6.
    EXPECT_NEAR(V(*renderer, 1).uv0.y, 0.6f, 1e-6);
    // Colours multiply the graphic's.
    circle->centerColor = {1, 0, 0, 1};
    // SetColor also brings the new centre colour into the mesh. Red is 1 * 0.5, and 127.5 rounds
    // up to 128.
    renderer->SetColor({0.5f, 1, 1, 1});
    Frame();
    EXPECT_EQ(V(*renderer, 0).color, (engine::Color32{128, 0, 0, 255}));
}

TEST_F(PolygonRendererTest, AnIdleScreenRebuildsNoMesh) {
    Make<CircleUIPolygonProvider>({100, 100});
    auto [square, renderer] = Make<SquareUIPolygonProvider, SpriteUIPolygonRenderer>({120, 60});
    renderer->SetInnerEdgeWidth(10);
    Frame();
    Frame();
    // The first two frames let the new meshes settle, so the count taken here covers the work of
    // building them and must stand still from now on.
    const auto rebuilds = engine::CanvasUpdateRegistry::Instance().meshRebuilds();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(engine::CanvasUpdateRegistry::Instance().meshRebuilds(), rebuilds);
}

}  // namespace
}  // namespace mv8k::uikit
