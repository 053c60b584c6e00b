/*
 * Carries out the construction steps, each of which finds the pieces it needs by name in the
 * collection passed to Init. The joint step ties a joint to a body; the simple step finds one
 * target and hands it to the derived class, which sets up a fitter on its own object and updates
 * it at once. A missing name ends only that step.
 */
#include "vehicles/constructor/vehicle_constructor_components.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "vehicles/bones/bone_collection.h"
#include "vehicles/fitters/fitters.h"

namespace mv8k::vehicles {

using engine::Transform;

namespace {
void LogMissing(const std::string& name) {
    engine::Log::Error("Bike setup doesnt have point with name \"{0}\"", name);
}
template <class T>
T& GetOrAdd(engine::SceneObject& object) {
    // A fitter already on the object is reused, so running a step again does not stack a second
    // one.
    if (T* found = object.GetComponent<T>()) return *found;
    return object.AddComponent<T>();
}
}  // namespace

void VehicleConstructorComponent::Describe(engine::TypeBuilder<VehicleConstructorComponent>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("priority", &VehicleConstructorComponent::priority)
        .Field("physics", &VehicleConstructorComponent::physics);
}

void VehicleConstructorComponentJoint::Init(Transform&, const BoneCollection& collection) {
    Transform* point = collection.GetBone(jointPointName);
    if (!point) return LogMissing(jointPointName);
    Transform* body = collection.GetBone(connectedBodyName);
    if (!body) return LogMissing(connectedBodyName);
    auto* joint = point->GetComponent<engine::Joint>();
    auto* connected = body->GetComponent<engine::Rigidbody>();
    // Both names were found by now; the error gives the one whose component is absent, the joint
    // first.
    if (!joint || !connected) return LogMissing(!joint ? jointPointName : connectedBodyName);
    // The anchor is added along world axes: a point at (0, 1, 2) with anchor (0, 0.5, 0) gives (0,
    // 1.5, 2), which is then taken into the body's own space.
    const glm::vec3 anchor = point->position() + joint->anchor();
    // Switched off first, so that the connected anchor set next is the one in force.
    joint->SetAutoConfigureConnectedAnchor(false);
    joint->SetConnectedAnchor(body->InverseTransformPoint(anchor));
    joint->SetConnectedBody(connected);
}

void VehicleConstructorComponentJoint::Describe(engine::TypeBuilder<VehicleConstructorComponentJoint>& type) {
    type.Base<VehicleConstructorComponent>()
        .Field("jointPointName", &VehicleConstructorComponentJoint::jointPointName)
        .Field("connectedBodyName", &VehicleConstructorComponentJoint::connectedBodyName);
}

void VehicleConstructorComponentSimple::Init(Transform& root, const BoneCollection& collection) {
    if (Transform* target = collection.GetBone(targetName)) return Init(root, *target);
    if (!ignoreError) LogMissing(targetName);
}

void VehicleConstructorComponentSimple::Describe(engine::TypeBuilder<VehicleConstructorComponentSimple>& type) {
    type.Base<VehicleConstructorComponent>()
        .Field("targetName", &VehicleConstructorComponentSimple::targetName)
        .Field("ignoreError", &VehicleConstructorComponentSimple::ignoreError);
}

void VehicleConstructorComponentLookAt::Init(Transform& root, Transform& target) {
    auto& fitter = GetOrAdd<LookAt>(sceneObject());
    fitter.relativeTo = &root;
    fitter.point = &target;
    // The update comes after the fields are set, so it works from this root and target.
    fitter.ForceUpdate();
}

void VehicleConstructorComponentLookAt::Describe(engine::TypeBuilder<VehicleConstructorComponentLookAt>& type) {
    type.Base<VehicleConstructorComponentSimple>();
}

void VehicleConstructorComponentScaleTo::Init(Transform& root, Transform& target) {
    auto& fitter = GetOrAdd<ScaleTo>(sceneObject());
    fitter.point = &target;
    fitter.direction = direction;
    fitter.relativeTo = &root;
    // The piece's present scale along direction is read before the update: scale (1, 1, 2) with
    // the default direction (0, 0, 1) gives 2.
    fitter.scaleFactor = glm::length(transform().localScale() * direction);
    fitter.ForceUpdate();
}

void VehicleConstructorComponentScaleTo::Describe(engine::TypeBuilder<VehicleConstructorComponentScaleTo>& type) {
    type.Base<VehicleConstructorComponentSimple>().Field("direction", &VehicleConstructorComponentScaleTo::direction);
}

}  // namespace mv8k::vehicles
