#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace mv8k::engine {
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace mv8k::engine

// Geometry of scroll views: where to put the normalized position to show a rectangle at a point of the
// viewport, and the frame-rate independent spring step. Content offsets are in content units from the
// content's lower left corner.
namespace mv8k::uikit::ScrollUtils {

engine::RectTransform& GetScrollViewport(const engine::ScrollRect& scroll);
bool CanUseScrollChild(const engine::Transform& transform);
// The usable content child nearest to the viewport's centre; nullptr when there is none.
engine::RectTransform* GetClosestContentItem(const engine::ScrollRect& scroll);
glm::vec3 GetWidgetWorldPoint(const engine::RectTransform& transform, glm::vec2 pivot);
glm::vec3 GetWorldPointInWidget(const engine::RectTransform& transform, glm::vec3 worldPoint);
glm::vec2 CalculateScrollFocusDifference(const engine::ScrollRect& scroll, const engine::RectTransform& target,
                                         glm::vec2 targetPivot = {0.5f, 0.5f}, glm::vec2 scrollPivot = {0.5f, 0.5f});
// A content offset as a normalized position; an axis the content can't move along gives 0.
glm::vec2 ToNormalizedPosition(const engine::ScrollRect& scroll, glm::vec2 offset);
glm::vec2 ClampPosition(const engine::ScrollRect& scroll, glm::vec2 position);
glm::vec2 CalculateContentOffset(const engine::ScrollRect& scroll, const engine::RectTransform& target,
                                 glm::vec2 targetPivot);
glm::vec2 CalculateNormalizedPosition(const engine::ScrollRect& scroll, glm::vec2 contentOffset, glm::vec2 scrollPivot);
glm::vec2 CalculateNormalizedPosition(const engine::ScrollRect& scroll, const engine::RectTransform& target,
                                      glm::vec2 targetPivot, glm::vec2 scrollPivot);
// The share of the way that a spring of `strength` covers in `deltaTime` seconds, stepped by milliseconds.
float SpringLerp(float strength, float deltaTime);
glm::vec2 LerpFocusDifference(glm::vec2 difference, float speed, float deltaTime);
// Whether a normalized move is more than 10 content units along a scrolling axis.
bool NeedMoreMove(const engine::ScrollRect& scroll, glm::vec2 normalizedDelta);
bool IsNear(const engine::ScrollRect& scroll, glm::vec2 a, glm::vec2 b);

}  // namespace mv8k::uikit::ScrollUtils
