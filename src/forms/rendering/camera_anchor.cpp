/*
 * Holds an object at a chosen point of a camera's view, and spreads an object's render layer over
 * its subtree. The anchor recomputes its place when enabled and on each update, so it follows a
 * moving camera; the layer is handed down only on enabling, so children added later keep theirs
 * until the next time.
 */
#include "forms/rendering/camera_anchor.h"

#include <cmath>
#include <limits>

#include "engine/core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/scene/scene_object_utils.h"

namespace mv8k::forms {

namespace {
// Equal within a relative tolerance of the float's precision.
bool Approximately(float a, float b) {
    const float epsilon = std::numeric_limits<float>::epsilon();
    // The second term is a floor for values near zero, where a relative tolerance would shrink to
    // nothing: around 100 the limit is about 0.0001, around 0 it is about 0.00000095.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), epsilon * 8);
}
}  // namespace

void CameraAnchor::Place() {
    const engine::Camera* camera = _camera.TryGet();
    if (!camera) return;
    const glm::vec3 position = transform().position();
    const engine::Rect view = camera->rect;
    // The object's own distance from the camera goes back into the conversion, so that the point
    // found lies at the same depth.
    const float depth = camera->WorldToViewportPoint(position).z;
    const glm::vec3 target{view.x + view.width * _anchorPivot.x, view.y + view.height * _anchorPivot.y, depth};
    const glm::vec3 world = camera->ViewportToWorldPoint(target);
    // Leaves the transform untouched while the object is already in place. Only x and y are
    // compared because z is never changed.
    if (Approximately(world.x, position.x) && Approximately(world.y, position.y)) return;
    transform().SetPosition({world.x, world.y, position.z});
}

void CameraAnchor::Describe(engine::TypeBuilder<CameraAnchor>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_camera", &CameraAnchor::_camera)
        .Field("_anchorPivot", &CameraAnchor::_anchorPivot);
}

void SetChildrenLayer::OnEnabled() {
    foundation::SceneObjectUtils::SetLayerInHierarchy(sceneObject(), sceneObject().layer());
}

void SetChildrenLayer::Describe(engine::TypeBuilder<SetChildrenLayer>& type) {
    type.Base<engine::SceneBehaviour>();
}

}  // namespace mv8k::forms
