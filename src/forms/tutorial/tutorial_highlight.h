#pragma once

#include <glm/vec2.hpp>

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
class RectTransform;
}

namespace mv8k::forms {

// What marks the control that a tutorial step waits for.
class TutorialHighlightBase : public engine::SceneBehaviour {
public:
    virtual void SetTarget(engine::SceneObject& target) = 0;
    virtual void ClearTarget() = 0;

    static void Describe(engine::TypeBuilder<TutorialHighlightBase>& type);
};

// Follows its target's rectangle every frame, in the space of the target's root canvas: the highlight's
// pivot sits on the same relative point of the target. Stays where it is once cleared. With a padding, a
// small target gets a smaller highlight: no more than the target's larger side and the padding on each side,
// and never more than the size it was laid out with, so that a ring round a small control in a screen's
// corner stays on the screen.
class RectTransformTutorialHighlight : public TutorialHighlightBase {
public:
    void SetTarget(engine::SceneObject& target) override;
    void ClearTarget() override;
    void Place();

    static void Describe(engine::TypeBuilder<RectTransformTutorialHighlight>& type);

protected:
    void OnUpdate() override;

private:
    engine::Handle<engine::RectTransform> _rectTransform;
    engine::Handle<engine::RectTransform> _targetCanvasTransform;
    engine::Handle<engine::RectTransform> _targetTransform;
    float _padding = 0;
    glm::vec2 _fullSize{0, 0};  // the size it was laid out with, taken at its first target
};

}  // namespace mv8k::forms
