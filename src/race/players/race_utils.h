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

// The bike's physics root on the object or its nearest ancestor, whose Moto has not died.
bool IsAliveVehicle(const engine::SceneObject& object, vehicles::VehiclePhysicsRoot*& root);
// Kills the live bike the object belongs to through its MotoDynamic; false when there is none.
bool KillVehicle(const engine::SceneObject& object);
// The visual root of the living racer whose physics root this is.
bool FindVisualRoot(const engine::Transform& physicsRoot, engine::Transform*& visualRoot);

}  // namespace RaceUtils

}  // namespace mv8k::race
