/*
 * Fits root canvases to the screen or to a camera's view, and answers which canvas, camera and
 * sorting order apply to a nested one. UpdateScreenRect sizes the rect in canvas units, pixels
 * divided by the scale factor, and scales the transform back up to cover the pixels. CanvasScaler
 * derives that factor from the pixel size at enabling and on each update, and hands it to
 * SetScaleFactor, which refits the canvas and marks its graphics only when the factor changes.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/window.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace mv8k::engine {

void Canvas::SetScaleFactor(float factor) {
    // Written as a negation so that NaN is refused along with zero and negatives. An unchanged
    // factor stops here, which keeps the scaler's repeated calls cheap.
    if (!(factor > 0) || factor == _scaleFactor) return;
    _scaleFactor = factor;
    UpdateScreenRect();
    // Graphics that depend on the pixel density (text, pixel snapping) rebuild.
    std::vector<Graphic*> graphics;
    sceneObject().GetComponentsInChildren(graphics);
    for (Graphic* graphic : graphics) graphic->SetVerticesDirty();
}

// Looks for a canvas on active ancestors, enabled or not; rootCanvas passes over disabled ones.
bool Canvas::isRootCanvas() const {
    const Transform* parent = transform().parent();
    if (!parent) return true;
    const Canvas* above = parent->sceneObject().GetComponentInParent<Canvas>();
    return above == nullptr;
}

// Walks to the top without stopping, so the highest enabled canvas wins; with none above, it is
// this one.
Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (const Transform* node = transform().parent(); node; node = node->parent())
        for (Component* component : node->sceneObject().components())
            if (auto* canvas = component->As<Canvas>(); canvas && canvas->isActiveAndEnabled()) root = canvas;
    return *root;
}

// An overlay has no camera. Without a worldCamera, a world-space canvas falls back to the main
// camera, while a camera-space one gets nullptr.
Camera* Canvas::eventCamera() const {
    const Canvas& root = rootCanvas();
    if (root.renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* camera = root.worldCamera.TryGet()) return camera;
    return root.renderMode == RenderMode::WorldSpace ? Camera::main() : nullptr;
}

// The nearest canvas, from this object upwards, that overrides sorting or is a root decides. A
// nested canvas with order 5 under a root with order 0 sorts at 0, or at 5 once overrideSorting is
// set.
int Canvas::effectiveSortingOrder() const {
    for (const Transform* node = &transform(); node; node = node->parent())
        if (const Canvas* canvas = node->sceneObject().GetComponent<Canvas>();
            canvas && (canvas->overrideSorting || canvas->isRootCanvas()))
            return canvas->sortingOrder;
    return sortingOrder;
}

RectTransform& Canvas::rectTransform() const {
    auto* rect = transform().As<RectTransform>();
    Check(rect != nullptr, "The canvas {} stands on an object without a rect transform", sceneObject().name());
    return *rect;
}

glm::vec2 Canvas::ScreenSize() {
    if (Window* window = Window::current()) return glm::vec2(window->drawableSize());
    return glm::vec2(Camera::screenSize());
}

// In real pixels, before any scale factor. Only a camera-space root with a camera uses that
// camera's rect; the other cases give the whole screen.
Rect Canvas::pixelRect() const {
    const Canvas& root = rootCanvas();
    if (root.renderMode == RenderMode::ScreenSpaceCamera)
        if (const Camera* camera = root.worldCamera.TryGet()) return camera->pixelRect();
    const glm::vec2 size = ScreenSize();
    return {0, 0, size.x, size.y};
}

void Canvas::UpdateScreenRect() {
    // Nested and world-space canvases keep the pose and size they were given.
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    const Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.TryGet() : nullptr;
    const Rect pixels = pixelRect();
    RectTransform& rect = rectTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0.5f, 0.5f});
    // 1920 x 1080 pixels at factor 2 make 960 x 540 units, which the scale set below brings back
    // to full size.
    rect.SetSizeDelta(pixels.size() / _scaleFactor);
    // Only real changes: each one touches the whole tree's transforms.
    auto place = [&rect](glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
        if (rect.localRotation() != rotation) rect.SetLocalRotation(rotation);
        if (rect.localScale() != scale) rect.SetLocalScale(scale);
        if (rect.localPosition() != position) rect.SetLocalPosition(position);
    };
    // Also taken by a camera-space canvas without a camera. One world unit is one pixel here, so a
    // 1920 x 1080 screen puts the centre at (960, 540, 0).
    if (!camera) {
        place({pixels.center(), 0}, {1, 0, 0, 0}, glm::vec3(_scaleFactor));
        return;
    }
    // In front of the camera, filling its view at planeDistance: world units per pixel times the factor.
    const float viewHeight = camera->orthographic ? camera->orthographicSize * 2
                                                  : 2 * planeDistance * std::tan(glm::radians(camera->fieldOfView) / 2);
    // At 60 degrees and distance 100 the view is about 115.5 units high, so 1080 pixels give about
    // 0.107 units each. A rect without height gives 1 and avoids dividing by zero.
    const float unitsPerPixel = pixels.height > 0 ? viewHeight / pixels.height : 1;
    const Transform& eye = camera->transform();
    place(eye.position() + eye.forward() * planeDistance, eye.rotation(), glm::vec3(unitsPerPixel * _scaleFactor));
}

const std::vector<Canvas*>& Canvas::allCanvases() {
    return CanvasUpdateRegistry::Instance().canvases();
}

void Canvas::OnEnabled() {
    CanvasUpdateRegistry::Instance().AddCanvas(*this);
    // Fits the canvas at once, without waiting for a change of factor.
    UpdateScreenRect();
}

void Canvas::OnDisabled() {
    CanvasUpdateRegistry::Instance().RemoveCanvas(*this);
}

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    // scaleFactor goes through its setter, so a write by reflection is checked and refits the
    // canvas. isRootCanvas and pixelRect are worked out on each read and have no setter.
    type.Base<SceneBehaviour>()
        .Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("pixelPerfect", &Canvas::pixelPerfect)
        .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit)
        .Property("scaleFactor", &Canvas::scaleFactor, &Canvas::SetScaleFactor)
        .Property("isRootCanvas", &Canvas::isRootCanvas)
        .Property("pixelRect", &Canvas::pixelRect);
}

float CanvasScaler::ComputeScaleFactor(glm::vec2 size) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Sizes of zero, below zero or NaN give 1, which keeps the division and the logarithms below
    // finite.
    if (!(referenceResolution.x > 0 && referenceResolution.y > 0 && size.x > 0 && size.y > 0)) return 1;
    const glm::vec2 ratio = size / referenceResolution;
    switch (screenMatchMode) {
        // With reference 800 x 600 on 1920 x 1080 the ratios are 2.4 and 1.8. Expand takes 1.8, so
        // the canvas is about 1067 x 600 units and no side falls below the reference; Shrink takes
        // 2.4, giving 800 x 450, with no side above it.
        case ScreenMatchMode::Expand: return std::min(ratio.x, ratio.y);
        case ScreenMatchMode::Shrink: return std::max(ratio.x, ratio.y);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            // Between the two in log space, so that halving one side weighs like doubling the other.
            const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            // For the same ratios, t = 0.5 gives about 2.08, the square root of 2.4 times 1.8; t =
            // 0 follows the width alone and t = 1 the height.
            return std::exp2(std::log2(ratio.x) * (1 - t) + std::log2(ratio.y) * t);
        }
    }
}

void CanvasScaler::Apply() {
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas() || canvas->renderMode == RenderMode::WorldSpace) return;
    canvas->referencePixelsPerUnit = referencePixelsPerUnit;
    // pixelRect does not depend on the scale factor, so applying the result again does not make it
    // drift.
    canvas->SetScaleFactor(ComputeScaleFactor(canvas->pixelRect().size()));
}

void CanvasScaler::OnEnabled() {
    Apply();
}

void CanvasScaler::OnUpdate() {
    Apply();
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    // Plain fields are enough here, as Apply reads them afresh on each update.
    type.Base<SceneBehaviour>()
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

}  // namespace mv8k::engine
