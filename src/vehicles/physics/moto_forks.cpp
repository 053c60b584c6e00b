/*
 * Feeds the amortisation stat into the suspension joints and keeps the shock absorber pieces
 * pointed at their targets. In both forks ApplyStats maps that one stat through three separate
 * settings, then UpdateJoint writes the results to the joint on the same object, or does nothing
 * if there is none. MotoAmort takes no stats and works from transforms alone.
 */
#include "vehicles/physics/moto_forks.h"

#include "engine/core/type_builder.h"
#include "engine/physics/joint.h"
#include "engine/scene/scene_object.h"
#include "vehicles/fitters/fitters.h"

namespace mv8k::vehicles {

void MotoFrontFork::OnCreated() {
    _configurableJoint = GetComponent<engine::ConfigurableJoint>();
}

void MotoFrontFork::ApplyStats(const VehicleStatContainer& stats) {
    _damperPower.UpdateValue(stats.amortisation);
    _linearLimitDamper.UpdateValue(stats.amortisation);
    _linearLimitBounciness.UpdateValue(stats.amortisation);
    UpdateJoint();
}

void MotoFrontFork::UpdateJoint() {
    // Covers a call that arrives before OnCreated, or a joint added after it.
    if (!_configurableJoint) _configurableJoint = GetComponent<engine::ConfigurableJoint>();
    engine::ConfigurableJoint* joint = _configurableJoint.TryGet();
    if (!joint) return;
    joint->xDrive.positionDamper = _damperPower.value;
    joint->linearLimitSpring.damper = _linearLimitDamper.value;
    joint->linearLimit.bounciness = _linearLimitBounciness.value;
}

void MotoFrontFork::Describe(engine::TypeBuilder<MotoFrontFork>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_damperPower", &MotoFrontFork::_damperPower)
        .Field("_linearLimitDamper", &MotoFrontFork::_linearLimitDamper)
        .Field("_linearLimitBounciness", &MotoFrontFork::_linearLimitBounciness);
}

void MotoRearFork::OnCreated() {
    _hingeJoint = GetComponent<engine::HingeJoint>();
}

void MotoRearFork::ApplyStats(const VehicleStatContainer& stats) {
    _damperPower.UpdateValue(stats.amortisation);
    _springPower.UpdateValue(stats.amortisation);
    _linearLimitBounciness.UpdateValue(stats.amortisation);
    UpdateJoint();
}

void MotoRearFork::UpdateJoint() {
    if (!_hingeJoint) _hingeJoint = GetComponent<engine::HingeJoint>();
    engine::HingeJoint* joint = _hingeJoint.TryGet();
    if (!joint) return;
    // Spring and limits are each read, changed and set back whole, so the fields not named here
    // keep their values.
    engine::JointSpring spring = joint->spring();
    spring.spring = _springPower.value;
    spring.damper = _damperPower.value;
    joint->SetSpring(spring);
    engine::JointLimits limits = joint->limits();
    limits.bounciness = _linearLimitBounciness.value;
    joint->SetLimits(limits);
}

void MotoRearFork::Describe(engine::TypeBuilder<MotoRearFork>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_damperPower", &MotoRearFork::_damperPower)
        .Field("_springPower", &MotoRearFork::_springPower)
        .Field("_linearLimitBounciness", &MotoRearFork::_linearLimitBounciness);
}

void MotoAmort::OnUpdate() {
    engine::Transform* target = _target.TryGet();
    if (!target) return;
    // Passing its own current up carries the roll over from frame to frame, so the piece swings
    // toward the target without twisting about its length.
    transform().SetRotation(LookRotation(target->position() - transform().position(), transform().up()));
}

void MotoAmort::Describe(engine::TypeBuilder<MotoAmort>& type) {
    type.Base<engine::SceneBehaviour>().Field("_target", &MotoAmort::_target);
}

}  // namespace mv8k::vehicles
