/*
 * Keeps a picture as bytes and converts single pixels to and from float colours. Resize sets the
 * size and format that GetPixel and SetPixel use to find a pixel's bytes. SetPixel leaves the
 * version alone, so one Apply can follow a whole batch of writes. After ReleasePixels has emptied
 * the array, writes do nothing until the next Resize.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/internal/gl.h"

namespace mv8k::engine {

namespace {
uint8_t Byte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}
}  // namespace

Texture::Texture() = default;

Texture::Texture(int width, int height, Color fill) {
    Resize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) SetPixel(x, y, fill);
}

Texture::~Texture() = default;

void Texture::SetGpu(std::unique_ptr<internal::GpuTexture> gpu) const {
    _gpu = std::move(gpu);
}

void Texture::ReleasePixels() const {
    if (readable) return;
    _pixels.clear();
    // Clearing alone keeps the capacity; this asks for the memory itself to be given back.
    _pixels.shrink_to_fit();
}

void Texture::Resize(int width, int height, TextureFormat format) {
    _width = std::max(0, width);
    _height = std::max(0, height);
    _format = format;
    // The format must be set by now, as bytesPerPixel reads it: 4 by 4 takes 64 bytes in Rgba8 and
    // 32 in GreyAlpha8.
    _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * bytesPerPixel(), 0);
    Apply();
}

Color Texture::GetPixel(int x, int y) const {
    if (_pixels.empty()) return {};
    // Coordinates outside read the nearest edge pixel, whereas SetPixel ignores them. The check
    // for empty pixels comes first because a width of 0 would make the upper limit -1.
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + x;
    if (_format == TextureFormat::GreyAlpha8) {
        const float grey = _pixels[at * 2] / 255.0f;
        return {grey, grey, grey, _pixels[at * 2 + 1] / 255.0f};
    }
    const uint8_t* p = &_pixels[at * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height || _pixels.empty()) return;
    const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + x;
    if (_format == TextureFormat::GreyAlpha8) {
        _pixels[at * 2] = Byte(color.r);
        _pixels[at * 2 + 1] = Byte(color.a);
        return;
    }
    uint8_t* p = &_pixels[at * 4];
    p[0] = Byte(color.r);
    p[1] = Byte(color.g);
    p[2] = Byte(color.b);
    p[3] = Byte(color.a);
}

}  // namespace mv8k::engine
