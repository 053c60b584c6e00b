#pragma once

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
class Camera;
}

namespace mv8k::forms {

// Keeps its object on a fixed point of a camera's view (0 to 1 per axis), at the object's own depth.
class CameraAnchor : public engine::SceneBehaviour {
public:
    static void Describe(engine::TypeBuilder<CameraAnchor>& type);

protected:
    void OnEnabled() override { Place(); }
    void OnUpdate() override { Place(); }

private:
    void Place();

    engine::Handle<engine::Camera> _camera;
    glm::vec2 _anchorPivot{0.5f, 0.5f};
};

// Gives the whole subtree its object's render layer when enabled.
class SetChildrenLayer : public engine::SceneBehaviour {
public:
    static void Describe(engine::TypeBuilder<SetChildrenLayer>& type);

protected:
    void OnEnabled() override;
};

}  // namespace mv8k::forms
