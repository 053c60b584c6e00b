/*
 * Tells level objects whether a touched scene object belongs to a living bike, and hands kills on
 * to the vehicle's components. The lookup climbs to the physics root and then searches down from
 * it, so a collider anywhere under that root resolves to the same bike. FindVisualRoot uses the
 * race's player list instead.
 */
#include "race/objects/race_utils.h"

#include "app/components/app_component_registry.h"
#include "engine/scene/scene_object.h"
#include "forms/rendering/camera_render_request.h"
#include "race/players/race_player_manager.h"
#include "vehicles/body/moto.h"
#include "vehicles/body/moto_rider.h"
#include "vehicles/physics/moto_dynamic.h"
#include "vehicles/spawn/vehicle_physics_root.h"

namespace mv8k::race::RaceUtils {

bool IsAliveVehicle(const engine::SceneObject& sceneObject, vehicles::VehiclePhysicsRoot*& root) {
    // Written before the life check, so root can be non-null when the result is false; go by the
    // return value.
    root = sceneObject.GetComponentInParent<vehicles::VehiclePhysicsRoot>();
    if (!root) return false;
    const auto* moto = root->sceneObject().GetComponentInChildren<vehicles::Moto>();
    return moto && !moto->isDead();
}

bool IsAliveVehicle(const engine::SceneObject& sceneObject) {
    vehicles::VehiclePhysicsRoot* root = nullptr;
    return IsAliveVehicle(sceneObject, root);
}

bool IsAliveVehicleTrigger(const engine::SceneObject& sceneObject) {
    return sceneObject.layer() == forms::SceneObjectLayers::BikeTrigger && IsAliveVehicle(sceneObject);
}

bool KillRider(const engine::SceneObject& sceneObject) {
    auto* rider = sceneObject.GetComponentInParent<vehicles::MotoRider>();
    if (!rider) return false;
    // True means a rider was found; whether it was still alive is not checked here.
    rider->KillRider();
    return true;
}

bool KillVehicle(const engine::SceneObject& sceneObject) {
    vehicles::VehiclePhysicsRoot* root = nullptr;
    if (!IsAliveVehicle(sceneObject, root)) return false;
    auto* moto = root->sceneObject().GetComponentInChildren<vehicles::MotoDynamic>();
    if (!moto) return false;
    moto->Kill();
    return true;
}

bool FindVisualRoot(const engine::Transform& physicsRoot, engine::Transform*& visualRoot) {
    visualRoot = nullptr;
    auto manager = app::AppComponentRegistry::Get<RacePlayerManager>();
    if (!manager) return false;
    for (const auto& player : manager->players()) {
        if (player->isAlive && player->vehiclePhysicsRoot.TryGet() == &physicsRoot) {
            // The visual handle may be empty: the result is then true with a null visualRoot, so
            // callers test both.
            visualRoot = player->vehicleVisualRoot.TryGet();
            return true;
        }
    }
    return false;
}

}  // namespace mv8k::race::RaceUtils
