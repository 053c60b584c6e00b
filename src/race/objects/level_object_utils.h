#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/handle.h"

namespace mv8k::engine {
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace mv8k::engine

namespace mv8k::race {

// What the level objects share: their effects, their trigger set-up, their copies and their footing.
namespace LevelObjectUtils {
void StopAll(const std::vector<engine::Handle<engine::ParticleSystem>>& systems);
void PlayAll(const std::vector<engine::Handle<engine::ParticleSystem>>& systems);
// The collider of the object becomes a trigger on the detector layer.
void MakeDetector(engine::SceneObject& object);
// A copy of a template that content keeps as an inactive child, made active where it is placed.
engine::SceneObject& Spawn(const engine::SceneObject& original, glm::vec3 position, glm::quat rotation);
// Drops `point` onto what lies below it within 103 units, passing level triggers; false on a miss.
bool DropToGround(engine::Transform& point);
}  // namespace LevelObjectUtils

}  // namespace mv8k::race
