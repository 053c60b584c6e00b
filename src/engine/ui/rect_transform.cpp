/*
 * Works out where an interface rectangle lies inside its parent's and keeps that layout true while
 * either one changes. Reads go up the tree: a rectangle is computed from its parent's and cached
 * against version(). Writes to anchors, pivot or size go through Change, which holds the anchored
 * position and passes the old rectangle to RectChanged. From there control goes down: listeners on
 * the object hear first, then each child rect is moved from the old parent rectangle to the new
 * one and repeats the step.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_update_registry.h"

namespace mv8k::engine {

namespace {
glm::vec2 Xy(glm::vec3 value) {
    return {value.x, value.y};
}
}  // namespace

Rect RectTransform::parentRect() const {
    if (const Transform* up = parent())
        if (const auto* parentRect = up->As<RectTransform>()) return parentRect->rect();
    return {};
}

Rect RectTransform::rect() const {
    // _rectVersion starts at UINT64_MAX so that the first call computes. Nothing here clears the
    // cache by hand; a change shows up as a new version().
    if (_rectVersion != version()) {
        _rect = RectIn(parentRect());
        _rectVersion = version();
    }
    return _rect;
}

Rect RectTransform::RectIn(const Rect& parent) const {
    // With a parent 800 wide, anchors 0 to 1 and a sizeDelta of -20, the width is 800 * 1 - 20 =
    // 780, and a pivot of 0.5 puts xMin at -390.
    const glm::vec2 size = parent.size() * (_anchorMax - _anchorMin) + _sizeDelta;
    const glm::vec2 origin = -_pivot * size;
    return {origin.x, origin.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference(const Rect& parent) const {
    return parent.position() + parent.size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

glm::vec2 RectTransform::anchoredPosition() const {
    return Xy(localPosition()) - AnchorReference(parentRect());
}

glm::vec3 RectTransform::anchoredPosition3D() const {
    return {anchoredPosition(), localPosition().z};
}

glm::vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - _sizeDelta * _pivot;
}

glm::vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + _sizeDelta * (glm::vec2(1) - _pivot);
}

template <class F>
void RectTransform::Change(F&& change) {
    // Both values depend on the fields that change() overwrites, so they are read first. The
    // position is written even if it comes out equal, as for a sizeDelta change: no other call
    // here touches the transform, whose version the cached rectangle is checked against.
    const glm::vec2 anchored = anchoredPosition();
    const Rect before = rect();
    change();
    SetLocalPosition({AnchorReference(parentRect()) + anchored, localPosition().z});
    RectChanged(before);
}

void RectTransform::SetAnchorMin(glm::vec2 value) {
    if (value != _anchorMin) Change([&] { _anchorMin = value; });
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
    if (value != _anchorMax) Change([&] { _anchorMax = value; });
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    Change([&] {
        _anchorMin = min;
        _anchorMax = max;
    });
}

void RectTransform::SetPivot(glm::vec2 value) {
    if (value != _pivot) Change([&] { _pivot = value; });
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    if (value != _sizeDelta) Change([&] { _sizeDelta = value; });
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    SetAnchoredPosition3D({value, localPosition().z});
}

void RectTransform::SetAnchoredPosition3D(glm::vec3 value) {
    const glm::vec3 local{AnchorReference(parentRect()) + Xy(value), value.z};
    // A move leaves rect() as it is, being measured from the pivot, so neither listeners nor
    // children are told from here.
    if (local != localPosition()) SetLocalPosition(local);
}

void RectTransform::SetOffsetMin(glm::vec2 value) {
    // Moves the lower left corner and leaves the upper right one. On one axis with position 0,
    // sizeDelta 100 and pivot 0.5 the offsets are -50 and 50; setting the minimum to -30 gives
    // offset 20, sizeDelta 80 and position 10, so the offsets become -30 and 50.
    const glm::vec2 offset = value - offsetMin();
    const glm::vec2 anchored = anchoredPosition() + offset * (glm::vec2(1) - _pivot);
    SetSizeDelta(_sizeDelta - offset);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    const glm::vec2 offset = value - offsetMax();
    const glm::vec2 anchored = anchoredPosition() + offset * _pivot;
    SetSizeDelta(_sizeDelta + offset);
    SetAnchoredPosition(anchored);
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {glm::vec3(r.xMin(), r.yMin(), 0), glm::vec3(r.xMin(), r.yMax(), 0), glm::vec3(r.xMax(), r.yMax(), 0),
            glm::vec3(r.xMax(), r.yMin(), 0)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    for (glm::vec3& corner : corners) corner = TransformPoint(corner);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    glm::vec2 delta = _sizeDelta;
    delta[i] = size - parentRect().size()[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    glm::vec2 anchorMin = _anchorMin, anchorMax = _anchorMax, delta = _sizeDelta;
    anchorMin[i] = anchorMax[i] = end ? 1.0f : 0.0f;
    delta[i] = size;
    SetAnchorMin(anchorMin);
    SetAnchorMax(anchorMax);
    SetSizeDelta(delta);
    // The setters above kept the old anchored position, so the other axis is carried over and this
    // one replaced. For the right edge, inset 10, size 100 and pivot 0.5 give -10 - 50 = -60.
    glm::vec2 anchored = anchoredPosition();
    anchored[i] = end ? -inset - size * (1 - _pivot[i]) : inset + size * _pivot[i];
    SetAnchoredPosition(anchored);
}

void RectTransform::Notify() {
    std::vector<IRectTransformListener*> listeners;
    sceneObject().GetComponents(listeners);
    for (IRectTransformListener* listener : listeners) listener->OnRectTransformDimensionsChange();
}

void RectTransform::RectChanged(const Rect& before) {
    const Rect now = rect();
    if (now == before) return;
    Notify();
    ChildrenFollow(before, now);
}

void RectTransform::ChildrenFollow(const Rect& before, const Rect& now) {
    if (now == before) return;
    // Copied because listeners run during the walk and may change the child list. A child that is
    // a plain Transform ends the descent, matching the empty parentRect() that rects below it get.
    const std::vector<Transform*> children(this->children().begin(), this->children().end());
    for (Transform* child : children)
        if (auto* rectChild = dynamic_cast<RectTransform*>(child)) rectChild->ParentRectChanged(before, now);
}

void RectTransform::ParentRectChanged(const Rect& oldParent, const Rect& newParent) {
    // parentRect() already gives the new rectangle here, so the old position and size are computed
    // from the argument instead of anchoredPosition() and rect().
    const glm::vec2 anchored = Xy(localPosition()) - AnchorReference(oldParent);
    const Rect before = RectIn(oldParent);
    SetLocalPosition({AnchorReference(newParent) + anchored, localPosition().z});
    RectChanged(before);
}

void RectTransform::OnAttached() {
    _lastParent = parent();
    // A new rect starts at its anchors (anchoredPosition 0), also where the parent's pivot is off centre.
    SetLocalPosition({AnchorReference(parentRect()), localPosition().z});
}

void RectTransform::OnTransformParentChanged() {
    // Layouts of the old and the new parent count their children again.
    auto& registry = CanvasUpdateRegistry::Instance();
    const bool oldParentKnown = !_lastParent.isDestroyed();
    // An old parent that is no rect transform counts as an empty rectangle, as in parentRect(). If
    // the old parent was destroyed, its rectangle can't be read, and the children keep their local
    // positions.
    Rect before = RectIn({});
    if (auto* old = dynamic_cast<RectTransform*>(_lastParent.TryGet())) {
        registry.layoutDirtied(*old);
        before = RectIn(old->rect());
    }
    _lastParent = parent();
    registry.layoutDirtied(*this);
    // Children were placed in the rectangle that the old parent gave this; they keep their anchored positions.
    if (oldParentKnown) ChildrenFollow(before, rect());
    // The old parent's rectangle is gone: everything below hears of the change.
    Notify();
    std::vector<RectTransform*> below;
    sceneObject().GetComponentsInChildren(below, true);
    for (RectTransform* node : below)
        if (node != this) node->Notify();
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Base<Transform>()
        .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("offsetMin", &RectTransform::offsetMin, &RectTransform::SetOffsetMin)
        .Property("offsetMax", &RectTransform::offsetMax, &RectTransform::SetOffsetMax)
        .Property("rect", &RectTransform::rect);
}

}  // namespace mv8k::engine
