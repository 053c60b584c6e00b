/*
 * Visibility lives in the canvas group's alpha and has no field of its own, so other code that
 * fades the group also changes what is reported here. Hiding leaves the object itself active.
 */
#include "uikit/widgets/canvas_visibility.h"

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"

namespace mv8k::uikit {

engine::CanvasGroup& CanvasVisibility::Group() {
    // Even a plain visibility query can add the component, which is why the query is not const.
    if (!_canvasGroup) {
        auto* group = sceneObject().GetComponent<engine::CanvasGroup>();
        _canvasGroup = group ? group : &sceneObject().AddComponent<engine::CanvasGroup>();
    }
    return *_canvasGroup;
}

bool CanvasVisibility::isVisible() {
    // A group faded to 0.5 still counts as visible.
    return Group().alpha() > 0;
}

void CanvasVisibility::SetIsVisible(bool visible) {
    SetCanvasVisible(Group(), visible);
}

void CanvasVisibility::SetCanvasVisible(engine::CanvasGroup& group, bool visible) {
    const float alpha = visible ? 1.0f : 0.0f;
    if (group.alpha() != alpha) group.SetAlpha(alpha);
    if (group.interactable() != visible) group.SetInteractable(visible);
}

void CanvasVisibility::Describe(engine::TypeBuilder<CanvasVisibility>& type) {
    type.Base<engine::SceneBehaviour>().Property("isVisible", &CanvasVisibility::isVisible,
                                                 &CanvasVisibility::SetIsVisible);
}

void NonDrawableRaycastBlocker::Describe(engine::TypeBuilder<NonDrawableRaycastBlocker>& type) {
    type.Base<engine::Graphic>();
}

}  // namespace mv8k::uikit
