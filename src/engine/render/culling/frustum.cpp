/*
 * Turns a view-projection matrix into six planes and eight corners, then tests boxes and segments
 * against the planes.
 */
#include "engine/render/culling/frustum.h"

#include <algorithm>

#include <glm/gtc/matrix_access.hpp>

namespace mv8k::engine {

Frustum::Frustum(const glm::mat4& viewProjection) {
    const glm::vec4 rows[4] = {glm::row(viewProjection, 0), glm::row(viewProjection, 1), glm::row(viewProjection, 2),
                               glm::row(viewProjection, 3)};
    // A point is inside when -w <= x <= w, and likewise for y and z, so each sum or difference of
    // rows is a plane whose positive side faces inward.
    const glm::vec4 sides[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                                rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (int i = 0; i < 6; ++i) {
        const float length = glm::length(glm::vec3(sides[i]));
        _planes[i] = {glm::vec3(sides[i]) / length, sides[i].w / length};
    }
    const glm::mat4 inverse = glm::inverse(viewProjection);
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of the index pick x, y and z: corner 5 is (1, -1, 1). edges() joins
        // corners that differ in one bit.
        const glm::vec4 corner = inverse * glm::vec4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1, 1);
        _corners[i] = glm::vec3(corner) / corner.w;
    }
}

bool Frustum::Overlaps(const Bounds& bounds) const {
    for (const Plane& plane : _planes)
        if (plane.At(bounds.center) < -glm::dot(glm::abs(plane.normal), bounds.extents)) return false;
    return true;
}

bool Frustum::Clip(glm::vec3 a, glm::vec3 b, float& from, float& to) const {
    from = 0;
    to = 1;
    for (const Plane& plane : _planes) {
        const float atA = plane.At(a), atB = plane.At(b);
        if (atA < 0 && atB < 0) return false;
        // Values of -1 and 3 cross the plane at 0.25 of the way.
        if (atA < 0) from = std::max(from, atA / (atA - atB));
        if (atB < 0) to = std::min(to, atA / (atA - atB));
    }
    return from <= to;
}

const std::array<std::array<int, 2>, 12>& Frustum::edges() {
    static const std::array<std::array<int, 2>, 12> all = {
        {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};
    return all;
}

}  // namespace mv8k::engine
