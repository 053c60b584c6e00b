/*
 * Gives layout groups their common ground: the list of children that take part, the reported
 * totals, alignment arithmetic and the placing of a child. The horizontal input step must run
 * first, as it renews the child list and clears the tracker that the placing calls fill again.
 * Changes to the group or its direct children do not move anything themselves; they mark the
 * rectangle for rebuild.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace mv8k::engine {

// Keeps one entry per rectangle and merges the properties, so the horizontal and vertical placing
// of a child add up instead of replacing each other.
void DrivenRectTransformTracker::Add(const Component& driver, RectTransform& rect,
                                     DrivenTransformProperties properties) {
    (void)driver;
    for (auto& [driven, what] : _driven)
        if (driven == &rect) {
            what = what | properties;
            return;
        }
    _driven.emplace_back(&rect, properties);
}

DrivenTransformProperties DrivenRectTransformTracker::DrivenOf(const RectTransform& rect) const {
    for (const auto& [driven, what] : _driven)
        if (driven == &rect) return what;
    return DrivenTransformProperties::None;
}

namespace {
// One ignorer that is active, enabled and says yes is enough; a disabled one has no say.
bool IgnoresLayout(const SceneObject& object) {
    for (Component* component : object.components())
        if (const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(component);
            ignorer && component->isActiveAndEnabled() && ignorer->ignoreLayout())
            return true;
    return false;
}
}  // namespace

// The reference cast throws std::bad_cast when the object has no RectTransform, so callers that
// may meet a plain Transform use the pointer cast instead.
RectTransform& LayoutGroup::rectTransform() const {
    return dynamic_cast<RectTransform&>(transform());
}

// Keeps the order of the hierarchy, which is the order derived groups see. Inactive children,
// ignored ones and those without a RectTransform are left out.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    _rectChildren.clear();
    for (Transform* child : transform().children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (!rect || !rect->sceneObject().activeInHierarchy() || IgnoresLayout(rect->sceneObject())) continue;
        _rectChildren.push_back(rect);
    }
    _tracker.Clear();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(_childAlignment);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

// With width 500, padding 10 on both sides and content 320, 160 is free; centred, the content
// starts at 10 + 80 = 90. If the content is too large the free space is negative, and any
// alignment but the first moves the start back past the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? _padding.horizontal() : _padding.vertical());
    const float available = rectTransform().rect().size()[axis];
    return static_cast<float>(axis == 0 ? _padding.left : _padding.top) +
           (available - required) * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos) {
    SetChildAlongAxisWithScale(rect, axis, pos, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size) {
    SetChildAlongAxisWithScale(rect, axis, pos, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float scaleFactor) {
    SetChildAlongAxisWithScale(rect, axis, pos, rect.sizeDelta()[axis], scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float size, float scaleFactor) {
    _tracker.Add(
        *this, rect,
        DrivenTransformProperties::Anchors |
            (axis == 0 ? DrivenTransformProperties::AnchoredPositionX : DrivenTransformProperties::AnchoredPositionY) |
            (axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY));
    // With both anchors on the parent's top left corner, sizeDelta is the size itself and the
    // anchored position is the pivot's offset from that corner.
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    glm::vec2 sizeDelta = rect.sizeDelta();
    sizeDelta[axis] = size;
    rect.SetSizeDelta(sizeDelta);
    glm::vec2 position = rect.anchoredPosition();
    // Positions count down from the top while y grows upwards, hence the minus signs and the
    // distance from the pivot to the top edge. For pos 20, size 100 and scale 1, pivot 0.5 gives x
    // 70, and pivot 0.25 gives y -20 - 75 = -95.
    position[axis] = axis == 0 ? pos + size * rect.pivot()[axis] * scaleFactor
                               : -pos - size * (1 - rect.pivot()[axis]) * scaleFactor;
    rect.SetAnchoredPosition(position);
}

void LayoutGroup::SetDirty() {
    if (!isActiveAndEnabled()) return;
    if (auto* rect = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    // Only a root group follows its own size; inner groups are sized by the layout that runs them.
    const auto* parent = dynamic_cast<const RectTransform*>(transform().parent());
    if (!parent || !parent->sceneObject().GetComponent<ILayoutGroup>()) SetDirty();
}

void LayoutGroup::OnEnabled() {
    LayoutRebuilder::Listen();
    SetDirty();
}

void LayoutGroup::OnDisabled() {
    _tracker.Clear();
    if (auto* rect = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// Compares the children with the last snapshot, so adding, removing, reordering or switching one
// on or off asks for one rebuild. It uses activeSelf, so hiding an ancestor does not count as a
// change.
void LayoutGroup::OnLateUpdate() {
    const auto children = transform().children();
    bool same = children.size() == _seenChildren.size();
    for (std::size_t i = 0; same && i < children.size(); ++i)
        same =
            _seenChildren[i].first == children[i] && _seenChildren[i].second == children[i]->sceneObject().activeSelf();
    if (same) return;
    _seenChildren.clear();
    for (Transform* child : children) _seenChildren.emplace_back(child, child->sceneObject().activeSelf());
    SetDirty();
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Base<SceneBehaviour>()
        .Property(
            "paddingLeft", [](const LayoutGroup& g) { return g.padding().left; },
            [](LayoutGroup& g, int v) {
                // Each side is its own property, so a setter passes the other three through
                // unchanged, in the order left, right, top, bottom.
                g.SetPadding({v, g.padding().right, g.padding().top, g.padding().bottom});
            })
        .Property(
            "paddingRight", [](const LayoutGroup& g) { return g.padding().right; },
            [](LayoutGroup& g, int v) {
                g.SetPadding({g.padding().left, v, g.padding().top, g.padding().bottom});
            })
        .Property(
            "paddingTop", [](const LayoutGroup& g) { return g.padding().top; },
            [](LayoutGroup& g, int v) {
                g.SetPadding({g.padding().left, g.padding().right, v, g.padding().bottom});
            })
        .Property(
            "paddingBottom", [](const LayoutGroup& g) { return g.padding().bottom; },
            [](LayoutGroup& g, int v) {
                g.SetPadding({g.padding().left, g.padding().right, g.padding().top, v});
            })
        .Property("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::SetChildAlignment);
}

}  // namespace mv8k::engine
