/*
 * Makes transforms in one hierarchy follow those in another. ConnectPoints pairs each source with
 * a target by name; SyncPointUpdater then lists the sources below its root and has each enabled
 * one write its world pose to its target as a local pose. That list is a snapshot, so a source
 * added later is followed only after UpdatePointList runs again.
 */
#include "vehicles/bones/sync_points.h"

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "vehicles/bones/bone_collection.h"

namespace mv8k::vehicles {

using engine::Transform;

void SyncPointTarget::Describe(engine::TypeBuilder<SyncPointTarget>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_positionAxis", &SyncPointTarget::_positionAxis)
        .Field("_rotationAxis", &SyncPointTarget::_rotationAxis);
}

bool SyncPointSource::SyncTarget() {
    SyncPointTarget* to = target.TryGet();
    if (!to) return false;
    Transform& target = to->transform();
    const bool moves = to->positionAxis() != SyncPointAxis::None;
    const bool turns = to->rotationAxis() != SyncPointAxis::None;
    // Position and rotation go in one call when both follow. A target that follows no axis is left
    // untouched, and the result is still true.
    if (moves && turns) {
        target.SetLocalPositionAndRotation(
            SyncPointUtils::SyncedLocalPosition(transform().position(), target, to->positionAxis()),
            SyncPointUtils::SyncedLocalRotation(transform().rotation(), target, to->rotationAxis()));
    } else if (moves) {
        target.SetLocalPosition(
            SyncPointUtils::SyncedLocalPosition(transform().position(), target, to->positionAxis()));
    } else if (turns) {
        target.SetLocalRotation(
            SyncPointUtils::SyncedLocalRotation(transform().rotation(), target, to->rotationAxis()));
    }
    return true;
}

void SyncPointSource::Describe(engine::TypeBuilder<SyncPointSource>& type) {
    type.Base<engine::SceneBehaviour>().Field("target", &SyncPointSource::target);
}

void SyncPointUpdater::UpdatePointList() {
    _points.clear();
    if (!_root) _root = &transform();
    std::vector<SyncPointSource*> sources;
    _root->sceneObject().GetComponentsInChildren(sources);
    for (SyncPointSource* source : sources) _points.emplace_back(source);
}

void SyncPointUpdater::SyncPoints() {
    for (const auto& point : _points)
        if (SyncPointSource* source = point.TryGet(); source && source->enabled()) source->SyncTarget();
}

void SyncPointUpdater::Describe(engine::TypeBuilder<SyncPointUpdater>& type) {
    type.Base<engine::SceneBehaviour>().Field("_root", &SyncPointUpdater::_root);
}

namespace SyncPointUtils {

namespace {
// One collection, blind to case, is reused by every ConnectPoints call, which clears it before and
// after use.
BoneCollection& Shared() {
    static BoneCollection collection(true);
    return collection;
}
}  // namespace

glm::vec3 FreezeAxis(glm::vec3 value, glm::vec3 current, SyncPointAxis axes) {
    // With X and Z flagged (2 + 8 = 10), i = 1 tests 4, finds it clear and keeps the current y,
    // while x and z take the new values.
    for (int i = 0; i < 3; ++i)
        if ((static_cast<int32_t>(axes) & (2 << i)) == 0) value[i] = current[i];
    return value;
}

glm::vec3 SyncedLocalPosition(glm::vec3 worldPosition, const Transform& target, SyncPointAxis axes) {
    const Transform* parent = target.parent();
    const glm::vec3 local = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    return FreezeAxis(local, target.localPosition(), axes);
}

glm::quat SyncedLocalRotation(glm::quat worldRotation, const Transform& target, SyncPointAxis axes) {
    const Transform* parent = target.parent();
    // World rotation is parent * local, so the parent's inverse must stand on the left to leave
    // the local part.
    const glm::quat local = parent ? glm::inverse(parent->rotation()) * worldRotation : worldRotation;
    const glm::vec3 angles = engine::EulerFromQuaternion(local);
    // Through the angles, as the target's own are kept: they matter only on the axes that it does not follow.
    return engine::QuaternionFromEuler(
        axes == SyncPointAxis::XYZ ? angles : FreezeAxis(angles, target.localEulerAngles(), axes));
}

void ConnectPoints(Transform& sourceRoot, Transform& targetRoot) {
    BoneCollection& targets = Shared();
    targets.Clear();
    // Inactive targets are included. With replace on, a repeated name gives no warning and the
    // later target wins.
    targets.AddBonesFromTransform(targetRoot, true, true);
    std::vector<SyncPointSource*> sources;
    sourceRoot.sceneObject().GetComponentsInChildren(sources);
    for (SyncPointSource* source : sources) {
        // The two roots are paired directly, so their names need not match.
        if (&source->sceneObject() == &sourceRoot.sceneObject()) {
            source->target = targetRoot.GetComponent<SyncPointTarget>();
            continue;
        }
        const Transform* to = targets.GetBone(source->sceneObject().name());
        // A source without a match has its link cleared, and its SyncTarget then returns false.
        source->target = to ? to->GetComponent<SyncPointTarget>() : nullptr;
    }
    targets.Clear();
}

}  // namespace SyncPointUtils

}  // namespace mv8k::vehicles
