#pragma once

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
class Camera;
}

namespace mv8k::forms {

// A UI root in the world in front of a camera: faces the camera and scales so that one unit matches the
// camera's half view height at the root's distance. Recomputed each time it is enabled.
class PerspectiveCameraUIRoot : public engine::SceneBehaviour {
public:
    void UpdateRoot();
    void OnEnabled() override { UpdateRoot(); }

    // The root's forward axis points back at the camera.
    static void UpdateRootRotation(engine::Transform& root, const engine::Camera& camera);
    static void UpdateRootScale(engine::Transform& root, const engine::Camera& camera, float scaleFactor);
    // Orthographic: the camera's size; perspective: distance × tan(fov / 2), world units.
    static float GetRootScale(const engine::Transform& root, const engine::Camera& camera);

    static void Describe(engine::TypeBuilder<PerspectiveCameraUIRoot>& type);

private:
    engine::Handle<engine::Camera> _camera;
    bool _updateScale = false;
    float _scaleFactor = 1;
    bool _updateRotation = false;
};

}  // namespace mv8k::forms
