/*
 * Free functions that forward to the single PhysicsWorld instance and keep no state of their own,
 * so a change made here is seen by everything else that uses that world.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace mv8k::engine::Physics {

glm::vec3 gravity() {
    return PhysicsWorld::Instance().gravity;
}

void SetGravity(glm::vec3 gravity) {
    // Writes the same member that gravity() reads.
    PhysicsWorld::Instance().gravity = gravity;
}

bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, LayerMask mask) {
    // The direction is passed on at the length it was given; nothing here normalises it.
    return PhysicsWorld::Instance().Raycast(origin, direction, hit, maxDistance, mask);
}

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask) {
    // Unpacks the ray into the same world call as the other overload, so equal origins and
    // directions are treated alike.
    return PhysicsWorld::Instance().Raycast(ray.origin, ray.direction, hit, maxDistance, mask);
}

std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask) {
    return PhysicsWorld::Instance().RaycastAll(origin, direction, maxDistance, mask);
}

std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, LayerMask mask) {
    return PhysicsWorld::Instance().OverlapSphere(center, radius, mask);
}

std::vector<Collider*> OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation, LayerMask mask) {
    return PhysicsWorld::Instance().OverlapBox(center, halfExtents, rotation, mask);
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
    PhysicsWorld::Instance().IgnoreLayerCollision(a, b, ignore);
}

bool GetIgnoreLayerCollision(int a, int b) {
    return PhysicsWorld::Instance().GetIgnoreLayerCollision(a, b);
}

void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    PhysicsWorld::Instance().IgnoreCollision(a, b, ignore);
}

}  // namespace mv8k::engine::Physics
