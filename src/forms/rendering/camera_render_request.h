#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/handle.h"

namespace mv8k::engine {
class Camera;
class RenderTexture;
class Texture;
}  // namespace mv8k::engine

namespace mv8k::forms {

// One render of a camera into a texture of its own; Dispose gives the texture back and clears what the
// render left set (the camera's target, the active texture). A second Dispose does nothing.
class CameraRenderRequest {
public:
    CameraRenderRequest() = default;
    CameraRenderRequest(CameraRenderRequest&& other) noexcept;
    CameraRenderRequest& operator=(CameraRenderRequest&& other) noexcept;
    ~CameraRenderRequest() { Dispose(); }

    // With prepareForRead the texture is left active, so that its pixels can be read back.
    static CameraRenderRequest Render(engine::Camera& camera, glm::ivec2 size, bool prepareForRead);

    engine::RenderTexture* renderTexture() const { return _renderTexture.TryGet(); }
    // False without a texture.
    bool Render();
    void PrepareForRead();
    void Dispose();

private:
    engine::Handle<engine::Camera> _camera;
    engine::Handle<engine::RenderTexture> _renderTexture;
};

// A picture made for a while (a read-back render); Dispose destroys it.
class TemporaryTexture2D {
public:
    TemporaryTexture2D() = default;
    TemporaryTexture2D(TemporaryTexture2D&& other) noexcept : _texture(std::move(other._texture)) {
        other._texture = {};
    }
    TemporaryTexture2D& operator=(TemporaryTexture2D&& other) noexcept;
    ~TemporaryTexture2D() { Dispose(); }

    // RGBA, 8 bits a channel, without mipmaps.
    static TemporaryTexture2D Create(glm::ivec2 size);
    engine::Texture* texture() const { return _texture.TryGet(); }
    void Dispose();

private:
    engine::Handle<engine::Texture> _texture;
};

// The render and physics layers of the game's scenes.
namespace SceneObjectLayers {
constexpr int UI = 5;
constexpr int Rider = 8;
constexpr int Bike = 9;
constexpr int Land = 10;
constexpr int Tire = 12;
constexpr int Outer = 15;
constexpr int Detector = 16;
constexpr int BikeTrigger = 17;
constexpr int Mine = 18;
constexpr int Sky = 29;
constexpr int IconRender = 30;
// The mask without the interface's layers (UI and IconRender).
constexpr uint32_t ExcludeUI(uint32_t mask) {
    return mask & ~((1u << UI) | (1u << IconRender));
}
}  // namespace SceneObjectLayers

}  // namespace mv8k::forms
