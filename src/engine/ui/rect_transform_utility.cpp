/*
 * Turns screen points into points on a rectangle's plane, and world points back into screen
 * points. A hit test runs down one chain: screen point to ray, ray to a world point on the plane,
 * world to local units, then a comparison with rect(); a ray parallel to the plane ends the chain
 * with no value.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace mv8k::engine::RectTransformUtility {

namespace {
constexpr float overlayEye = 100000;  // pixels in front of an overlay canvas that its rays start from
}

Ray ScreenPointToRay(const Camera* camera, glm::vec2 screenPoint) {
    if (camera) return camera->ScreenPointToRay(screenPoint);
    return {{screenPoint.x, screenPoint.y, -overlayEye}, {0, 0, 1}};
}

std::optional<glm::vec3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                            const Camera* camera) {
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    const glm::vec3 normal = rect.rotation() * glm::vec3(0, 0, -1);
    const float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) < 1e-6f) return std::nullopt;
    // Solves for the distance along the ray; the normal's sign cancels out. An overlay ray starts
    // at z -100000, so an unrotated rectangle at z 0 gives -100000 / -1 = 100000.
    const float distance = glm::dot(rect.position() - ray.origin, normal) / facing;
    return ray.GetPoint(distance);
}

std::optional<glm::vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                            const Camera* camera) {
    const auto world = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
    if (!world) return std::nullopt;
    return glm::vec2(rect.InverseTransformPoint(*world));
}

bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera) {
    const auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    if (!local) return false;
    const Rect r = rect.rect();
    // Edges count as inside, so two rectangles that share an edge both contain a point on it.
    return local->x >= r.xMin() && local->x <= r.xMax() && local->y >= r.yMin() && local->y <= r.yMax();
}

glm::vec2 WorldToScreenPoint(const Camera* camera, glm::vec3 world) {
    if (camera) return glm::vec2(camera->WorldToScreenPoint(world));
    return {world.x, world.y};
}

}  // namespace mv8k::engine::RectTransformUtility
