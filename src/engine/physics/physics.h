#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/geometry.h"
#include "engine/physics/physics_types.h"

namespace mv8k::engine {

class Collider;

// The queries and settings of the physics world, for game code.
namespace Physics {

glm::vec3 gravity();
void SetGravity(glm::vec3 gravity);

// The nearest collider on the ray within `maxDistance` on one of the masked layers.
bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = 1e6f,
             LayerMask mask = allLayers);
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e6f, LayerMask mask = allLayers);
std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = 1e6f,
                                   LayerMask mask = allLayers);
std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, LayerMask mask = allLayers);
std::vector<Collider*> OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation = {1, 0, 0, 0},
                                  LayerMask mask = allLayers);

void IgnoreLayerCollision(int a, int b, bool ignore = true);
bool GetIgnoreLayerCollision(int a, int b);
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

}  // namespace Physics

}  // namespace mv8k::engine
