#pragma once

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "vehicles/data/vehicle_contracts.h"
#include "vehicles/data/vehicle_stat_settings.h"

namespace mv8k::engine {
class ConfigurableJoint;
class HingeJoint;
}  // namespace mv8k::engine

namespace mv8k::vehicles {

// The front fork's slide: its damping and the softness of its ends follow the amortisation stat.
class MotoFrontFork : public engine::SceneBehaviour, public IVehicleStatsApplier {
public:
    VehicleStatSettings _damperPower;
    VehicleStatSettings _linearLimitDamper;
    VehicleStatSettings _linearLimitBounciness;

    void OnCreated() override;
    void ApplyStats(const VehicleStatContainer& stats) override;
    void UpdateJoint();
    static void Describe(engine::TypeBuilder<MotoFrontFork>& type);

private:
    engine::Handle<engine::ConfigurableJoint> _configurableJoint;
};

// The swing arm's pivot: its spring, damper and the bounce of its stops follow the amortisation stat.
class MotoRearFork : public engine::SceneBehaviour, public IVehicleStatsApplier {
public:
    VehicleStatSettings _damperPower;
    VehicleStatSettings _springPower;
    VehicleStatSettings _linearLimitBounciness;

    void OnCreated() override;
    void ApplyStats(const VehicleStatContainer& stats) override;
    void UpdateJoint();
    static void Describe(engine::TypeBuilder<MotoRearFork>& type);

private:
    engine::Handle<engine::HingeJoint> _hingeJoint;
};

// A shock absorber piece that turns toward its target every frame.
class MotoAmort : public engine::SceneBehaviour {
public:
    engine::Handle<engine::Transform> _target;

    void OnUpdate() override;
    static void Describe(engine::TypeBuilder<MotoAmort>& type);
};

}  // namespace mv8k::vehicles
