/*
 * Resolves the settings of nested groups on demand: the static queries walk from a node towards
 * the root and combine the enabled groups they meet, with nothing cached. Alpha is read anew by
 * the canvas renderer at each draw, so changing it notifies nobody, while interactability is
 * pushed to the controls below through Changed.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/selectable.h"

namespace mv8k::engine {

namespace {
template <class F>
void ForEachGroup(const Transform& node, F&& visit) {
    for (const Transform* at = &node; at; at = at->parent()) {
        std::vector<CanvasGroup*> groups;
        at->sceneObject().GetComponents(groups);
        bool stop = false;
        for (CanvasGroup* group : groups) {
            // A disabled group is skipped whole, so its ignoreParentGroups doesn't end the walk
            // either.
            if (!group->isActiveAndEnabled()) continue;
            visit(*group);
            stop = stop || group->ignoreParentGroups;
        }
        // Tested only after the inner loop, so that every enabled group on this object counts,
        // whatever their order.
        if (stop) return;
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    // NaN needs its own case, since clamp would let it through and it would spoil every product in
    // AlphaAt.
    _alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable == _interactable) return;
    _interactable = interactable;
    // A disabled group has no say in the walk; OnEnabled tells the controls later.
    if (isActiveAndEnabled()) Changed();
}

bool CanvasGroup::IsRaycastLocationValid(glm::vec2, const Camera*) {
    return blocksRaycasts;
}

float CanvasGroup::AlphaAt(const Transform& node) {
    float alpha = 1;
    // With 0.5 here and 0.5 on the parent the result is 0.25, or 0.5 if the group here ignores its
    // parents.
    ForEachGroup(node, [&](const CanvasGroup& group) { alpha *= group._alpha; });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const Transform& node) {
    bool allows = true;
    ForEachGroup(node, [&](const CanvasGroup& group) { allows = allows && group._interactable; });
    return allows;
}

void CanvasGroup::Changed() {
    // Controls below redraw their state when interactability changes.
    std::vector<Selectable*> controls;
    sceneObject().GetComponentsInChildren(controls);
    for (Selectable* control : controls) control->OnCanvasGroupChanged();
}

void CanvasGroup::OnEnabled() {
    Changed();
}

void CanvasGroup::OnDisabled() {
    Changed();
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Base<SceneBehaviour>()
        .Property("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace mv8k::engine
