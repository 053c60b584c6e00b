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
class RenderTexture;

enum class CameraClear : uint8_t { Sky, SolidColor, DepthOnly, Nothing };

// Looks along its transform's +z. Cameras draw in order of depth, lowest first, each over its view rectangle
// (a fraction of the target), drawing the layers of its culling mask.
class Camera : public SceneBehaviour {
public:
    float depth = 0;
    uint32_t cullingMask = ~0u;
    Rect rect{0, 0, 1, 1};
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height, world units
    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraClear clearFlags = CameraClear::Sky;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    Handle<RenderTexture> targetTexture;

    // Enabled cameras, lowest depth first; `main` is the first one tagged "MainCamera".
    static std::vector<Camera*> allCameras();
    static Camera* main();

    // The target's size in pixels: the render texture, or the window (or the size set for drawing off screen).
    glm::vec2 targetSize() const;
    Rect pixelRect() const;
    float aspect() const;

    glm::mat4 projectionMatrix() const;
    // World to the camera's view, with the view looking along -z as the drawing side expects.
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    // Screen points are pixels of the target with the origin bottom left; z is the distance along the view.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;
    Ray ViewportPointToRay(glm::vec2 viewport) const;

    // Draws this camera now, into its target (one-shot rendering for pictures).
    void Render();

    // The size drawing uses when there is no window.
    static void SetScreenSize(glm::ivec2 size);
    static glm::ivec2 screenSize();

    static void Describe(TypeBuilder<Camera>& type);

protected:
    void OnAttached() override;
    void OnDestroyObject() override;
};

}  // namespace mv8k::engine
