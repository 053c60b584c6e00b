/*
 * Starts a bike's physics by finding the components under a root and calling Initialize on each
 * with that root. The two controllers share this through InitializeAll and differ in the root they
 * pass: one takes its own transform, the other one that can be set.
 */
#include "vehicles/spawn/vehicle_physics_root.h"

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"

namespace mv8k::vehicles {

namespace {
// Refills the list, so a repeated call leaves no duplicates but does initialise each component
// again.
void InitializeAll(engine::Transform& root, std::vector<IVehiclePhysicsComponent*>& components) {
    components.clear();
    root.sceneObject().GetComponentsInChildren(components);
    for (IVehiclePhysicsComponent* component : components) component->Initialize(root);
}
}  // namespace

void VehiclePhysicsRoot::Initialize() {
    InitializeAll(transform(), _physicsComponents);
    _isInitialized = true;
}

void VehiclePhysicsRoot::Describe(engine::TypeBuilder<VehiclePhysicsRoot>& type) {
    type.Base<engine::SceneBehaviour>().Method("Initialize", &VehiclePhysicsRoot::Initialize);
}

void VehiclePhysicsController::OnCreated() {
    if (_autoInit && !_isInitialized) Initialize();
}

void VehiclePhysicsController::Initialize() {
    // An unset root falls back to this object and stays set afterwards.
    if (!_root) _root = &transform();
    InitializeAll(*_root, _physicsComponents);
    _isInitialized = true;
}

void VehiclePhysicsController::Describe(engine::TypeBuilder<VehiclePhysicsController>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_autoInit", &VehiclePhysicsController::_autoInit)
        .Field("_root", &VehiclePhysicsController::_root)
        .Method("Initialize", &VehiclePhysicsController::Initialize);
}

}  // namespace mv8k::vehicles
