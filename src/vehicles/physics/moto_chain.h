#pragma once

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "vehicles/data/vehicle_contracts.h"
#include "vehicles/physics/moto_physics_settings.h"

namespace mv8k::engine {
class Rigidbody;
}

namespace mv8k::vehicles {

// The chain drive: pulls the rear wheel's sprocket toward the engine's while the wheel turns slower than the
// target, and pushes the engine body back.
class MotoChain : public engine::SceneBehaviour, public IVehiclePhysicsComponent {
public:
    engine::Handle<engine::Rigidbody> _engine;
    engine::Handle<engine::Transform> _engineStarPoint;
    engine::Handle<engine::Rigidbody> _wheel;
    engine::Handle<engine::Transform> _wheelStarPoint;
    float powerMultiplier = motoPhysics.chainPowerMultiplier;

    void Initialize(engine::Transform& root) override;
    // Power as the engine's force factor, target in degrees per second.
    void UpdateMotor(float power, float targetVelocity);

    static void Describe(engine::TypeBuilder<MotoChain>& type);
};

}  // namespace mv8k::vehicles
