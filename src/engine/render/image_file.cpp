#include "engine/render/image_file.h"

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace mv8k::engine::ImageFile {

namespace {
void Placeholder(Texture& texture) {
    texture.Resize(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            texture.SetPixel(x, y, ((x / 2 + y / 2) % 2) ? Color{1, 0, 1, 1} : Color{0.1f, 0.1f, 0.1f, 1});
    texture.Apply();
}
}  // namespace

bool Load(const std::filesystem::path& file, Texture& texture) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        Log::Error("Picture {0} could not be read: {1}", file.string(), std::string(IMG_GetError()));
        Placeholder(texture);
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("Picture {0} could not be converted: {1}", file.string(), std::string(SDL_GetError()));
        Placeholder(texture);
        return false;
    }
    texture.Resize(rgba->w, rgba->h);
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* source = static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::memcpy(&texture.pixels()[static_cast<std::size_t>(rgba->h - 1 - y) * rowBytes], source, rowBytes);
    }
    SDL_FreeSurface(rgba);
    texture.Apply();
    return true;
}

bool SavePng(const Texture& texture, const std::filesystem::path& file) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, texture.width(), texture.height(), 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return false;
    const auto rowBytes = static_cast<std::size_t>(texture.width()) * 4;
    for (int y = 0; y < texture.height(); ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    &texture.pixels()[static_cast<std::size_t>(texture.height() - 1 - y) * rowBytes], rowBytes);
    const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) Log::Error("Picture {0} could not be written: {1}", file.string(), std::string(IMG_GetError()));
    return saved;
}

}  // namespace mv8k::engine::ImageFile
