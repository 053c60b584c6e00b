/*
 * Checks how Triangulator cuts an outline into triangles, given as a flat list of indices into the
 * points, three to a triangle. Outlines of either winding come out as clockwise triangles, and
 * input that encloses nothing gives an empty list. The last test goes through
 * DefaultUIPolygonProvider, which groups the same indices into Triangle values.
 */
#include "uikit/polygons/triangulator.h"

#include <gtest/gtest.h>

#include "uikit/polygons/triangle.h"
#include "uikit/polygons/ui_polygon_provider.h"

namespace mv8k::uikit {
namespace {

// One outline with the exact index list expected for it. The order of the triangles and the corner
// each starts from are compared too, so a different but equally valid cut fails the test.
struct Case {
    const char* name;
    std::vector<glm::vec2> points;
    std::vector<int> indices;
};

TEST(TriangulatorTest, CutsSimpleOutlinesOfEitherWinding) {
    const Case cases[] = {
        {"clockwise square", {{-50, 50}, {50, 50}, {50, -50}, {-50, -50}}, {0, 1, 2, 2, 3, 0}},
        {"counter-clockwise square", {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}, {3, 2, 1, 1, 0, 3}},
        {"concave", {{0, 0}, {10, 0}, {10, 10}, {5, 2}, {0, 10}}, {3, 1, 0, 0, 4, 3, 3, 2, 1}},
        {"triangle", {{0, 0}, {1, 0}, {0, 1}}, {1, 0, 2}},
        {"collinear", {{0, 0}, {1, 0}, {2, 0}}, {}},
        {"two points", {{0, 0}, {1, 0}}, {}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Triangulator(c.points).Triangulate(), c.indices) << c.name;
}

TEST(TriangulatorTest, AConcaveOutlineIsCoveredWithoutOverlap) {
    // An L of six corners: four triangles whose areas add up to the outline's.
    const std::vector<glm::vec2> l{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
    const std::vector<int> indices = Triangulator(l).Triangulate();
    // A simple outline of n corners takes n - 2 triangles, here 4 * 3 = 12 indices.
    ASSERT_EQ(indices.size(), 12u);
    float area = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const glm::vec2 a = l[indices[i]], b = l[indices[i + 1]], c = l[indices[i + 2]];
        // Half the cross product of two edges, negative for a clockwise triangle with y up. That
        // is why the sum below subtracts it to collect a positive area.
        const float signedArea = ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
        EXPECT_LT(signedArea, 0);  // clockwise
        area -= signedArea;
    }
    // The L is a 20 by 10 foot with a 10 by 20 upright on it, 400 in all. Overlapping triangles
    // that still covered it would add up to more.
    EXPECT_FLOAT_EQ(area, 20 * 10 + 10 * 20);
}

TEST(TriangulatorTest, AnOutlineThatCrossesItselfGivesWhatWasFound) {
    const std::vector<glm::vec2> bowtie{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    // The two lobes turn opposite ways, so the signed area cancels to zero and there is no winding
    // to go by. The call must still return, with no more than the two triangles that four points
    // allow.
    EXPECT_LE(Triangulator(bowtie).Triangulate().size(), 6u);
}

TEST(TriangulatorTest, TrianglesGroupIndicesAndPrint) {
    std::vector<Triangle> triangles;
    DefaultUIPolygonProvider::TriangulateVertices(std::vector<glm::vec2>{{0, 0}, {1, 0}, {0, 1}}, triangles);
    ASSERT_EQ(triangles.size(), 1u);
    EXPECT_EQ(triangles[0], Triangle(1, 0, 2));
    // The vector still holds the triangle from the first call, so an empty result shows that the
    // output is replaced and not appended to.
    DefaultUIPolygonProvider::TriangulateVertices(std::vector<glm::vec2>{{0, 0}, {1, 0}}, triangles);
    EXPECT_TRUE(triangles.empty());
    EXPECT_EQ(Triangle(0, 2, 3).ToString(), "[0, 2, 3]");
    Triangle t(0, 2, 3);
    // AddOffset changes the triangle itself as well as returning it, which the next check
    // confirms.
    EXPECT_EQ(t.AddOffset(4), Triangle(4, 6, 7));
    EXPECT_EQ(t, Triangle(4, 6, 7));
}

}  // namespace
}  // namespace mv8k::uikit
