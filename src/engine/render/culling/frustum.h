#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/core/geometry.h"

namespace mv8k::engine {

// The convex volume that a view-projection draws: six planes with normals inward, and eight corners.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);

    // Whether anything within the bounds may be inside (boxes near a corner may pass).
    bool Overlaps(const Bounds& bounds) const;
    // The part of the segment from `a` to `b` inside, as fractions along it; false when no part is.
    bool Clip(glm::vec3 a, glm::vec3 b, float& from, float& to) const;

    // Corner i has bit 0 for right, bit 1 for top and bit 2 for far.
    const std::array<glm::vec3, 8>& corners() const { return _corners; }
    // The twelve edges as pairs of corner indices.
    static const std::array<std::array<int, 2>, 12>& edges();

private:
    struct Plane {
        glm::vec3 normal;
        float distance;
        float At(glm::vec3 point) const { return glm::dot(normal, point) + distance; }
    };
    std::array<Plane, 6> _planes;
    std::array<glm::vec3, 8> _corners;
};

}  // namespace mv8k::engine
