/*
 * Poses a rider by pulling parts of its skeleton to named transforms in the animator's IK pass.
 * Init collects the point components under the rider and binds them by name to transforms under a
 * root; on layer 0 each bound point then writes its target to the animator, until Clear lets go of
 * the animator and the bound targets. EditorRiderIK goes through all three steps within a single
 * pass.
 */
#include "vehicles/riders/rider_ik.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace mv8k::vehicles {

using engine::Animator;
using engine::Handle;
using engine::Transform;

// The UpdateIK overrides use `point` without testing it, so this check must pass before they are
// called.
bool RiderIKPoint::CanUpdate(Animator& animator) const {
    (void)animator;
    return point != nullptr;
}

void RiderIKPoint::Describe(engine::TypeBuilder<RiderIKPoint>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("pointName", &RiderIKPoint::pointName)
        .Field("weight", &RiderIKPoint::weight)
        .Field("point", &RiderIKPoint::point)
        .Field("runtimePoint", &RiderIKPoint::runtimePoint);
}

void RiderIKPointAvatarBody::UpdateIK(Animator& animator) {
    // The body calls take no weight, so the point's `weight` has no effect here.
    animator.SetBodyPosition(point->position());
    animator.SetBodyRotation(point->rotation());
}
void RiderIKPointAvatarBody::Describe(engine::TypeBuilder<RiderIKPointAvatarBody>& type) {
    type.Base<RiderIKPoint>();
}

void RiderIKPointAvatarGoal::UpdateIK(Animator& animator) {
    animator.SetIKPositionWeight(goal, weight);
    animator.SetIKRotationWeight(goal, weight);
    animator.SetIKPosition(goal, point->position());
    animator.SetIKRotation(goal, point->rotation());
}
void RiderIKPointAvatarGoal::Describe(engine::TypeBuilder<RiderIKPointAvatarGoal>& type) {
    type.Base<RiderIKPoint>().Field("goal", &RiderIKPointAvatarGoal::goal);
}

void RiderIKPointAvatarHead::UpdateIK(Animator& animator) {
    animator.SetLookAtWeight(weight, 0.3f, 0.6f, 1, 0.5f);
    animator.SetLookAtPosition(point->position());
}
void RiderIKPointAvatarHead::Describe(engine::TypeBuilder<RiderIKPointAvatarHead>& type) {
    type.Base<RiderIKPoint>();
}

void RiderIKPointAvatarHint::UpdateIK(Animator& animator) {
    animator.SetIKHintPosition(hint, point->position());
    animator.SetIKHintPositionWeight(hint, weight);
}
void RiderIKPointAvatarHint::Describe(engine::TypeBuilder<RiderIKPointAvatarHint>& type) {
    type.Base<RiderIKPoint>().Field("hint", &RiderIKPointAvatarHint::hint);
}

void RiderIK::Init(Transform& root) {
    _animator = GetComponent<Animator>();
    // Emptied first so that a repeated Init, as EditorRiderIK does on each pass, does not list the
    // points twice.
    _points.clear();
    std::vector<RiderIKPoint*> found;
    sceneObject().GetComponentsInChildren(found);
    for (RiderIKPoint* point : found) _points.emplace_back(point);

    std::vector<Transform*> gathered;
    root.sceneObject().GetComponentsInChildren(gathered);
    for (const Handle<RiderIKPoint>& handle : _points) {
        RiderIKPoint& point = *handle;
        if (!point.runtimePoint) continue;
        // Reset before the search, so a name that is not found leaves the point unbound and
        // skipped by UpdateIK, not tied to a transform of an earlier root.
        point.point = nullptr;
        for (Transform* candidate : gathered) {
            // If several transforms share the name, the first one gathered wins.
            if (candidate->sceneObject().name() == point.pointName) {
                point.point = candidate;
                break;
            }
        }
        if (!point.point)
            engine::Log::Error(engine::LogContext{this}, "No IK point with name \"{0}\"", point.pointName);
    }
    _root = &root;
}

void RiderIK::UpdateIK() {
    Animator* animator = _animator.TryGet();
    if (!animator) return;
    for (std::size_t i = 0; i < _points.size(); ++i) {
        RiderIKPoint* point = _points[i].TryGet();
        if (point && point->CanUpdate(*animator)) point->UpdateIK(*animator);
    }
}

void RiderIK::Clear() {
    // With no animator, UpdateIK and OnAnimatorIK do nothing until the next Init. Targets set by
    // the designer are kept, and so is `_root`, which OnUpdate goes on following.
    _animator = nullptr;
    for (const Handle<RiderIKPoint>& handle : _points)
        if (RiderIKPoint* point = handle.TryGet(); point && point->runtimePoint) point->point = nullptr;
}

void RiderIK::OnUpdate() {
    if (Transform* root = _root.TryGet()) transform().SetPosition(root->position());
}

void RiderIK::OnAnimatorIK(int layerIndex) {
    // The points are applied for layer 0 only, so further layers do not repeat the work.
    if (layerIndex == 0 && _animator) UpdateIK();
}

void RiderIK::Describe(engine::TypeBuilder<RiderIK>& type) {
    type.Base<engine::SceneBehaviour>().Method("UpdateIK", &RiderIK::UpdateIK).Method("Clear", &RiderIK::Clear);
}

void EditorRiderIK::Evaluate() {
    if (!pointsSource) return;
    if (Animator* animator = GetComponent<Animator>()) animator->Update(0);
}

void EditorRiderIK::OnAnimatorIK(int layerIndex) {
    Transform* source = pointsSource.TryGet();
    RiderIK* ik = GetComponent<RiderIK>();
    if (layerIndex != 0 || !source || !ik) return;
    // Binding anew on each pass picks up renamed or replaced transforms. The closing Clear leaves
    // the RiderIK without an animator, so its own OnAnimatorIK stays idle.
    ik->Init(*source);
    ik->UpdateIK();
    ik->Clear();
}

void EditorRiderIK::Describe(engine::TypeBuilder<EditorRiderIK>& type) {
    type.Base<engine::SceneBehaviour>().Field("pointsSource", &EditorRiderIK::pointsSource);
}

}  // namespace mv8k::vehicles
