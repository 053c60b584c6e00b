/*
 * Checks the geometry of the polygon providers: the vertices, triangles, outline, texture
 * coordinates and colours they offer for a rectangle of known size. Most tests add one provider to
 * a node, set its public fields, call Calculate and read the results back, since changed fields
 * reach the vertices with the next calculation. Out-of-range fields are corrected during that
 * call, and the corrected value is checked as well. The asset and custom providers also go through
 * engine frames, which cover the renderer's rebuilds and the filling in of a default shape at
 * start.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/meshes/mesh.h"
#include "engine/ui/ui_fixture.h"
#include "uikit/effects/register_effect_types.h"
#include "uikit/polygons/asset_ui_polygon_provider.h"
#include "uikit/polygons/circle_rays_ui_polygon_provider.h"
#include "uikit/polygons/circle_ui_polygon_provider.h"
#include "uikit/polygons/custom_ui_polygon_provider.h"
#include "uikit/polygons/mesh_ui_polygon_provider.h"
#include "uikit/polygons/square_ui_polygon_provider.h"
#include "uikit/polygons/star_ui_polygon_provider.h"
#include "uikit/polygons/ui_polygon_renderer.h"

namespace mv8k::uikit {
namespace {

using engine::Color;
using engine::RectTransform;

// Allows a small error in x and y, where sines and cosines are involved, but wants z to be exactly
// 0, as the shapes are flat.
void ExpectNear(glm::vec3 actual, glm::vec2 expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_EQ(actual.z, 0) << what;
}

class PolygonProviderTest : public engine::UiTest {
protected:
    // The effect types are registered after the base set-up and before a provider is added.
    void SetUp() override {
        UiTest::SetUp();
        RegisterEffectTypes();
    }
    template <class T>
    T& Add(glm::vec2 size = {100, 100}) {
        return Node("shape", nullptr, size).sceneObject().AddComponent<T>();
    }
};

TEST_F(PolygonProviderTest, DefaultTextureCoordinatesSpanTheBounds) {
    EXPECT_EQ(UIPolygonUtils::CalculateDefaultUV({-50, -50}, {100, 100}), glm::vec2(0, 0));
    EXPECT_EQ(UIPolygonUtils::CalculateDefaultUV({50, 50}, {100, 100}), glm::vec2(1, 1));
    EXPECT_EQ(UIPolygonUtils::CalculateDefaultUV({0, 0}, {100, 100}), glm::vec2(0.5f, 0.5f));
    // A size of 0 leaves nothing to divide by, so the middle of the texture is returned.
    EXPECT_EQ(UIPolygonUtils::CalculateDefaultUV({10, 10}, {0, 0}), glm::vec2(0.5f, 0.5f));  // no NaN
}

TEST_F(PolygonProviderTest, ACircleIsAFanOfEvenRimPointsFromTheTop) {
    auto& circle = Add<CircleUIPolygonProvider>();
    circle.vertexCount = 3;
    circle.Calculate();
    // A count of 3 becomes 4 and, further down, 33 becomes 34: an odd count is raised to the next
    // even one.
    EXPECT_EQ(circle.vertexCount, 4);
    EXPECT_TRUE(circle.vertices().empty());  // the rebuild that corrects the count draws nothing new
    circle.Calculate();
    EXPECT_EQ(circle.vertices().size(), 5u);
    // Index 0 is the centre and 1 to 4 are the rim; the last triangle returns to rim point 1 to
    // close the circle.
    EXPECT_EQ(circle.triangles(), (std::vector<Triangle>{{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 1}}));
    ExpectNear(circle.vertices()[1], {0, 50});
    ExpectNear(circle.vertices()[2], {-50, 0});  // counter-clockwise
    EXPECT_EQ(circle.outerCircuit().size(), 4u);
    circle.vertexCount = 33;
    circle.Calculate();
    EXPECT_EQ(circle.vertexCount, 34);
    EXPECT_EQ(circle.triangles().size(), 34u);
    EXPECT_EQ(circle.GetUV(0), glm::vec2(0.5f, 0));
    // Neighbouring rim points take opposite sides of the texture, while the centre sits in the
    // middle of its lower edge.
    EXPECT_EQ(circle.GetUV(1), glm::vec2(0, 1));
    EXPECT_EQ(circle.GetUV(2), glm::vec2(1, 1));
    circle.centerColor = {1, 0, 0, 1};
    EXPECT_EQ(circle.GetColor(0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(circle.GetColor(5), (Color{1, 1, 1, 1}));
}

TEST_F(PolygonProviderTest, ARadialFillDrawsTheSectorsItCovers) {
    auto& circle = Add<CircleUIPolygonProvider>();
    circle.radialFillProgess = 0.25f;
    circle.Calculate();
    const auto vertices = circle.vertices();
    // The centre, 32 rim points and one extra point that marks the exact end of the fill. A
    // quarter of 32 is 8 sectors, so here the extra point coincides with rim point 9.
    ASSERT_EQ(vertices.size(), 34u);
    ExpectNear(vertices[9], {50, 0}, "the rim point a quarter turn clockwise from the top");
    ExpectNear(vertices[33], {50, 0}, "the end of the fill");
    const auto triangles = circle.triangles();
    ASSERT_EQ(triangles.size(), 9u);  // eight sectors and one of no area
    // Triangle i joins the centre with points i + 1 and i, so the first one collapses onto the
    // centre. Seven full sectors follow, and the eighth runs from point 8 to the extra point.
    EXPECT_EQ(triangles[0], Triangle(0, 1, 0));
    EXPECT_EQ(triangles[7], Triangle(0, 8, 7));
    EXPECT_EQ(triangles[8], Triangle(0, 8, 33));  // closed at the end of the fill
    // A full turn or more falls back to the closed fan, without the extra end point.
    for (float progress : {1.0f, 1.5f}) {
        circle.radialFillProgess = progress;
        circle.Calculate();
        EXPECT_EQ(circle.triangles().size(), 32u);
        EXPECT_EQ(circle.vertices().size(), 33u);
    }
    circle.radialFillProgess = 0;
    circle.Calculate();
    // An empty fill may still return triangles, but two corners of each must be the same point, so
    // that nothing is visible.
    for (const Triangle& t : circle.triangles())
        EXPECT_TRUE(t.p1 == t.p3 || t.p2 == t.p3 || t.p1 == t.p2) << t.ToString();
}

TEST_F(PolygonProviderTest, RaysAreTrianglesOrQuads) {
    auto& rays = Add<CircleRaysUIPolygonProvider>();
    rays.rayCount = 4;
    rays.Calculate();
    EXPECT_EQ(rays.vertices().size(), 12u);
    EXPECT_EQ(rays.triangles().size(), 4u);
    ExpectNear(rays.vertices()[0], {0, 0});
    // The angle is 5 degrees in radians: the first ray is centred on angle 0 and reaches 5 degrees
    // to either side at the outer radius of 50.
    ExpectNear(rays.vertices()[1], glm::vec2(std::cos(0.0872665f), std::sin(0.0872665f)) * 50.0f);
    // Three vertices make a ray, so index 4 is the second vertex of the second ray.
    EXPECT_EQ(rays.GetUV(4), glm::vec2(0, 1));
    // A bottom width turns a ray from a triangle into a quad, with four vertices and two
    // triangles. The second ray then starts at vertex 4, where 5 belongs to the inner edge and 6
    // to the outer one.
    rays.bottomWidth = 10;
    rays.innerRadius = 25;
    rays.bottomColor = {0, 0, 1, 1};
    rays.Calculate();
    EXPECT_EQ(rays.vertices().size(), 16u);
    EXPECT_EQ(rays.triangles().size(), 8u);
    EXPECT_EQ(rays.triangles()[2], Triangle(4, 5, 6));
    // The inner arc spans the same angle at radius 25 as the outer one at 50, a ratio of 0.5,
    // which places the corner at 0.5 + 0.5 / 2 = 0.75.
    EXPECT_EQ(rays.GetUV(0), glm::vec2(0.75f, 0));  // inner arc is half the outer
    EXPECT_EQ(rays.GetColor(5), (Color{0, 0, 1, 1}));
    EXPECT_EQ(rays.GetColor(6), (Color{1, 1, 1, 1}));
    rays.topWidth = 0;  // no outer arc: the ratio is 0, not NaN
    rays.Calculate();
    EXPECT_EQ(rays.GetUV(0), glm::vec2(0.5f, 0));
    rays.rayCount = 0;
    rays.Calculate();
    EXPECT_TRUE(rays.vertices().empty());
}

TEST_F(PolygonProviderTest, AStarAlternatesInnerAndOuterPoints) {
    auto& star = Add<StarUIPolygonProvider>();
    star.pikesCount = 2;
    star.Calculate();
    // Fewer than three points are raised to 3, and the call that makes the correction yields no
    // vertices, as with the circle.
    EXPECT_EQ(star.pikesCount, 3);
    EXPECT_TRUE(star.vertices().empty());
    star.pikesCount = 5;
    star.Calculate();
    // The inner radius stands at nine tenths of the outer radius of 50.
    EXPECT_FLOAT_EQ(star.innerRadius, 45);
    const auto v = star.vertices();
    ASSERT_EQ(v.size(), 11u);
    EXPECT_NEAR(glm::length(glm::vec2(v[1])), 45, 1e-3);  // the first rim point is an inner one
    // Ten rim points lie 36 degrees apart starting at 90, so the first tip is at 126 degrees,
    // given here in radians.
    const float tip = (90 + 36) * 0.017453292f;
    ExpectNear(v[2], glm::vec2(std::cos(tip), std::sin(tip)) * 50.0f);
    EXPECT_EQ(star.triangles().size(), 10u);
    // An inner radius must lie above 0 and below the outer radius; the limits themselves are
    // refused too, and 45 is put back.
    for (float bad : {50.0f, 60.0f, 0.0f, -3.0f}) {
        star.innerRadius = bad;
        star.Calculate();
        EXPECT_FLOAT_EQ(star.innerRadius, 45) << bad;
    }
}

TEST_F(PolygonProviderTest, ASquareRoundsItsCorners) {
    auto& square = Add<SquareUIPolygonProvider>();
    square.Calculate();
    EXPECT_EQ(square.vertices().size(), 4u);
    EXPECT_EQ(square.triangles().size(), 2u);
    EXPECT_TRUE(square.outerCircuit().empty());
    square.roundRadius = 10;
    square.Calculate();
    const auto v = square.vertices();
    // One centre, four inner corners and two arc ends for a corner: 1 + 4 + 4 * 2 = 13.
    ASSERT_EQ(v.size(), 13u);
    EXPECT_EQ(square.triangles().size(), 16u);
    ExpectNear(v[1], {-40, 40});
    ExpectNear(v[5], {-40, 50});  // top-left arc from 90 degrees
    ExpectNear(v[6], {-50, 40});  // to 180
    ExpectNear(v[7], {50, 40});   // top-right arc from 0 degrees
    EXPECT_FLOAT_EQ(square.leftSlicedBound(), 10);
    const auto outline = square.outerCircuit();
    ASSERT_EQ(outline.size(), 8u);
    // The outline runs clockwise from the left side, so it meets the two ends of the top-left arc
    // in the opposite order to the vertex list.
    ExpectNear(outline[0], {-50, 40});
    ExpectNear(outline[1], {-40, 50});
    ExpectNear(outline[2], {40, 50});
    EXPECT_EQ(square.GetUV(1), glm::vec2(0, 0.9f));
    EXPECT_EQ(square.GetUV(2), glm::vec2(1, 0.9f));
    EXPECT_EQ(square.GetUV(7), glm::vec2(0, 1));
    // Two extra points on an arc give four for a corner, and so three arc triangles instead of
    // one, next to the three other triangles that a corner accounts for.
    square.roundVerticles = 2;
    square.Calculate();
    EXPECT_EQ(square.vertices().size(), 1u + 4 + 4 * 4);
    EXPECT_EQ(square.triangles().size(), 4u * (3 + 3));
    square.roundRadius = -5;
    // A negative radius is set to 0 and the same call already yields the plain square, unlike the
    // circle and the star, which need a second one.
    square.Calculate();
    EXPECT_EQ(square.roundRadius, 0);
    EXPECT_EQ(square.vertices().size(), 4u);
}

TEST_F(PolygonProviderTest, AnAssetProviderReadsItsAsset) {
    auto& provider = Add<AssetUIPolygonProvider>();
    EXPECT_FALSE(provider.isProviderEnabled());
    auto& asset = engine::ObjectStore::Instance().New<UIPolygonAsset>();
    asset.verticles = {{-50, -50}, {50, -50}, {0, 50}};
    asset.triangles = {{0, 2, 1}};
    asset.customUV = {{0.1f, 0.2f}};
    auto& renderer = provider.sceneObject().AddComponent<TextureUIPolygonRenderer>();
    // Lets the rebuild caused by adding the renderer run first, so that the counter below measures
    // the asset change alone.
    Frame();
    const auto before = engine::CanvasUpdateRegistry::Instance().meshRebuilds();
    provider.SetPolygonAsset(&asset);
    EXPECT_EQ(engine::CanvasUpdateRegistry::Instance().meshRebuilds(), before + 1);
    EXPECT_EQ(renderer.vertexCount(), 3);
    // Setting the asset that is already in use must not cost another rebuild.
    provider.SetPolygonAsset(&asset);
    EXPECT_EQ(engine::CanvasUpdateRegistry::Instance().meshRebuilds(), before + 1);
    EXPECT_TRUE(provider.isProviderEnabled());
    provider.uvOffset = {0.5f, 0};
    // Point 1 at (50, -50) maps to (1, 0) within the bounds, and the offset is added without
    // wrapping.
    EXPECT_EQ(provider.GetUV(1), glm::vec2(1.5f, 0));
    provider.useCustomUV = true;
    EXPECT_EQ(provider.GetUV(0), glm::vec2(0.1f, 0.2f));
    // The asset has one custom coordinate, so index 1 is past the end and gives (0, 0). The offset
    // set above does not apply to custom coordinates.
    EXPECT_EQ(provider.GetUV(1), glm::vec2(0, 0));
}

TEST_F(PolygonProviderTest, AMeshProviderScalesByTheSmallerSide) {
    auto& provider = Add<MeshUIPolygonProvider>({300, 200});
    EXPECT_FALSE(provider.isProviderEnabled());
    auto& mesh = engine::ObjectStore::Instance().New<engine::Mesh>();
    mesh.vertices = {{0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0.5f, 0.5f, 0}};
    // Seven indices make two triangles; the odd one at the end is dropped.
    mesh.indices = {0, 1, 2, 2, 1, 3, 0};
    provider.mesh = &mesh;
    provider.Calculate();
    // The smaller side of 300 x 200 is the scale, so a mesh coordinate of 0.5 becomes 100 on both
    // axes and the mesh keeps its proportions.
    EXPECT_EQ(provider.scale(), 200);
    EXPECT_EQ(provider.vertices()[3], glm::vec3(100, 100, 0));
    EXPECT_EQ(provider.triangles(), (std::vector<Triangle>{{0, 1, 2}, {2, 1, 3}}));
    mesh.indices.clear();
    // Triangles are read from the mesh on request, so clearing its indices shows without another
    // Calculate.
    EXPECT_TRUE(provider.triangles().empty());
}

TEST_F(PolygonProviderTest, ACustomPolygonStartsAsTheBoundsRectangle) {
    auto& custom = Add<CustomUIPolygonProvider>();
    EXPECT_TRUE(custom.vertices().empty());
    Frame();  // start
    ASSERT_EQ(custom.vertices().size(), 4u);
    ExpectNear(custom.vertices()[0], {-50, 50});
    EXPECT_EQ(custom.triangles().size(), 2u);
    EXPECT_EQ(custom.GetColor(3), (Color{1, 1, 1, 1}));
    // Changed before the vertices are replaced, to show that existing colours survive when the
    // list grows from four to five.
    custom.colors()[0] = {1, 0, 0, 1};
    const std::vector<glm::vec2> five{{-50, 50}, {50, 50}, {50, -50}, {0, -70}, {-50, -50}};
    custom.SetVertices(five);
    EXPECT_EQ(custom.colors().size(), 5u);
    EXPECT_EQ(custom.GetColor(0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(custom.triangles().size(), 2u);  // until triangulated again
    custom.TriangulateSelf();
    // A simple polygon of n corners splits into n - 2 triangles, here 5 - 2 = 3.
    EXPECT_EQ(custom.triangles().size(), 3u);
    EXPECT_EQ(custom.GetUV(2), glm::vec2(1, 0));
}

TEST_F(PolygonProviderTest, CustomPolygonEditing) {
    auto& custom = Add<CustomUIPolygonProvider>({200, 100});
    const std::vector<glm::vec2> points{{-10, 0}, {20, 0}, {0, 5}};
    custom.SetVertices(points);
    CustomUIPolygonUtils::StretchCustomPolygon(custom);
    std::vector<glm::vec2> result;
    custom.GetVertices(result);
    // The points move outwards by one common margin: half the smaller side, 50, less the largest
    // coordinate, 20, gives 30. So -10 becomes -40 and 5 becomes 35; a coordinate of 0 moves in
    // the positive direction.
    EXPECT_EQ(result, (std::vector<glm::vec2>{{-40, 30}, {50, 30}, {30, 35}}));
    custom.SetVertices(std::vector<glm::vec2>{{70, -80}});
    CustomUIPolygonUtils::LimitCustomPolygon(custom);
    custom.GetVertices(result);
    // Both axes are limited to half the smaller side, 50, even though the node is 200 wide.
    EXPECT_EQ(result, (std::vector<glm::vec2>{{50, -50}}));
    custom.SetVertices(std::vector<glm::vec2>{});
    // An empty polygon has no largest coordinate to measure, so stretching it raises a fault.
    EXPECT_THROW(CustomUIPolygonUtils::StretchCustomPolygon(custom), engine::Fault);
    Rt(custom).SetPivot({0.2f, 0.7f});
    const glm::vec2 p(13, -21);
    const glm::vec2 there = CustomUIPolygonUtils::ToGeometryEditVector(custom, p);
    // The pivot moves 13 by 50 - 0.2 * 100 = 30 to 43, and the width, twice the smaller side,
    // doubles that to 86. The way back must return the starting point for an off-centre pivot too.
    EXPECT_NEAR(there.x, 2 * (50 + 13 - 20), 1e-3);
    const glm::vec2 back = CustomUIPolygonUtils::FromGeometryEditVector(custom, there);
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
}

}  // namespace
}  // namespace mv8k::uikit
