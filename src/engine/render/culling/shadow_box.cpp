#include "engine/render/culling/shadow_box.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/culling/frustum.h"
#include "engine/render/renderer.h"

namespace mv8k::engine {

namespace {

// Texels of margin around what the camera sees, so that filtered lookups at its edge read drawn texels.
constexpr int margin = 1;

// The sun's view on the whole texels of the full map, so that shadows do not crawl as the camera moves.
glm::mat4 SunView(glm::vec3 center, float radius, glm::vec3 direction, float texel) {
    const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 view = glm::lookAt(center - direction * radius * 2.0f, center, up);
    const glm::vec4 origin = view * glm::vec4(0, 0, 0, 1);
    const glm::vec3 snap(std::fmod(origin.x, texel), std::fmod(origin.y, texel), 0);
    return glm::translate(glm::mat4(1), -snap) * view;
}

// Widens `low` and `high` to the part of each frustum's edges inside the other, in the sun's view.
void Encapsulate(const Frustum& edgesOf, const Frustum& inside, const glm::mat4& view, glm::vec3& low,
                 glm::vec3& high) {
    for (const auto& [from, to] : Frustum::edges()) {
        const glm::vec3 a = edgesOf.corners()[from], b = edgesOf.corners()[to];
        float enter = 0, leave = 0;
        if (!inside.Clip(a, b, enter, leave)) continue;
        for (const float t : {enter, leave}) {
            const glm::vec3 point(view * glm::vec4(a + (b - a) * t, 1));
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
}

}  // namespace

glm::mat4 ShadowBox::projection() const {
    return glm::ortho(min.x, max.x, min.y, max.y, 0.0f, depth);
}

bool ShadowBox::Reaches(const Bounds& world) const {
    const Bounds bounds = TransformBounds(world, view);
    const glm::vec3 low = bounds.min(), high = bounds.max();
    return high.x >= min.x && low.x <= max.x && high.y >= min.y && low.y <= max.y && high.z >= -depth && low.z <= 0;
}

std::optional<ShadowBox> FitShadowBox(const glm::mat4& cameraViewProjection, glm::vec3 center, float radius,
                                      glm::vec3 sunDirection, int mapSize) {
    const float texel = 2 * radius / static_cast<float>(mapSize);
    ShadowBox box;
    box.view = SunView(center, radius, sunDirection, texel);
    box.depth = radius * 4;
    const glm::mat4 reach = glm::ortho(-radius, radius, -radius, radius, 0.0f, box.depth) * box.view;

    // The corners of the intersection of the two volumes lie on the edges of one inside the other.
    const Frustum camera(cameraViewProjection), sun(reach);
    glm::vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    Encapsulate(camera, sun, box.view, low, high);
    Encapsulate(sun, camera, box.view, low, high);
    if (low.x > high.x) return std::nullopt;

    const float half = static_cast<float>(mapSize / 2);
    const glm::vec2 first = glm::clamp(glm::floor(glm::vec2(low) / texel) - float(margin), -half, half);
    const glm::vec2 last = glm::clamp(glm::ceil(glm::vec2(high) / texel) + float(margin), -half, half);
    box.min = first * texel;
    box.max = last * texel;
    box.texels = glm::ivec2(last - first);
    if (box.texels.x <= 0 || box.texels.y <= 0) return std::nullopt;
    return box;
}

}  // namespace mv8k::engine
