/*
 * Turns rectangles into scroll positions in stages. A target becomes an offset from the content's
 * lower left corner, the viewport pivot's share is taken off, and the rest is divided by the
 * distance the content can travel, then clamped by movement type. Focus differences take a
 * separate path that compares two points in the scroll object's own space. The functions keep no
 * state between calls, so a caller that animates must hold the current position itself.
 */
#include "uikit/scroll/scroll_utils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace mv8k::uikit::ScrollUtils {

using engine::RectTransform;
using engine::ScrollRect;

namespace {

glm::vec2 AxisMask(const ScrollRect& scroll, glm::vec2 value) {
    return {scroll.horizontal ? value.x : 0, scroll.vertical ? value.y : 0};
}

// Catches an exact zero only; a negative divisor still divides.
float SafeDivide(float value, float divisor) {
    return divisor == 0 ? 0 : value / divisor;
}

}  // namespace

// Without a viewport the scroll object's own transform stands in; the reference cast throws if
// that is not a RectTransform.
RectTransform& GetScrollViewport(const ScrollRect& scroll) {
    if (scroll.viewport) return *scroll.viewport;
    return dynamic_cast<RectTransform&>(scroll.transform());
}

// Looks at the object's own active flag, not its parents', and a single component that ignores
// layout is enough to rule the child out.
bool CanUseScrollChild(const engine::Transform& transform) {
    if (!transform.sceneObject().activeSelf()) return false;
    std::vector<engine::ILayoutIgnorer*> ignorers;
    transform.sceneObject().GetComponents(ignorers);
    return std::none_of(ignorers.begin(), ignorers.end(), [](auto* ignorer) { return ignorer->ignoreLayout(); });
}

RectTransform* GetClosestContentItem(const ScrollRect& scroll) {
    if (!scroll.content) return nullptr;
    const glm::vec3 centre = GetScrollViewport(scroll).position();
    RectTransform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (engine::Transform* child : scroll.content->children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (!rect || !CanUseScrollChild(*rect)) continue;
        const glm::vec3 d = rect->position() - centre;
        const float distance = glm::dot(d, d);
        // Squared distances order the same as real ones. On a tie the earlier child stays.
        if (!best || distance < bestDistance) {
            best = rect;
            bestDistance = distance;
        }
    }
    return best;
}

glm::vec3 GetWidgetWorldPoint(const RectTransform& transform, glm::vec2 pivot) {
    const engine::Rect rect = transform.rect();
    // The shift is in rect units from the widget's own pivot: a width of 200 with pivot 0.5, asked
    // for pivot 1, gives +100. It is added in the parent's space, so the widget's own rotation and
    // scale do not enter.
    const glm::vec2 shift = (pivot - transform.pivot()) * rect.size();
    const glm::vec3 local = transform.localPosition() + glm::vec3(shift, 0);
    return transform.parent() ? transform.parent()->TransformPoint(local) : local;
}

glm::vec3 GetWorldPointInWidget(const RectTransform& transform, glm::vec3 worldPoint) {
    return transform.InverseTransformPoint(worldPoint);
}

// Gives the move that would bring the target onto the viewport point: a target 120 to the right of
// it yields x = -120. Axes that do not scroll give 0.
glm::vec2 CalculateScrollFocusDifference(const ScrollRect& scroll, const RectTransform& target, glm::vec2 targetPivot,
                                         glm::vec2 scrollPivot) {
    const engine::Transform& view = scroll.transform();
    const glm::vec3 viewPoint = view.InverseTransformPoint(GetWidgetWorldPoint(GetScrollViewport(scroll), scrollPivot));
    const glm::vec3 targetPoint = view.InverseTransformPoint(GetWidgetWorldPoint(target, targetPivot));
    return AxisMask(scroll, glm::vec2(viewPoint - targetPoint));
}

