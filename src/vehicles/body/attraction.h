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

// Reference points that designers name on a bike template; nothing in the game reads them.
class MotoPoints : public engine::SceneBehaviour {
public:
    engine::Handle<engine::Transform> _rearWheelPosition, _frontWheelPosition, _frontFork, _rearFork, _rearWheel,
        _frontWheel, _riderTransform;

    engine::Transform* rearWheelPosition() const { return _rearWheelPosition.TryGet(); }
    engine::Transform* frontWheelPosition() const { return _frontWheelPosition.TryGet(); }
    engine::Transform* frontFork() const { return _frontFork.TryGet(); }
    engine::Transform* rearFork() const { return _rearFork.TryGet(); }
    engine::Transform* rearWheel() const { return _rearWheel.TryGet(); }
    engine::Transform* frontWheel() const { return _frontWheel.TryGet(); }
    engine::Transform* riderTransform() const { return _riderTransform.TryGet(); }
    static void Describe(engine::TypeBuilder<MotoPoints>& type);
};

}  // namespace mv8k::vehicles
