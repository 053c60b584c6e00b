/*
 * Gets from any part of a bike to the bike as a whole, and from its physics side to its visual
 * side. The first two functions search the scene tree around the object, while FindVisualRoot goes
 * through the racers of the registered player manager.
 */
#include "race/players/race_utils.h"

#include "app/components/app_component_registry.h"
#include "engine/scene/scene_object.h"
#include "race/players/race_player_manager.h"
#include "vehicles/body/moto.h"
#include "vehicles/physics/moto_dynamic.h"
#include "vehicles/spawn/vehicle_physics_root.h"

namespace mv8k::race::RaceUtils {

// `root` is filled in even when the result is false because the Moto is dead or absent; it is null
// only when no physics root was found.
bool IsAliveVehicle(const engine::SceneObject& object, vehicles::VehiclePhysicsRoot*& root) {
    root = object.GetComponentInParent<vehicles::VehiclePhysicsRoot>(true);
    if (!root) return false;
    const auto* moto = root->sceneObject().GetComponentInChildren<vehicles::Moto>(true);
    return moto && !moto->isDead();
}

bool KillVehicle(const engine::SceneObject& object) {
    vehicles::VehiclePhysicsRoot* root = nullptr;
    // A bike that is already dead stops here, so it is not killed twice.
    if (!IsAliveVehicle(object, root)) return false;
    auto* dynamic = root->sceneObject().GetComponentInChildren<vehicles::MotoDynamic>(true);
    if (!dynamic) return false;
    dynamic->Kill();
    return true;
}

bool FindVisualRoot(const engine::Transform& physicsRoot, engine::Transform*& visualRoot) {
    visualRoot = nullptr;
    auto manager = app::AppComponentRegistry::Get<RacePlayerManager>();
    if (!manager) return false;
    for (const auto& player : manager->players()) {
        if (player->isAlive && player->vehiclePhysicsRoot.TryGet() == &physicsRoot) {
            // True means that the racer was found; the pointer is still null if its visual root
            // has gone.
            visualRoot = player->vehicleVisualRoot.TryGet();
            return true;
        }
    }
    return false;
}

}  // namespace mv8k::race::RaceUtils
