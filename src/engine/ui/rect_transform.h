#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/scene/transform.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;

// Components that want to hear when their rect transform's rectangle changes size or place.
class IRectTransformListener {
public:
    virtual ~IRectTransformListener() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
};

// The transform of an interface object: a rectangle placed in its parent's rectangle by anchors (fractions of
// the parent's rectangle, y up), a pivot (a fraction of its own rectangle), the pivot's offset from the anchors'
// reference point (anchoredPosition) and the size beyond the anchors' span (sizeDelta). All in the parent's
// local units. The transform's local position stays the truth: anchoredPosition is read from it.
class RectTransform : public Transform {
public:
    enum class Edge : uint8_t { Left, Right, Top, Bottom };
    enum class Axis : uint8_t { Horizontal, Vertical };

    glm::vec2 anchorMin() const { return _anchorMin; }
    glm::vec2 anchorMax() const { return _anchorMax; }
    glm::vec2 pivot() const { return _pivot; }
    glm::vec2 sizeDelta() const { return _sizeDelta; }
    glm::vec2 anchoredPosition() const;
    glm::vec3 anchoredPosition3D() const;
    // The lower left and upper right corners relative to the anchors' corners.
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;

    void SetAnchorMin(glm::vec2 value);
    void SetAnchorMax(glm::vec2 value);
    // Both corners in one change, so that a rect moved by its anchors never passes through another size.
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    // Keeps the anchored position: the rectangle moves about its pivot.
    void SetPivot(glm::vec2 value);
    void SetSizeDelta(glm::vec2 value);
    void SetAnchoredPosition(glm::vec2 value);
    void SetAnchoredPosition3D(glm::vec3 value);
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);

    // The rectangle in local units, its origin at the pivot.
    Rect rect() const;
    // Lower left, upper left, upper right, lower right.
    std::array<glm::vec3, 4> GetLocalCorners() const;
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // Sets the size along an axis, keeping the anchors (sizeDelta takes the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, `inset` from it, with `size` across.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // The rectangle of the parent rect transform, or an empty one at a parent that has none.
    Rect parentRect() const;

    static void Describe(TypeBuilder<RectTransform>& type);

protected:
    void OnTransformParentChanged() override;

private:
    // The reference point of the anchors in the parent's local space, for a given parent rectangle.
    glm::vec2 AnchorReference(const Rect& parent) const;
    // Keeps the anchored position while a setter changes the layout of this rect.
    template <class F>
    void Change(F&& change);
    // The rectangle this would have in a parent rectangle.
    Rect RectIn(const Rect& parent) const;
    // After this rect changed: listeners on this object hear of it and children follow.
    void RectChanged(const Rect& before);
    // Children placed in `before` keep their anchored positions in `now`.
    void ChildrenFollow(const Rect& before, const Rect& now);
    void ParentRectChanged(const Rect& oldParent, const Rect& newParent);
    void Notify();
    void OnAttached() override;

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _sizeDelta{100};
    Handle<Transform> _lastParent;  // whose layout hears when this leaves it
    // The rectangle as of a version of the transform: every change of this rect or of an ancestor's touches it.
    mutable Rect _rect;
    mutable uint64_t _rectVersion = UINT64_MAX;
};

}  // namespace mv8k::engine
