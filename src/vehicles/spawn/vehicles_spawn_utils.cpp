/*
 * Builds a bike from its data as two halves, physics and visual, and offers helpers for its stats,
 * pose and crash message. The constructor path turns the parts into template parameters, makes
 * both halves from the same list, puts them under one root, ties their sync points, initialises
 * the physics and applies the stats last.
 */
#include "vehicles/spawn/vehicles_spawn_utils.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "foundation/scene/transform_utils.h"
#include "vehicles/bones/sync_points.h"
#include "vehicles/constructor/vehicle_constructor_utils.h"
#include "vehicles/constructor/vehicle_item_model.h"
#include "vehicles/physics/moto_wheel.h"
#include "vehicles/spawn/vehicle_physics_root.h"

namespace mv8k::vehicles {

using engine::SceneObject;
using engine::Transform;

namespace VehiclesSpawnUtils {

// The pointers to the two halves are dropped here; callers that need them use the other overload
// with a root of their own.
SceneObject& CreateVehicleWithConstructor(const VehicleData& data) {
    SceneObject& vehicle = SceneObject::Create("Vehicle");
    VehiclePhysicsRoot* physicsRoot = nullptr;
    VehicleVisualRoot* visualRoot = nullptr;
    CreateVehicleWithConstructor(data, vehicle.transform(), physicsRoot, visualRoot);
    return vehicle;
}

void CreateVehicleWithConstructor(const VehicleData& data, Transform& root, VehiclePhysicsRoot*& physicsRoot,
                                  VehicleVisualRoot*& visualRoot) {
    std::vector<VehicleConstructorPartParams> parts;
    for (const auto& entry : data.parts) {
        // Entries that are null or have no record are passed over in silence; a record without a
        // template is skipped with a warning, and the bike is built from the rest.
        if (!entry || !entry->info) continue;
        std::string templatePath = VehicleTemplatePath(*entry->info);
        if (templatePath.empty()) {
            engine::Log::Warning("Vehicle part \"{0}\" has no template", entry->info->name());
            continue;
        }
        parts.push_back({RecordHash(entry->info.get()), std::move(templatePath)});
    }
    physicsRoot = &VehicleConstructorUtils::CreatePhysicsVehicle(parts);
    visualRoot = &VehicleConstructorUtils::CreateVisualVehicle(parts);
    foundation::TransformUtils::ResetPRS(physicsRoot->transform(), &root);
    foundation::TransformUtils::ResetPRS(visualRoot->transform(), &root);
    InitVehicle(visualRoot->sceneObject(), physicsRoot->sceneObject());
    // Only the physics half gets stats, after its components have been initialised.
    ApplyStats(physicsRoot->sceneObject(), data.statContainer);
}

// Ties the halves first, then starts the physics; a physics root without a controller is tied but
// not initialised.
void InitVehicle(SceneObject& visualRoot, SceneObject& physicsRoot) {
    SyncPointUtils::ConnectPoints(physicsRoot.transform(), visualRoot.transform());
    if (auto* controller = physicsRoot.GetComponent<IVehiclePhysicsController>()) controller->Initialize();
}

void ApplyStats(SceneObject& object, const VehicleStatContainer& stats) {
    std::vector<IVehicleStatsApplier*> appliers;
    object.GetComponentsInChildren(appliers);
    for (IVehicleStatsApplier* applier : appliers) {
        auto* behaviour = dynamic_cast<engine::SceneBehaviour*>(applier);
        // A disabled or inactive behaviour gets no stats; an applier that is not a scene behaviour
        // has no such state to ask for and gets them regardless.
        if (!behaviour || behaviour->isActiveAndEnabled()) applier->ApplyStats(stats);
    }
}

void FreezeVehicle(SceneObject& physicsRoot) {
    using engine::RigidbodyConstraints;
    const auto add = [](engine::Rigidbody& body, RigidbodyConstraints flag) {
        // Or-ing the flag in keeps the constraints the body already has.
        body.SetConstraints(body.constraints() | flag);
    };
    if (auto* body = physicsRoot.GetComponent<engine::Rigidbody>()) add(*body, RigidbodyConstraints::FreezePositionZ);
    std::vector<MotoWheel*> wheels;
    physicsRoot.GetComponentsInChildren(wheels);
    for (MotoWheel* wheel : wheels)
        if (auto* body = wheel->GetComponent<engine::Rigidbody>()) add(*body, RigidbodyConstraints::FreezeRotationX);
}

// For rear (0,0,0) and front (0,-1,1), d is (0,-0.71,0.71), the angle is atan2(0.71, 0.71) = 45
// degrees and the result turns by -45 about x. The two points must differ, or d has no direction.
glm::quat GetBottomRotation(glm::vec3 rearWheelPoint, glm::vec3 frontWheelPoint) {
    const glm::vec3 d = glm::normalize(frontWheelPoint - rearWheelPoint);
    // Signed angle from forward to d about world right: positive when d turns toward -y (left-handed).
    const float angle = std::atan2(glm::dot(glm::cross(glm::vec3(0, 0, 1), d), glm::vec3(1, 0, 0)), d.z);
    return engine::QuaternionFromEuler({-glm::degrees(angle), 0, 0});
}

// The midpoint of the wheels, negated: z values of -0.5 and 0.9 give -0.2.
glm::vec3 GetBottomPoint(glm::vec3 rearWheelPoint, glm::vec3 frontWheelPoint) {
    return -(rearWheelPoint + frontWheelPoint) / 2.0f;
}

bool ResetBikeLocalPositionByWheels(Transform& root) {
    root.SetRotation({1, 0, 0, 0});
    return true;
}

}  // namespace VehiclesSpawnUtils

void VehicleStatUtils::InsertTo(const VehicleStatContainer& source, VehicleStatContainer& target) {
    target.speed += source.speed;
    target.power += source.power;
    target.jump += source.jump;
}

void VehicleViewUtils::VehicleCrash(SceneObject& object) {
    object.BroadcastMessage("OnDie");
}

}  // namespace mv8k::vehicles
