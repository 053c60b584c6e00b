#include "race/objects/race_utils.h"

#include "engine/scene/scene_object.h"
#include "vehicles/body/moto.h"
#include "vehicles/body/moto_rider.h"
#include "vehicles/constructor/vehicle_item_model.h"
#include "vehicles/physics/moto_dynamic.h"
#include "vehicles/spawn/vehicle_physics_root.h"

namespace mv8k::race::RaceUtils {

bool IsAliveVehicle(engine::SceneObject& sceneObject, vehicles::VehiclePhysicsRoot*& root) {
    root = sceneObject.GetComponentInParent<vehicles::VehiclePhysicsRoot>();
    if (!root) return false;
    const auto* moto = root->sceneObject().GetComponentInChildren<vehicles::Moto>();
    return moto && !moto->isDead();
}

bool IsAliveVehicle(engine::SceneObject& sceneObject) {
    vehicles::VehiclePhysicsRoot* root = nullptr;
    return IsAliveVehicle(sceneObject, root);
}

bool IsAliveVehicleTrigger(engine::SceneObject& sceneObject) {
    return sceneObject.layer() == bikeTriggerLayer && IsAliveVehicle(sceneObject);
}

bool KillRider(engine::SceneObject& sceneObject) {
    auto* rider = sceneObject.GetComponentInParent<vehicles::MotoRider>();
    if (!rider) return false;
    rider->KillRider();
    return true;
}

bool KillVehicle(engine::SceneObject& sceneObject) {
    vehicles::VehiclePhysicsRoot* root = nullptr;
    if (!IsAliveVehicle(sceneObject, root)) return false;
    auto* moto = root->sceneObject().GetComponentInChildren<vehicles::MotoDynamic>();
    if (!moto) return false;
    moto->Kill();
    return true;
}

vehicles::VehicleVisualRoot* FindVisualRoot(vehicles::VehiclePhysicsRoot& root) {
    for (engine::Transform* node = root.transform().parent(); node; node = node->parent())
        if (auto* visual = node->sceneObject().GetComponentInChildren<vehicles::VehicleVisualRoot>(true)) return visual;
    return nullptr;
}

}  // namespace mv8k::race::RaceUtils
