/*
 * Finds the root of a layout that needs an update, queues it, and runs the passes over its tree.
 * Calculate climbs from the children to their parents to gather sizes, and Control goes down from
 * the parents to hand out space. Marking only registers a controller with the canvas update
 * registry; Rebuild does the work at once.
 */
#include "engine/ui/layout/layout_rebuilder.h"

#include <functional>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace mv8k::engine::LayoutRebuilder {

namespace {
// Through each class's remembered cast: a text that changes marks its layout in every frame.
template <class T>
T* FirstEnabled(const RectTransform& rect) {
    for (Component* component : rect.sceneObject().components())
        if (auto* found = component->As<T>(); found && !component->isDestroying() && component->isActiveAndEnabled())
            return found;
    return nullptr;
}

template <class T>
void EnabledOf(const RectTransform& rect, std::vector<T*>& result) {
    for (Component* component : rect.sceneObject().components())
        if (auto* found = component->As<T>(); found && !component->isDestroying() && component->isActiveAndEnabled())
            result.push_back(found);
}

bool Usable(const RectTransform& rect) {
    return !rect.isDestroying() && rect.sceneObject().activeInHierarchy();
}

// Inputs children first; only a group's children take part.
void Calculate(RectTransform& rect, const std::function<void(ILayoutElement&)>& action) {
    if (!Usable(rect)) return;
    std::vector<ILayoutElement*> elements;
    EnabledOf(rect, elements);
    // The children go first because a group computes its sizes from theirs. Without a group they
    // have no influence on this object, so the descent ends.
    if (rect.sceneObject().GetComponent<ILayoutGroup>())
        for (Transform* child : rect.children())
            if (auto* childRect = dynamic_cast<RectTransform*>(child)) Calculate(*childRect, action);
    for (ILayoutElement* element : elements) action(*element);
}

// Controllers parents first, self controllers before groups on one object.
void Control(RectTransform& rect, const std::function<void(ILayoutController&)>& action) {
    if (!Usable(rect)) return;
    std::vector<ILayoutController*> controllers;
    EnabledOf(rect, controllers);
    // An object without an enabled controller ends the descent; a layout further below has its own
    // root.
    if (controllers.empty()) return;
    // A self controller may change the size of its own rectangle, which a group on the same object
    // then divides among its children.
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) action(*c);
    for (ILayoutController* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) action(*c);
    // Walks a copy, so that an action changing the child list doesn't invalidate the iteration.
    const std::vector<Transform*> children(rect.children().begin(), rect.children().end());
    for (Transform* child : children)
        if (auto* childRect = dynamic_cast<RectTransform*>(child)) Control(*childRect, action);
}

struct Listening {
    Subscription subscription;
};
Listening& LayoutListening() {
    static Listening state;
    return state;
}
}  // namespace

// Widths are final before heights are asked for, so an element whose height depends on its width,
// such as wrapped text, can use the new width.
void Rebuild(RectTransform& root) {
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void ForceRebuildLayoutImmediate(RectTransform& root) {
    Rebuild(root);
}

void MarkLayoutForRebuild(RectTransform& rect) {
    if (!Usable(rect)) return;
    RectTransform* root = &rect;
    // Climbs while the parent holds an enabled group. For a text in a row, in a column, in a plain
    // panel, the column becomes the root, as the panel has no group.
    while (auto* parent = root->parent() ? root->parent()->As<RectTransform>() : nullptr) {
        if (!Usable(*parent) || !FirstEnabled<ILayoutGroup>(*parent)) break;
        root = parent;
    }
    // The cast of a null result stays null, so a root without an enabled controller queues
    // nothing.
    auto* controller = dynamic_cast<Component*>(FirstEnabled<ILayoutController>(*root));
    if (controller) CanvasUpdateRegistry::Instance().RegisterLayoutRebuild(*controller);
}

void Listen() {
    Listening& state = LayoutListening();
    // Repeated calls keep the one live subscription; a second would mark each rect twice.
    if (state.subscription.isActive()) return;
    state.subscription = CanvasUpdateRegistry::Instance().layoutDirtied.Subscribe(
        [](RectTransform& rect) { MarkLayoutForRebuild(rect); });
}

}  // namespace mv8k::engine::LayoutRebuilder
