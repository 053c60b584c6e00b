#pragma once

#include <filesystem>

namespace mv8k::engine {

class Texture;

// Pictures on disk: PNG, JPEG and SVG in, PNG out.
namespace ImageFile {

// Reads the picture into `texture` (rows bottom first). False, with an error that names the file, when it
// cannot be read; the texture then holds a magenta placeholder so that the gap is seen.
bool Load(const std::filesystem::path& file, Texture& texture);
bool SavePng(const Texture& texture, const std::filesystem::path& file);

}  // namespace ImageFile

}  // namespace mv8k::engine
