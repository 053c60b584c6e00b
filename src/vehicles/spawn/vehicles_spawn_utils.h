#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "vehicles/data/vehicle_data.h"

namespace mv8k::engine {
class SceneObject;
class Transform;
}  // namespace mv8k::engine

namespace mv8k::vehicles {

class VehiclePhysicsRoot;
class VehicleVisualRoot;

// Turns bike data into a living bike: both halves, tied, initialised and given their stats.
namespace VehiclesSpawnUtils {

// A new object "Vehicle" with the bike under it.
engine::SceneObject& CreateVehicleWithConstructor(const VehicleData& data);
void CreateVehicleWithConstructor(const VehicleData& data, engine::Transform& root, VehiclePhysicsRoot*& physicsRoot,
                                  VehicleVisualRoot*& visualRoot);
void InitVehicle(engine::SceneObject& visualRoot, engine::SceneObject& physicsRoot);
void ApplyStats(engine::SceneObject& object, const VehicleStatContainer& stats);
// Holds a showroom bike on its spot, its wheels still.
void FreezeVehicle(engine::SceneObject& physicsRoot);
glm::quat GetBottomRotation(glm::vec3 rearWheelPoint, glm::vec3 frontWheelPoint);
glm::vec3 GetBottomPoint(glm::vec3 rearWheelPoint, glm::vec3 frontWheelPoint);
bool ResetBikeLocalPositionByWheels(engine::Transform& root);

}  // namespace VehiclesSpawnUtils

namespace VehicleStatUtils {
// Adds speed, power and jump of the source to the target.
void InsertTo(const VehicleStatContainer& source, VehicleStatContainer& target);
}  // namespace VehicleStatUtils

namespace VehicleViewUtils {
// Tells every behaviour of the bike that it crashed ("OnDie").
void VehicleCrash(engine::SceneObject& object);
}  // namespace VehicleViewUtils

}  // namespace mv8k::vehicles
