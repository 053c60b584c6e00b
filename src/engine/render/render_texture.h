#pragma once

#include <cstdint>

#include "engine/core/engine_object.h"
#include "engine/core/handle.h"
#include "engine/render/texture.h"

namespace mv8k::engine {

// A target that cameras draw into instead of the screen, with alpha, and its pixels read back.
class RenderTexture : public EngineObject {
public:
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    int width() const { return _width; }
    int height() const { return _height; }

    // Copies what was drawn into `texture` (resized to fit) and returns it.
    Texture& ReadPixels(Texture& texture) const;

    // The texture whose pixels are read back (null: the screen), as one-shot renders leave it.
    static RenderTexture* active();
    static void SetActive(RenderTexture* texture);

    // Makes it the target of drawing; its storage is made on first use.
    void Bind();

private:
    int _width, _height;
    uint32_t _framebuffer = 0, _color = 0, _depth = 0;
};

}  // namespace mv8k::engine
