#pragma once

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "vehicles/data/vehicle_contracts.h"

namespace mv8k::engine {
class Rigidbody;
}

namespace mv8k::vehicles {

// Moves the rider's inverse-kinematics point toward its front rest place, or its back one while the bike
// rolls backwards faster than 2 m/s.
class Attraction : public engine::SceneBehaviour, public IVehiclePhysicsComponent {
public:
    engine::Handle<engine::Transform> _frontPoint;
    engine::Handle<engine::Transform> _backPoint;
    engine::Handle<engine::Transform> _ikPoint;

    void Initialize(engine::Transform& root) override;
    void OnUpdate() override;
    static void Describe(engine::TypeBuilder<Attraction>& type);

private:
    engine::Handle<engine::Rigidbody> _body;
};

}  // namespace mv8k::vehicles
