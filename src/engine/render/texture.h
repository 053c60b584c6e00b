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

// A picture in RGBA8, kept in memory and uploaded on first draw.
class Texture : public EngineObject {
public:
    Texture();
    Texture(int width, int height, Color fill = {1, 1, 1, 1});
    ~Texture() override;

    int width() const { return _width; }
    int height() const { return _height; }
    // Rows bottom first, four bytes a pixel.
    std::vector<uint8_t>& pixels() { return _pixels; }
    const std::vector<uint8_t>& pixels() const { return _pixels; }
    void Resize(int width, int height);
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Call after changing the pixels.
    void Apply() { ++_version; }
    uint64_t version() const { return _version; }

    TextureWrap wrap = TextureWrap::Clamp;
    TextureFilter filter = TextureFilter::Bilinear;

    internal::GpuTexture* gpu() const { return _gpu.get(); }
    void SetGpu(std::unique_ptr<internal::GpuTexture> gpu) const;

private:
    int _width = 0, _height = 0;
    std::vector<uint8_t> _pixels;
    uint64_t _version = 1;
    mutable std::unique_ptr<internal::GpuTexture> _gpu;
};

}  // namespace mv8k::engine
