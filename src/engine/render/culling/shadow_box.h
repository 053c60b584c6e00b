#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/geometry.h"

namespace mv8k::engine {

// The part of the sun's shadow map that is drawn for one camera. The map's reach is a square of `2 * radius`
// metres across the sun's rays, centred `radius` metres in front of the camera and `4 * radius` deep along
// them; only the rectangle of it that the camera's view can see is drawn, on the whole texels of the map.
struct ShadowBox {
    glm::mat4 view{1};  // world to the sun's view, which looks along the rays
    glm::vec2 min{0};   // the drawn rectangle in the sun's view, metres
    glm::vec2 max{0};
    float depth = 0;       // metres along the rays from the view's origin that the map covers
    glm::ivec2 texels{0};  // the drawn rectangle's size in texels of the map

    glm::mat4 projection() const;
    // Whether a caster within these world bounds can throw a shadow into the drawn rectangle.
    bool Reaches(const Bounds& world) const;
};

// The reach of a `mapSize` texel map about `center`, of the given radius, for rays along `sunDirection`, cut
// down to what `cameraViewProjection` sees; none when the camera sees nothing inside the reach.
std::optional<ShadowBox> FitShadowBox(const glm::mat4& cameraViewProjection, glm::vec3 center, float radius,
                                      glm::vec3 sunDirection, int mapSize);

}  // namespace mv8k::engine
