#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/engine_object.h"
#include "engine/core/geometry.h"

namespace mv8k::engine {

namespace internal {
struct GpuTexture;
}

enum class TextureWrap : uint8_t { Repeat, Clamp };
enum class TextureFilter : uint8_t { Point, Bilinear };
// Rgba8: four bytes a pixel. GreyAlpha8: two, a grey (set from the red of a colour) and an alpha, read as that
// grey in red, green and blue: half the memory, for white pictures such as a glyph atlas.
enum class TextureFormat : uint8_t { Rgba8, GreyAlpha8 };

// A picture, kept in memory and uploaded on first draw. One that is not `readable` lets go of its pixels once the
// driver holds them: its size stays, and it reads as transparent black.
class Texture : public EngineObject {
public:
    Texture();
    Texture(int width, int height, Color fill = {1, 1, 1, 1});
    ~Texture() override;

    int width() const { return _width; }
    int height() const { return _height; }
    TextureFormat format() const { return _format; }
    int bytesPerPixel() const { return _format == TextureFormat::GreyAlpha8 ? 2 : 4; }
    // Rows bottom first, `bytesPerPixel` a pixel; empty once a texture that is not readable was uploaded.
    std::vector<uint8_t>& pixels() { return _pixels; }
    const std::vector<uint8_t>& pixels() const { return _pixels; }
    bool hasPixels() const { return !_pixels.empty() || _width == 0 || _height == 0; }
    // Clears the picture to transparent black at the new size, in the format it has (and keeps its pixels again).
    void Resize(int width, int height) { Resize(width, height, _format); }
    void Resize(int width, int height, TextureFormat format);
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Call after changing the pixels (nothing to do once they are let go).
    void Apply() {
        if (hasPixels()) ++_version;
    }
    uint64_t version() const { return _version; }

    TextureWrap wrap = TextureWrap::Clamp;
    TextureFilter filter = TextureFilter::Bilinear;
    // False for a picture that is only drawn (as pictures read from files are): the upload frees our copy.
    bool readable = true;

    internal::GpuTexture* gpu() const { return _gpu.get(); }
    void SetGpu(std::unique_ptr<internal::GpuTexture> gpu) const;
    // Frees the pixels of a texture that is not readable, once the driver holds them.
    void ReleasePixels() const;

private:
    int _width = 0, _height = 0;
    TextureFormat _format = TextureFormat::Rgba8;
    mutable std::vector<uint8_t> _pixels;
    uint64_t _version = 1;
    mutable std::unique_ptr<internal::GpuTexture> _gpu;
};

}  // namespace mv8k::engine
