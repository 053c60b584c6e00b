/*
 * Wraps an OpenGL framebuffer with a colour texture and a depth and stencil buffer. The
 * constructor only records the size; the first Bind makes the storage, so an object can exist
 * before there is a drawing context. ReadPixels copies the colour back to the CPU, and a separate
 * process-wide handle remembers the active texture without binding it.
 */
#include "engine/render/render_texture.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/internal/gl.h"

namespace mv8k::engine {

// Sizes below 1 are raised to 1, so 0 by -5 becomes 1 by 1.
RenderTexture::RenderTexture(int width, int height) : _width(std::max(1, width)), _height(std::max(1, height)) {}

RenderTexture::~RenderTexture() {
    // Without a context no GL call may be made, so the names are just dropped.
    if (!internal::HasContext()) return;
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
    if (_color) glDeleteTextures(1, &_color);
    if (_depth) glDeleteRenderbuffers(1, &_depth);
}

void RenderTexture::Bind() {
    if (!_framebuffer) {
        glGenTextures(1, &_color);
        glBindTexture(GL_TEXTURE_2D, _color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter needs mipmaps, and this texture has only level 0; without
        // this line it would be incomplete for sampling.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glGenRenderbuffers(1, &_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _width, _height);
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Error("A render texture of {0}x{1} could not be made", _width, _height);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

Texture& RenderTexture::ReadPixels(Texture& texture) const {
    texture.Resize(_width, _height, TextureFormat::Rgba8);
    // If Bind has never run there is nothing to copy, and the texture is only resized and applied.
    if (_framebuffer && internal::HasContext()) {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, texture.pixels().data());
        // Leaves the window's framebuffer bound, so Bind must be called again before drawing more
        // into this target.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    texture.Apply();
    return texture;
}

namespace {
Handle<RenderTexture>& Active() {
    static Handle<RenderTexture> active;
    return active;
}
}  // namespace

RenderTexture* RenderTexture::active() {
    return Active().TryGet();
}

void RenderTexture::SetActive(RenderTexture* texture) {
    Active() = Handle<RenderTexture>(texture);
}

}  // namespace mv8k::engine
