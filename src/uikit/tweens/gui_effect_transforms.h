#pragma once

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "uikit/tweens/gui_effect.h"

namespace mv8k::engine {
class Transform;
}

namespace mv8k::uikit {

// Moves its own object between two local positions.
class GUIEffectMoving : public GUIEffect {
public:
    glm::vec3 startLocalPosition{0};
    glm::vec3 endLocalPosition{0};
    static void Describe(engine::TypeBuilder<GUIEffectMoving>& type);

protected:
    void ShowTime(float t) override;
};

// Turns its own object between two sets of local Euler angles (degrees), angle by angle.
class GUIEffectRotating : public GUIEffect {
public:
    glm::vec3 startLocalAngles{0};
    glm::vec3 endLocalAngles{0};
    static void Describe(engine::TypeBuilder<GUIEffectRotating>& type);

protected:
    void ShowTime(float t) override;
};

class GUIEffectScaling : public GUIEffect {
public:
    glm::vec3 startLocalScale{0};
    glm::vec3 endLocalScale{1};
    static void Describe(engine::TypeBuilder<GUIEffectScaling>& type);

protected:
    void ShowTime(float t) override;
};

// Places its own object between two other transforms (clamped): world position, world rotation, local scale.
class GUIEffectTransformLerp : public GUIEffect {
public:
    engine::Handle<engine::Transform> from;
    engine::Handle<engine::Transform> to;
    static void Describe(engine::TypeBuilder<GUIEffectTransformLerp>& type);

protected:
    bool Initialize() override;
    void ShowTime(float t) override;
};

// Moves its own rect transform between two anchored positions.
class GUIEffectUIMoving : public GUIEffect {
public:
    glm::vec2 startAnchorPosition{0};
    glm::vec2 endAnchorPosition{0};
    static void Describe(engine::TypeBuilder<GUIEffectUIMoving>& type);

protected:
    void ShowTime(float t) override;
};

}  // namespace mv8k::uikit
