#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/geometry.h"

namespace mv8k::engine {

class Camera;
class RectTransform;

// Screen points against rect transforms. A null camera means an overlay canvas, whose world units are pixels.
namespace RectTransformUtility {

// The ray from the eye through a screen point; for an overlay, straight into the screen.
Ray ScreenPointToRay(const Camera* camera, glm::vec2 screenPoint);
// Where the ray through `screenPoint` meets the rectangle's plane, in its local units; none when it runs
// parallel to the plane.
std::optional<glm::vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                            const Camera* camera);
std::optional<glm::vec3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                            const Camera* camera);
bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera);
glm::vec2 WorldToScreenPoint(const Camera* camera, glm::vec3 world);

}  // namespace RectTransformUtility

}  // namespace mv8k::engine
