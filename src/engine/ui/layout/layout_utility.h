#pragma once

namespace mv8k::engine {

class RectTransform;
class ILayoutElement;

// The sizes an object's layout elements give along an axis (0 horizontal, 1 vertical): of the enabled
// elements with an opinion (not negative), the highest priority wins, and within it the largest value.
namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, int axis);
// At least the minimum.
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
float GetLayoutProperty(const RectTransform& rect, float (*property)(const ILayoutElement&), float defaultValue);
}  // namespace LayoutUtility

}  // namespace mv8k::engine
