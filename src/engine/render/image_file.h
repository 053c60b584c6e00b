#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace mv8k::engine {

class Texture;

// Pictures on disk: PNG, JPEG and SVG in, PNG out.
namespace ImageFile {

// Four: a picture is read as four channels. Fewest: a grey one (red, green and blue alike in every pixel) is kept
// as grey and alpha (`TextureFormat::GreyAlpha8`), which draws the same in half the memory.
enum class Channels : uint8_t { Four, Fewest };

// Reads the picture into `texture` (rows bottom first). False, with an error that names the file, when it
// cannot be read; the texture then holds a magenta placeholder so that the gap is seen.
bool Load(const std::filesystem::path& file, Texture& texture, Channels channels = Channels::Four);
bool SavePng(const Texture& texture, const std::filesystem::path& file);
// Decodes a PNG or JPEG held in memory (a download) into `texture`. The size is read from the header first:
// a picture of more than `maxPixels` pixels, another format or a broken file is refused (false) before it
// is decoded, and the texture is left as it was.
bool Decode(std::span<const uint8_t> bytes, Texture& texture, int64_t maxPixels, Channels channels = Channels::Four);

}  // namespace ImageFile

}  // namespace mv8k::engine
