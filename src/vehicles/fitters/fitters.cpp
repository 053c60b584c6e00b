/*
 * Makes an object follow a target transform by turning towards it, taking its position or angles,
 * or stretching with the distance to it. Each OnUpdate calls ForceUpdate when a point is set, and
 * ForceUpdate can also be called directly; without a live target it leaves the transform
 * unchanged.
 */
#include "vehicles/fitters/fitters.h"

#include <algorithm>
#include <cmath>

#include "engine/core/type_builder.h"
#include "engine/scene/transform.h"

namespace mv8k::vehicles {

using engine::Transform;

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    // A zero direction cannot be normalised, so it gives the identity rotation.
    if (glm::length(forward) < 1e-9f) return {1, 0, 0, 0};
    const glm::vec3 f = glm::normalize(forward);
    glm::vec3 r = glm::cross(up, f);
    // When `up` is zero or parallel to the direction, the cross product vanishes and another axis
    // stands in. Looking along (0, 1, 0) takes the X axis, since Y would fail again.
    if (glm::length(r) < 1e-9f) r = glm::cross(std::abs(f.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
    r = glm::normalize(r);
    // Up is derived again because the given one need not be perpendicular to the direction;
    // quat_cast needs perpendicular unit columns.
    const glm::vec3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

void LookAt::ForceUpdate() {
    const Transform* target = point.TryGet();
    if (!target) return;
    const Transform* frame = relativeTo.TryGet();
    // The normal is given in the frame's axes and turns with it; with no frame it is used as it
    // stands.
    _currentNormal = (frame ? frame->rotation() : glm::quat(1, 0, 0, 0)) * normal;
    transform().SetRotation(LookRotation(target->position() - transform().position(), _currentNormal));
}
void LookAt::OnUpdate() {
    if (point) ForceUpdate();
}
void LookAt::Describe(engine::TypeBuilder<LookAt>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("relativeTo", &LookAt::relativeTo)
        .Field("point", &LookAt::point)
        .Field("normal", &LookAt::normal);
}

void MoveTo::ForceUpdate() {
    // The offset is not turned by the target's rotation.
    if (const Transform* target = point.TryGet()) transform().SetPosition(target->position() + delta);
}
void MoveTo::OnUpdate() {
    if (point) ForceUpdate();
}
void MoveTo::Describe(engine::TypeBuilder<MoveTo>& type) {
    type.Base<engine::SceneBehaviour>().Field("point", &MoveTo::point).Field("delta", &MoveTo::delta);
}

void RotateTo::ForceUpdate() {
    // Angles are added axis by axis, which is not the same as combining two rotations.
    if (const Transform* target = point.TryGet()) transform().SetEulerAngles(target->eulerAngles() + delta);
}
void RotateTo::OnUpdate() {
    if (point) ForceUpdate();
}
void RotateTo::Describe(engine::TypeBuilder<RotateTo>& type) {
    type.Base<engine::SceneBehaviour>().Field("point", &RotateTo::point).Field("delta", &RotateTo::delta);
}

void ScaleTo::ForceUpdate() {
    const Transform* target = point.TryGet();
    if (!target) return;
    float distance = glm::distance(transform().position(), target->position());
    if (const Transform* frame = relativeTo.TryGet()) {
        const glm::vec3 s = frame->lossyScale();
        // Divides by the frame's average scale, so enlarging the whole rig does not stretch the
        // object twice. The floor prevents division by zero.
        distance /= std::max(0.000001f, std::abs(s.x + s.y + s.z) / 3);
    }
    // Distance 6 under a frame scale of (2, 2, 2) becomes 3. With scaleFactor 1.5, direction (0,
    // 0, 1) and baseScale (1, 1, 1), the scale is (1, 1, 3).
    transform().SetLocalScale(baseScale + direction * (distance / scaleFactor));
}
void ScaleTo::OnUpdate() {
    if (point) ForceUpdate();
}
void ScaleTo::Describe(engine::TypeBuilder<ScaleTo>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("point", &ScaleTo::point)
        .Field("relativeTo", &ScaleTo::relativeTo)
        .Field("direction", &ScaleTo::direction)
        .Field("baseScale", &ScaleTo::baseScale)
        .Field("scaleFactor", &ScaleTo::scaleFactor);
}

}  // namespace mv8k::vehicles
