/*
 * Checks the curve that track lines are built from: chained cubic segments lying in the plane x =
 * 0 of their transform, where neighbours share an end point. Each test fills the control points of
 * a fresh curve and then samples it, by segment and parameter, by advance along z, or by distance
 * and bend. The samplers walk in steps of a hundredth of a segment and emit a point once the
 * threshold is passed, so the spacings expected here overshoot it by up to one step.
 */
#include "race/lines/bezier.h"

#include <gtest/gtest.h>

#include "engine/core/object_store.h"
#include "engine/register_types.h"
#include "engine/reset.h"
#include "engine/scene/scene_object.h"
#include "race/register_types.h"

namespace mv8k::race {
namespace {

class BezierTest : public testing::Test {
protected:
    // The types are registered before the component is added, the engine's first. The unqualified
    // call is the race's own registration.
    void SetUp() override {
        engine::RegisterTypes();
        RegisterTypes();
        bezier = &engine::SceneObject::Create("Line").AddComponent<Bezier>();
    }
    // Resetting the engine ends the scene that owns the curve, so the pointer must not be used
    // afterwards; each test gets its own fixture and curve.
    void TearDown() override { engine::ResetEngine(); }

    // One straight segment along z from 0 to `length`, its control points a third of the way each.
    void Straight(float length) {
        // With control points at the thirds, z grows evenly with the parameter, so expected
        // positions can be worked out by hand: one step of 0.01 covers a hundredth of the length.
        bezier->points = {{0, 0, 0}, {0, 0, length / 3}, {0, 0, 2 * length / 3}, {0, 0, length}};
    }
    // Takes the spline by value, since Next moves it forward, and collects points until it returns
    // nothing.
    std::vector<BezierPoint> Walk(BezierSpline spline) {
        std::vector<BezierPoint> result;
        while (auto point = spline.Next()) result.push_back(*point);
        return result;
    }

    Bezier* bezier = nullptr;
};

TEST_F(BezierTest, SegmentsEvaluateAndSurplusPointsAreIgnored) {
    bezier->points = {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}, {0, 5, 5}, {0, 6, 6}};
    // The first segment takes four points and each further one three, sharing the end before it:
    // (6 - 1) / 3 is 1, and a seventh point makes 2.
    EXPECT_EQ(bezier->segmentCount(), 1) << "two points past the first segment make no second one";
    EXPECT_EQ(bezier->Evaluate(0, 0), glm::vec3(0, 0, 0));
    EXPECT_EQ(bezier->Evaluate(0, 1), glm::vec3(0, 0, 1));
    // At one half the inner points weigh 3/8 each and the ends 1/8 each: y is 3/8 + 3/8 = 0.75, z
    // is 3/8 + 1/8 = 0.5.
    const glm::vec3 middle = bezier->Evaluate(0, 0.5f);
    EXPECT_FLOAT_EQ(middle.y, 0.75f);
    EXPECT_FLOAT_EQ(middle.z, 0.5f);
    bezier->points.push_back({0, 0, 9});
    EXPECT_EQ(bezier->segmentCount(), 2);
}

TEST_F(BezierTest, TooFewPointsGiveNothing) {
    bezier->points = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}};
    EXPECT_TRUE(bezier->GetPoints(0.1f).empty());
    EXPECT_TRUE(bezier->GetSpline2(1.f).empty());
    EXPECT_FALSE(bezier->GetFirst());
    EXPECT_FALSE(bezier->GetNext(BezierPoint{}, 0.1f));
    EXPECT_TRUE(Walk(bezier->GetSpline2(1.f, 5.f)).empty());
}

TEST_F(BezierTest, PointsFollowTheAdvanceAlongZ) {
    Straight(3);
    const auto coarse = bezier->GetPoints(10);
    ASSERT_EQ(coarse.size(), 2u) << "only start and end when one step never adds up";
    EXPECT_EQ(coarse.back(), glm::vec3(0, 0, 3));
    // A step covers 0.03, so 17 steps, 0.51, are needed to pass 0.5. Counting from 0.03, the inner
    // points lie at 0.54, 1.05, 1.56, 2.07 and 2.58; the next would be past 3. The loop leaves out
    // the shorter rest before the end.
    const auto fine = bezier->GetPoints(0.5f);
    EXPECT_EQ(fine.size(), 2u + 5u) << "a point after each half metre of advance";
    EXPECT_NEAR(fine[1].z, 0.54f, 1e-4f) << "the walk starts one step in";
    for (std::size_t i = 2; i + 1 < fine.size(); ++i) EXPECT_NEAR(fine[i].z - fine[i - 1].z, 0.51f, 1e-4f);

    bezier->points = {{0, 0, 3}, {0, 0, 2}, {0, 0, 1}, {0, 0, 0}};
    EXPECT_EQ(bezier->GetPoints(0.1f).size(), 2u) << "a segment running backwards adds no inner point";

    bezier->points = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {0, 0, 5}, {0, 0, 6}};
    // Every segment gives its own start and end, so code that uses these points must cope with two
    // equal neighbours at each join.
    const auto joined = bezier->GetPoints(10);
    ASSERT_EQ(joined.size(), 4u);
    EXPECT_EQ(joined[1], joined[2]) << "the join of two segments appears twice";
}

