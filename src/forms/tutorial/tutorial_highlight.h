#pragma once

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
// pivot sits on the same relative point of the target. Stays where it is once cleared.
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
};

}  // namespace mv8k::forms
