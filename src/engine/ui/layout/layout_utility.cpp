/*
 * Asks the layout elements on an object for one size and settles on a single answer. The per-axis
 * functions pass a getter to GetLayoutProperty, which does the selection, with 0 as the answer
 * when no element has an opinion.
 */
#include "engine/ui/layout/layout_utility.h"

#include <algorithm>
#include <limits>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace mv8k::engine::LayoutUtility {

float GetLayoutProperty(const RectTransform& rect, float (*property)(const ILayoutElement&), float defaultValue) {
    float value = defaultValue;
    // Starts at the lowest int, so elements with negative priorities can win as well.
    int priority = std::numeric_limits<int>::min();
    for (Component* component : rect.sceneObject().components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component);
        if (!element || component->isDestroying() || !component->isActiveAndEnabled()) continue;
        const float candidate = property(*element);
        if (!(candidate >= 0)) continue;  // no opinion, also NaN
        const int p = element->layoutPriority();
        // A higher priority replaces the value even with a smaller one: 50 at priority 0 gives way
        // to 30 at priority 1, and a further 40 at priority 1 then raises it to 40.
        if (p > priority) {
            priority = p;
            value = candidate;
        } else if (p == priority && candidate > value) {
            value = candidate;
        }
    }
    return value;
}

float GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = axis == 0 ? GetLayoutProperty(
                                            rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                                      : GetLayoutProperty(
                                            rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
    // Minimum and preferred may come from different elements, so the preferred one can be smaller:
    // 80 and 50 give 80. Groups rely on this order when they interpolate between the two.
    return std::max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

}  // namespace mv8k::engine::LayoutUtility
