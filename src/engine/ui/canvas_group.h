#pragma once

#include "engine/scene/scene_behaviour.h"
#include "engine/ui/graphic.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;

// Settings for a whole subtree: its alpha multiplies every graphic's, and it can make controls inert or let
// pointer events pass through. Groups above multiply in unless one ignores its parents.
class CanvasGroup : public SceneBehaviour, public ICanvasRaycastFilter {
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool interactable() const { return _interactable; }
    // Controls below show their new state at once.
    void SetInteractable(bool interactable);
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) override;

    // The product of the alphas of the enabled groups on `node` and above.
    static float AlphaAt(const Transform& node);
    // Whether the enabled groups on `node` and above all leave controls interactable.
    static bool AllowsInteraction(const Transform& node);

    static void Describe(TypeBuilder<CanvasGroup>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Changed();
    float _alpha = 1;
    bool _interactable = true;
};

}  // namespace mv8k::engine
