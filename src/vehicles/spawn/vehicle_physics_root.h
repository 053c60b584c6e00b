#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "vehicles/data/vehicle_contracts.h"

namespace mv8k::vehicles {

// On the root of every physics bike: initialises the bike's physics components in hierarchy order.
class VehiclePhysicsRoot : public engine::SceneBehaviour, public IVehiclePhysicsController {
public:
    void Initialize() override;
    bool isInitialized() const { return _isInitialized; }

    static void Describe(engine::TypeBuilder<VehiclePhysicsRoot>& type);

private:
    bool _isInitialized = false;
    std::vector<IVehiclePhysicsComponent*> _physicsComponents;
};

// The initialiser of a bike placed by hand in a scene; with `_autoInit` it initialises itself on waking.
class VehiclePhysicsController : public engine::SceneBehaviour, public IVehiclePhysicsController {
public:
    bool _autoInit = false;
    engine::Handle<engine::Transform> _root;

    void Initialize() override;
    void OnCreated() override;
    bool isInitialized() const { return _isInitialized; }

    static void Describe(engine::TypeBuilder<VehiclePhysicsController>& type);

private:
    bool _isInitialized = false;
    std::vector<IVehiclePhysicsComponent*> _physicsComponents;
};

}  // namespace mv8k::vehicles