TEST_F(BezierTest, WalkingByDistanceStopsAtTheEnd) {
    bezier->points = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {0, 0, 5}, {0, 0, 6}};
    auto first = bezier->GetFirst();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->length, 0);
    EXPECT_NEAR(first->tangent.z, 0.03f, 1e-4f) << "the first tangent is the raw step";
    // Each segment is 3 long, so a distance of 4 ends in the second one. Tangents found by walking
    // have unit length, unlike the first.
    auto next = bezier->GetNext(*first, 4);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->segment, 1) << "the walk goes on into the next segment";
    EXPECT_GT(next->length, 4);
    EXPECT_NEAR(glm::length(next->tangent), 1, 1e-5f);
    EXPECT_NEAR(next->normal().y, 1, 1e-5f) << "the normal of a curve along z points up";
    EXPECT_FALSE(bezier->GetNext(*first, 6.5f)) << "farther than the rest of the curve";
}

TEST_F(BezierTest, AdaptiveSplinesSampleByLengthAndBend) {
    Straight(10);
    // A point's length is measured from the point before it, not from the start. With steps of 0.1
    // each inner one is just over 2, and five of those would not fit into 10.
    const auto points = Walk(bezier->GetSpline2(2.f, 5.f));
    ASSERT_EQ(points.size(), 6u) << "start, four inner points, end";
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        EXPECT_GT(points[i].length, 2);
        EXPECT_LT(points[i].length, 2.11f);
    }
    EXPECT_EQ(points.back().t, 1);
    EXPECT_EQ(points.back().position, glm::vec3(0, 0, 10));

    // This overload returns plain vectors in pairs, a position followed by its unit tangent, so
    // four entries are two points.
    const auto straight = bezier->GetSpline2(1.f);
    EXPECT_EQ(straight.size(), 4u) << "a straight segment only bends at neither end";
    EXPECT_EQ(straight[1], glm::vec3(0, 0, 1));

    bezier->points = {{0, 0, 0}, {0, 4, 0}, {0, 4, 4}, {0, 0, 4}};
    // A distance of 100 is never reached on this arch, so any extra points come from the bend
    // alone.
    const auto arch = bezier->GetSpline2(100.f);
    ASSERT_GT(arch.size(), 4u) << "a bend of over ten degrees adds points";
    ASSERT_EQ(arch.size() % 2, 0u);
    for (std::size_t i = 1; i < arch.size(); i += 2) EXPECT_NEAR(glm::length(arch[i]), 1, 1e-5f);
}

TEST_F(BezierTest, CleanSpacesThePointsEvenlyByTheirCount) {
    bezier->points = {{0, 1, 0}, {0, 3, 5}, {0, 2, 1}, {0, 4, 8}, {0, 5, 12}};
    bezier->Clean();
    // The step is the reach of 12 divided by the five points, 2.4, so the last point ends at 9.6
    // and not at 12. The height of the first point is given to all of them.
    const float z[] = {0, 2.4f, 4.8f, 7.2f, 9.6f};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(bezier->points[i].z, z[i], 1e-5f);
        EXPECT_EQ(bezier->points[i].y, 1);
    }
}

TEST_F(BezierTest, SetPointPressesTheWorldValueIntoThePlane) {
    Straight(3);
    bezier->transform().SetPosition({2, 1, 0});
    // The world value less the position is (3, 2, 4); x is then set to 0. Reading it back adds the
    // position again, so the world x is the line's own 2 and not the 5 passed in.
    bezier->SetPoint(1, {5, 3, 4});
    EXPECT_EQ(bezier->points[1], glm::vec3(0, 2, 4));
    EXPECT_EQ(bezier->GetPoint(1), glm::vec3(2, 3, 4));
}

}  // namespace
}  // namespace mv8k::race
