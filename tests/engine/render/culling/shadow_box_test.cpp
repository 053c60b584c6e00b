/*
 * Checks how the shadow map's drawn area is fitted to what the camera sees, and how a frustum
 * clips segments and tests boxes. FitShadowBox takes the camera matrix, the centre and radius of
 * the map's reach, the light direction and the map size, and yields either a rectangle in light
 * space or nothing. The tests sample the view densely to show that no visible point in reach is
 * left out, then try casters and reaches at chosen places.
 */
#include "engine/render/culling/shadow_box.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/render/culling/frustum.h"

namespace mv8k::engine {
namespace {

constexpr float radius = 30;
constexpr int mapSize = 2048;
const glm::vec3 sunDirection = glm::normalize(glm::vec3(-0.65f, -0.62f, 0.45f));

// A side-on camera 10 m from the track, looking along -x, as a race sees it.
glm::mat4 SideOn(glm::vec3 eye) {
    return glm::perspective(glm::radians(40.0f), 16.0f / 9, 0.3f, 500.0f) *
           glm::lookAt(eye, eye + glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0));
}

TEST(ShadowBox, DrawsOnlyTheWholeTexelsOfTheMapThatTheCameraSees) {
    const glm::vec3 eye(10, 2, 0);
    const glm::mat4 camera = SideOn(eye);
    // The reach is centred 30 m ahead of the eye, so it begins at the camera and extends 60 m
    // along the view.
    const auto box = FitShadowBox(camera, eye + glm::vec3(-radius, 0, 0), radius, sunDirection, mapSize);
    ASSERT_TRUE(box);
    EXPECT_LT(box->texels.x * box->texels.y, mapSize * mapSize);
    // The full map spans 60 m over 2048 texels, about 0.029 m each.
    const float texel = 2 * radius / mapSize;
    EXPECT_FLOAT_EQ((box->max.x - box->min.x) / texel, static_cast<float>(box->texels.x));
    // Rounding must change nothing: the edge lies on a whole multiple of the texel size.
    EXPECT_FLOAT_EQ(std::round(box->min.y / texel), box->min.y / texel);

    // Every point the camera sees within the map's reach falls inside the drawn rectangle.
    const glm::mat4 reach = glm::ortho(-radius, radius, -radius, radius, 0.0f, box->depth) * box->view;
    const glm::mat4 unproject = glm::inverse(camera);
    int inReach = 0;
    for (float x = -1; x <= 1; x += 0.125f)
        for (float y = -1; y <= 1; y += 0.125f)
            for (float z = -1; z <= 1; z += 1.0f / 64) {
                const glm::vec4 world = unproject * glm::vec4(x, y, z, 1);
                const glm::vec4 map = reach * (world / world.w);
                // Points outside the full map are skipped, as no shadow is promised there.
                if (glm::any(glm::greaterThan(glm::abs(glm::vec3(map)), glm::vec3(1)))) continue;
                ++inReach;
                const glm::vec3 sun(box->view * (world / world.w));
                EXPECT_TRUE(sun.x >= box->min.x && sun.x <= box->max.x && sun.y >= box->min.y && sun.y <= box->max.y)
                    << x << " " << y << " " << z;
            }
    // Guards against a loop that passes because it skipped nearly every sample.
    EXPECT_GT(inReach, 100);
}

TEST(ShadowBox, CastersReachTheRectangleAlongTheRaysOnly) {
    const glm::vec3 eye(10, 2, 0);
    const auto box = FitShadowBox(SideOn(eye), eye + glm::vec3(-radius, 0, 0), radius, sunDirection, mapSize);
    ASSERT_TRUE(box);
    const Bounds tree{{-8, 3, 0}, {1, 3, 1}};
    EXPECT_TRUE(box->Reaches(tree));
    // Up the rays from a seen tree, a caster still shades it; off to the side, beyond the view, it cannot.
    EXPECT_TRUE(box->Reaches({tree.center - sunDirection * 20.0f, tree.extents}));
    EXPECT_FALSE(box->Reaches({{-8, 3, 60}, {1, 3, 1}}));
    // Height alone does not make a caster count: over a 60 m drop the rays drift about 63 m along
    // -X and 44 m along +Z, away from the seen area.
    EXPECT_FALSE(box->Reaches({{-8, 60, 0}, {1, 3, 1}}));
}

TEST(ShadowBox, NothingIsDrawnWhenTheCameraSeesNoneOfTheReach) {
    const glm::vec3 eye(10, 2, 0);
    // The camera looks along -X, and this reach lies 300 m behind it.
    EXPECT_FALSE(FitShadowBox(SideOn(eye), eye + glm::vec3(300, 0, 0), radius, sunDirection, mapSize));
}

TEST(Frustum, ClipsSegmentsToItsInside) {
    const Frustum cube(glm::ortho(-1.0f, 1.0f, -1.0f, 1.0f, -1.0f, 1.0f));
    float from = 0, to = 0;
    // The segment runs from x = -3 to 1 and enters the cube at x = -1, a fraction of 2 / 4 = 0.5
    // along; it ends on the far face, at 1.
    ASSERT_TRUE(cube.Clip({-3, 0, 0}, {1, 0, 0}, from, to));
    EXPECT_FLOAT_EQ(from, 0.5f);
    EXPECT_FLOAT_EQ(to, 1);
    EXPECT_FALSE(cube.Clip({-3, 2, 0}, {3, 2, 0}, from, to));
    // The box's near side is at 1.5 - 0.6 = 0.9, inside the cube; with 0.4 below it is at 1.1,
    // outside.
    EXPECT_TRUE(cube.Overlaps({{1.5f, 0, 0}, {0.6f, 0.1f, 0.1f}}));
    EXPECT_FALSE(cube.Overlaps({{1.5f, 0, 0}, {0.4f, 0.1f, 0.1f}}));
}

}  // namespace
}  // namespace mv8k::engine
