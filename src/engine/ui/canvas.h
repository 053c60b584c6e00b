#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;
class Camera;
class RectTransform;

enum class RenderMode : uint8_t { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of an interface tree, or a nested canvas inside one. A root canvas in screen space covers the screen:
// its rect transform is sized to the screen divided by the scale factor. Overlay canvases draw after all
// cameras, lowest sorting order first; a camera-space canvas draws through its camera, planeDistance in front.
// A nested canvas with overrideSorting draws apart from its parent, in the order of its own sortingOrder.
class Canvas : public SceneBehaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera;
    float planeDistance = 100;
    bool overrideSorting = false;
    int sortingOrder = 0;
    bool pixelPerfect = false;
    float referencePixelsPerUnit = 100;

    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);

    bool isRootCanvas() const;
    // The top-most enabled canvas above (or this one): its mode and camera rule the whole tree.
    Canvas& rootCanvas();
    const Canvas& rootCanvas() const { return const_cast<Canvas*>(this)->rootCanvas(); }
    // The render mode of the root: nested canvases follow their root.
    RenderMode effectiveRenderMode() const { return rootCanvas().renderMode; }
    // The camera that sees this canvas (nullptr for an overlay).
    Camera* eventCamera() const;
    // Sorting order as drawn: a nested canvas that doesn't override sorting takes its parent's.
    int effectiveSortingOrder() const;

    RectTransform& rectTransform() const;
    // Brings a root screen-space canvas's rect transform in line with the screen and the scale factor.
    void UpdateScreenRect();
    static glm::vec2 ScreenSize();
    // The screen pixels that the canvas covers (the camera's for a camera-space canvas), origin bottom left.
    Rect pixelRect() const;

    // Enabled canvases in creation order.
    static const std::vector<Canvas*>& allCanvases();

    static void Describe(TypeBuilder<Canvas>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    float _scaleFactor = 1;
};

// Sets the scale factor of a root canvas from the screen: a constant factor, or the screen matched against a
// reference resolution (by width, height or between them).
class CanvasScaler : public SceneBehaviour {
public:
    enum class ScaleMode : uint8_t { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode : uint8_t { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;                      // constant pixel size
    glm::vec2 referenceResolution{1920, 1080};  // points the screens are laid out for
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;  // 0 matches the width, 1 the height, logarithmically between
    float referencePixelsPerUnit = 100;

    // The factor for a screen of `size` pixels.
    float ComputeScaleFactor(glm::vec2 size) const;
    // Applies the factor to the canvas on this object.
    void Apply();

    static void Describe(TypeBuilder<CanvasScaler>& type);

protected:
    void OnEnabled() override;
    void OnUpdate() override;
};

}  // namespace mv8k::engine
