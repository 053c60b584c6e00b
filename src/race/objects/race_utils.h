#pragma once

namespace mv8k::engine {
class SceneObject;
class Transform;
}  // namespace mv8k::engine
namespace mv8k::vehicles {
class VehiclePhysicsRoot;
}

namespace mv8k::race {

// How level objects recognise and kill a live bike.
namespace RaceUtils {

// The physics root on the object or its nearest ancestor, when its bike is alive.
bool IsAliveVehicle(const engine::SceneObject& sceneObject, vehicles::VehiclePhysicsRoot*& root);
bool IsAliveVehicle(const engine::SceneObject& sceneObject);
// Only the bike's own trigger collider (layer 17) counts.
bool IsAliveVehicleTrigger(const engine::SceneObject& sceneObject);
// Through the MotoRider on the object or an ancestor; false without one.
bool KillRider(const engine::SceneObject& sceneObject);
// Kills a live bike through its MotoDynamic; false when the object is no part of a live bike.
bool KillVehicle(const engine::SceneObject& sceneObject);
// The visual root of the first living racer of the race whose physics root this is; false with none.
bool FindVisualRoot(const engine::Transform& physicsRoot, engine::Transform*& visualRoot);

}  // namespace RaceUtils

}  // namespace mv8k::race
