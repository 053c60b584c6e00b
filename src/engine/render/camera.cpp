/*
 * Finds the active cameras and converts points and rays between world, viewport and screen space.
 * The conversions build on one another: screen goes to viewport through pixelRect, and viewport
 * goes to world through the inverse of the view-projection matrix. Matrices and sizes are computed
 * afresh on each call, so changes to the public fields take effect at once. The list of cameras
 * belongs to RenderPipeline, which each camera joins when attached and leaves when destroyed.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_texture.h"
#include "engine/render/window.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine {

namespace {
glm::ivec2& ScreenSize() {
    // Created on first use, so it can be set or read at any point of start-up. The reference lets
    // SetScreenSize write to it.
    static glm::ivec2 size{1280, 720};
    return size;
}
}  // namespace

void Camera::SetScreenSize(glm::ivec2 size) {
    ScreenSize() = size;
}

glm::ivec2 Camera::screenSize() {
    // A current window wins over any size given to SetScreenSize.
    if (Window* window = Window::current()) return window->drawableSize();
    return ScreenSize();
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : RenderPipeline::Instance().cameras())
        if (camera->isActiveAndEnabled()) cameras.push_back(camera);
    // Cameras of equal depth keep the pipeline's order, which main() relies on to agree with this
    // list.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

// The first of allCameras() that is tagged, found without building that list: it is asked for every frame.
Camera* Camera::main() {
    // The strict comparison keeps the earlier camera when depths tie, just as the stable sort
    // does. The result is null if no active camera has the tag.
    Camera* found = nullptr;
    for (Camera* camera : RenderPipeline::Instance().cameras())
        if (camera->isActiveAndEnabled() && camera->sceneObject().CompareTag("MainCamera") &&
            (!found || camera->depth < found->depth))
            found = camera;
    return found;
}

glm::vec2 Camera::targetSize() const {
    if (const RenderTexture* texture = targetTexture.TryGet())
        return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return glm::vec2(screenSize());
}

Rect Camera::pixelRect() const {
    const glm::vec2 size = targetSize();
    return {rect.x * size.x, rect.y * size.y, rect.width * size.x, rect.height * size.y};
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    // A view with no height gets 1 instead of a division by zero. Half the width of a 1280x720
    // target gives 640 / 720, about 0.89.
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        // The size fixes the height and the width follows: size 5 at 16:9 spans about 8.9 units to
        // each side.
        const float halfWidth = orthographicSize * aspect();
        return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::mat4 Camera::worldToCameraMatrix() const {
    // Our cameras look along +z; the projection expects -z, so mirror z after the inverse placement.
    const glm::mat4 world =
        glm::translate(glm::mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
    // Only position and rotation went into `world`, so the object's scale does not distort the
    // view. A point 10 units ahead ends up at z = -10.
    return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(world);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const glm::vec4 clip = viewProjectionMatrix() * glm::vec4(world, 1);
    const glm::vec3 view = glm::vec3(worldToCameraMatrix() * glm::vec4(world, 1));
    // In perspective, w is 0 on the plane through the camera, where no projection exists, so the
    // middle of the view is returned. Points behind the camera come back with a negative z and
    // mirrored x and y; test z before using them.
    if (clip.w == 0) return {0.5f, 0.5f, -view.z};
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, -view.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
    const Rect pixels = pixelRect();
    // A view rectangle with no width or height yields 0 on that axis.
    auto divide = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {divide(screen.x - pixels.x, pixels.width), divide(screen.y - pixels.y, pixels.height), screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    // z is the distance in front of the camera's plane.
    const Ray ray = ViewportPointToRay({viewport.x, viewport.y});
    const glm::vec3 forward = transform().forward();
    // Orthographic rays start on the near plane, so that distance is taken off the depth.
    if (orthographic) return ray.origin + forward * (viewport.z - nearClipPlane);
    // Depth is measured along the view, not along the slanted ray. If the ray's direction has 0.5
    // along forward, a depth of 10 needs 20 units of ray.
    const float along = glm::dot(ray.direction, forward);
    return transform().position() + ray.direction * (along == 0 ? 0.0f : viewport.z / along);
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
    const glm::mat4 inverse = glm::inverse(viewProjectionMatrix());
    const glm::vec2 ndc = viewport * 2.0f - 1.0f;
    // The same viewport point is taken back to world space at both depth ends of clip space. Each
    // result must be divided by its w before the two can be subtracted.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1, 1);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1, 1);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    // Rays start on the near plane.
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    const glm::vec3 viewport = ScreenToViewportPoint({screen, 0});
    return ViewportPointToRay({viewport.x, viewport.y});
}

void Camera::OnAttached() {
    RenderPipeline::Instance().Add(*this);
}

void Camera::OnDestroyObject() {
    // allCameras() and main() walk the pipeline's list, so the camera must leave it before it is
    // gone.
    RenderPipeline::Instance().Remove(*this);
    SceneBehaviour::OnDestroyObject();
}

void Camera::Render() {
    RenderPipeline::Instance().RenderCamera(*this);
}

void Camera::Describe(TypeBuilder<Camera>& type) {
    // Fields are bound directly, with no setter to check or clamp what content writes.
    type.Base<SceneBehaviour>()
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("rect", &Camera::rect)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("targetTexture", &Camera::targetTexture)
        .Method("Render", &Camera::Render);
}

}  // namespace mv8k::engine
