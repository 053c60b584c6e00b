/*
 * Aligns and sizes a world-space UI root from the current state of its camera. `UpdateRoot`
 * applies rotation and scale independently, each behind its own flag; turning the root does not
 * move it, so the distance used for the scale is unaffected.
 */
#include "forms/screen/perspective_camera_ui_root.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace mv8k::forms {

void PerspectiveCameraUIRoot::UpdateRoot() {
    const engine::Camera* camera = _camera.TryGet();
    if (!camera) return;  // no camera set, or it is gone
    if (_updateRotation) UpdateRootRotation(transform(), *camera);
    if (_updateScale) UpdateRootScale(transform(), *camera, _scaleFactor);
}

void PerspectiveCameraUIRoot::UpdateRootRotation(engine::Transform& root, const engine::Camera& camera) {
    const glm::vec3 backward = camera.transform().rotation() * glm::vec3(0, 0, -1);
    // The up vector is the world's, not the camera's, so a camera rolled about its view axis does
    // not roll the root.
    root.SetRotation(glm::quatLookAtLH(glm::normalize(backward), glm::vec3(0, 1, 0)));
}

void PerspectiveCameraUIRoot::UpdateRootScale(engine::Transform& root, const engine::Camera& camera,
                                              float scaleFactor) {
    const float scale = GetRootScale(root, camera) * scaleFactor;
    root.SetLocalScale({scale, scale, scale});
}

// With a field of view of 90 and a distance of 10, the angle is 90 × 0.5 × 0.017453292 ≈ 0.785,
// its tangent is 1 and the result is 10. An orthographic camera ignores the distance.
float PerspectiveCameraUIRoot::GetRootScale(const engine::Transform& root, const engine::Camera& camera) {
    if (camera.orthographic) return camera.orthographicSize;
    const float distance = glm::distance(camera.transform().position(), root.position());
    return distance * std::tan(camera.fieldOfView * 0.5f * 0.017453292f);
}

void PerspectiveCameraUIRoot::Describe(engine::TypeBuilder<PerspectiveCameraUIRoot>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_camera", &PerspectiveCameraUIRoot::_camera)
        .Field("_updateScale", &PerspectiveCameraUIRoot::_updateScale)
        .Field("_scaleFactor", &PerspectiveCameraUIRoot::_scaleFactor)
        .Field("_updateRotation", &PerspectiveCameraUIRoot::_updateRotation)
        .Method("UpdateRoot", &PerspectiveCameraUIRoot::UpdateRoot);
}

}  // namespace mv8k::forms
