#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/scene_behaviour.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text_generator.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;

// Margins inside a rectangle, units.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

// The properties of a rect transform that a layout sets, so that they are not to be edited by hand.
enum class DrivenTransformProperties : uint32_t {
    None = 0,
    AnchoredPositionX = 1 << 1,
    AnchoredPositionY = 1 << 2,
    AnchorMinX = 1 << 8,
    AnchorMinY = 1 << 9,
    AnchorMaxX = 1 << 10,
    AnchorMaxY = 1 << 11,
    SizeDeltaX = 1 << 12,
    SizeDeltaY = 1 << 13,
    AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
    Anchors = AnchorMinX | AnchorMinY | AnchorMaxX | AnchorMaxY,
    SizeDelta = SizeDeltaX | SizeDeltaY,
};
constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

// Which rect transforms a layout component drives and what of them.
class DrivenRectTransformTracker {
public:
    void Add(const Component& driver, RectTransform& rect, DrivenTransformProperties properties);
    void Clear() { _driven.clear(); }
    // What this tracker drives of `rect`; None when nothing.
    DrivenTransformProperties DrivenOf(const RectTransform& rect) const;

private:
    std::vector<std::pair<const RectTransform*, DrivenTransformProperties>> _driven;
};

// The base of groups that place their children: the children taking part (active, not ignoring layout, in
// sibling order), an inner margin, the alignment of the children within, and the group's own sizes.
class LayoutGroup : public SceneBehaviour, public ILayoutElement, public ILayoutGroup, public IRectTransformListener {
public:
    const RectOffset& padding() const { return _padding; }
    void SetPadding(RectOffset value) { SetProperty(_padding, value); }
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor value) { SetProperty(_childAlignment, value); }

    // Collects the children; derived groups then compute their horizontal input.
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return _totalMin.x; }
    float preferredWidth() const override { return _totalPreferred.x; }
    float flexibleWidth() const override { return _totalFlexible.x; }
    float minHeight() const override { return _totalMin.y; }
    float preferredHeight() const override { return _totalPreferred.y; }
    float flexibleHeight() const override { return _totalFlexible.y; }
    int layoutPriority() const override { return 0; }

    const std::vector<RectTransform*>& rectChildren() const { return _rectChildren; }
    RectTransform& rectTransform() const;
    void OnRectTransformDimensionsChange() override;
    // Queues the rebuild of the layout this group belongs to.
    void SetDirty();

    static void Describe(TypeBuilder<LayoutGroup>& type);

protected:
    LayoutGroup() = default;
    void OnEnabled() override;
    void OnDisabled() override;
    // Children that come, go, move or change activity are noticed here, before the canvas update.
    void OnLateUpdate() override;

    float GetTotalMinSize(int axis) const { return _totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // The fraction of free space before the children along an axis: 0, one half or 1 by the alignment.
    float GetAlignmentOnAxis(int axis) const;
    // Where children needing `requiredSpaceWithoutPadding` start: the leading margin (left, top) plus the free
    // space times the alignment's fraction.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Anchors the child at the top left and sets its distance from the left (axis 0) or top (axis 1) edge
    // and, when given, its size.
    void SetChildAlongAxis(RectTransform& rect, int axis, float pos);
    void SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size);
    void SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float scaleFactor);
    void SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float size, float scaleFactor);
    // Assigns a setting and, when it changed, queues the rebuild.
    template <class T>
    void SetProperty(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        SetDirty();
    }

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    DrivenRectTransformTracker _tracker;

private:
    std::vector<RectTransform*> _rectChildren;
    glm::vec2 _totalMin{0}, _totalPreferred{0}, _totalFlexible{0};
    std::vector<std::pair<const Transform*, bool>> _seenChildren;
};

}  // namespace mv8k::engine