glm::vec2 ToNormalizedPosition(const ScrollRect& scroll, glm::vec2 offset) {
    if (!scroll.content) return {0, 0};
    const glm::vec2 range =
        scroll.content->rect().size() - dynamic_cast<const RectTransform&>(scroll.transform()).rect().size();
    return AxisMask(scroll, {SafeDivide(offset.x, range.x), SafeDivide(offset.y, range.y)});
}

glm::vec2 ClampPosition(const ScrollRect& scroll, glm::vec2 position) {
    if (scroll.movementType == ScrollRect::MovementType::Unrestricted) return position;
    return glm::clamp(position, glm::vec2(0), glm::vec2(1));
}

// Needs scroll.content to be set. The target's position arrives relative to the content's pivot,
// so pivot times size is added to count from the corner. With content 1000 wide, both pivots 0.5,
// local x 100, target width 80 and targetPivot 0: 100 - 40 + 500 = 560.
glm::vec2 CalculateContentOffset(const ScrollRect& scroll, const RectTransform& target, glm::vec2 targetPivot) {
    const RectTransform& content = *scroll.content;
    const glm::vec2 local = glm::vec2(content.InverseTransformPoint(target.position()));
    return local + (targetPivot - target.pivot()) * target.rect().size() + content.pivot() * content.rect().size();
}

// With offset 560, content 1000, view 400 and scrollPivot 0.5, the range is 600 and q is 560 - 200
// = 360, giving 0.6. An axis whose content fits in the view gives 0.
glm::vec2 CalculateNormalizedPosition(const ScrollRect& scroll, glm::vec2 contentOffset, glm::vec2 scrollPivot) {
    if (!scroll.content) return {0, 0};
    const glm::vec2 view = GetScrollViewport(scroll).rect().size();
    const glm::vec2 range = scroll.content->rect().size() - view;
    const glm::vec2 q = contentOffset - scrollPivot * view;
    const glm::vec2 position{range.x > 0 && scroll.horizontal ? q.x / range.x : 0,
                             range.y > 0 && scroll.vertical ? q.y / range.y : 0};
    return ClampPosition(scroll, position);
}

// The offset is worked out first, so the content must be set here.
glm::vec2 CalculateNormalizedPosition(const ScrollRect& scroll, const RectTransform& target, glm::vec2 targetPivot,
                                      glm::vec2 scrollPivot) {
    return CalculateNormalizedPosition(scroll, CalculateContentOffset(scroll, target, targetPivot), scrollPivot);
}

// Each millisecond covers the same share of what is left, so 10 over 3 ms gives 0.01, 0.0199, then
// 0.0297. The cap of one second limits the loop to 1000 rounds, and a time under half a
// millisecond rounds to no movement.
float SpringLerp(float strength, float deltaTime) {
    deltaTime = std::min(deltaTime, 1.0f);
    const long ms = std::lround(std::max(deltaTime, 0.0f) * 1000);
    if (ms < 1) return 0;
    const float step = strength * 0.001f;
    float value = 0;
    for (long i = 0; i < ms; ++i) value += (1 - value) * std::clamp(step, 0.0f, 1.0f);
    return value;
}

glm::vec2 LerpFocusDifference(glm::vec2 difference, float speed, float deltaTime) {
    return difference * std::clamp(SpringLerp(speed, deltaTime), 0.0f, 1.0f);
}

bool NeedMoreMove(const ScrollRect& scroll, glm::vec2 normalizedDelta) {
    if (!scroll.content) return false;
    const glm::vec2 d = normalizedDelta * scroll.content->rect().size();
    return (scroll.horizontal && std::abs(d.x) > 10) || (scroll.vertical && std::abs(d.y) > 10);
}

// Without content every pair counts as near, which lets a caller waiting for arrival finish.
bool IsNear(const ScrollRect& scroll, glm::vec2 a, glm::vec2 b) {
    return !NeedMoreMove(scroll, a - b);
}

}  // namespace mv8k::uikit::ScrollUtils
