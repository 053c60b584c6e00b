#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "app/events/game_event_data.h"
#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_behaviour.h"
#include "vehicles/data/vehicle_contracts.h"
#include "vehicles/data/vehicle_stat_settings.h"

namespace mv8k::engine {
class Rigidbody;
}

namespace mv8k::vehicles {

class Moto;
class MotoChain;
class MotoWheel;

// A wheel with its share of the drive target (1 rear, 0 front) and of the brake force.
struct MotoWheelComponent {
    float power = 0;
    float brake = 1;
    engine::Handle<MotoWheel> wheel;
};

// Raised once when a bike dies.
struct MotoDieGameEventData : app::IGameEventData {
    Moto* moto = nullptr;
};

// The controller of a physics bike: turns throttle, brake, tilt and jump into forces on the bike and rider
// bodies, wheel motors and the chain, and holds the bike in its vertical plane.
class MotoDynamic : public engine::SceneBehaviour, public IVehiclePhysicsComponent, public IVehicleStatsApplier {
public:
    VehicleStatSettings _enginePower;
    VehicleStatSettings _engineSpeed;
    VehicleStatSettings _jumpPower;
    VehicleStatSettings _tiltPower;
    VehicleStatSettings _angularDragPower;
    float tilt = 0.5f;  // 0..1, 0.5 neutral; above pushes the rider forward
    float throttle = 0;
    float brake = 0;
    engine::Handle<MotoChain> _chain;
    engine::Handle<engine::Transform> _centerOfMass;
    engine::Handle<engine::Rigidbody> _riderRigidbody;

    MotoWheel* rearWheel() const { return _rearWheel.TryGet(); }
    engine::Rigidbody* riderRigidbody() const { return _riderRigidbody.TryGet(); }
    engine::Rigidbody* body() const { return _rigidbody.TryGet(); }
    bool died() const { return _died; }
    const std::vector<MotoWheelComponent>& wheels() const { return _wheels; }

    void Initialize(engine::Transform& root) override;
    void ApplyStats(const VehicleStatContainer& stats) override;
    void Jump();
    void Kill();
    void OnDie();
    void OnGhost();
    void OnFixedStep() override;

    static void Describe(engine::TypeBuilder<MotoDynamic>& type);

private:
    engine::Routine C_Jump();
    void ApplyTilt(engine::Rigidbody& body, engine::Rigidbody* rider);
    void ApplyContactForces(engine::Rigidbody& body, engine::Rigidbody* rider);
    void LockPlane(engine::Rigidbody& body);

    engine::Handle<MotoWheel> _rearWheel;
    engine::Handle<engine::Rigidbody> _rigidbody;
    engine::Handle<engine::Transform> _root;
    std::vector<MotoWheelComponent> _wheels;
    engine::Handle<Moto> _moto;
    bool _died = false;
    bool _isJumping = false;
    glm::vec3 _previousVelocity{0};
    glm::vec3 _acc{0};
};

}  // namespace mv8k::vehicles
