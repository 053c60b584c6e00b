/*
 * Finds the ground height below a point with a downward ray.
 */
#include "race/core/level_objects.h"

#include "engine/physics/physics_world.h"

namespace mv8k::race::LevelObjects {

glm::vec3 GroundPoint(glm::vec3 position, float y) {
    engine::RaycastHit hit;
    // Starting higher up lets a point on or slightly under the surface still hit it.
    const glm::vec3 origin = position + glm::vec3(0, 1, 0);
    if (!engine::PhysicsWorld::Instance().Raycast(origin, {0, -1, 0}, hit, groundRayLength, groundMask))
        return position;
    return {position.x, hit.point.y + y, position.z};
}

}  // namespace mv8k::race::LevelObjects
