/*
 * Moves pictures between files or memory and textures by way of SDL surfaces. `Load` and `Decode`
 * both end in `FromSurface`, which brings the decoded surface to four bytes a pixel, fills the
 * texture and applies it. SDL keeps the top row first and the texture the bottom one, so reading
 * and `SavePng` each turn the rows over. When `Decode` fails the texture is left alone, while
 * `Load` paints a placeholder over it.
 */
#include "engine/render/image_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace mv8k::engine::ImageFile {

namespace {
void Placeholder(Texture& texture) {
    texture.Resize(8, 8, TextureFormat::Rgba8);
    // Halving both coordinates makes squares of two pixels: (2, 0) gives 1 + 0, odd, so magenta;
    // (2, 2) gives 2, even, so dark.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            texture.SetPixel(x, y, ((x / 2 + y / 2) % 2) ? Color{1, 0, 1, 1} : Color{0.1f, 0.1f, 0.1f, 1});
    texture.Apply();
}
// Expects four bytes a pixel. Alpha is not compared, since the grey format keeps it; the first
// coloured pixel ends the scan.
bool IsGrey(const SDL_Surface& rgba) {
    for (int y = 0; y < rgba.h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba.pixels) + static_cast<std::ptrdiff_t>(y) * rgba.pitch;
        for (int x = 0; x < rgba.w; ++x, row += 4)
            if (row[0] != row[1] || row[0] != row[2]) return false;
    }
    return true;
}

// Copies a decoded surface into the texture, rows bottom first; frees the surface.
bool FromSurface(SDL_Surface* loaded, Texture& texture, const std::string& what, Channels channels) {
    // On a little-endian machine this packed format lies in memory as red, green, blue, alpha, the
    // order that the byte indices here count on. The conversion makes a new surface, so the loaded
    // one can go at once, whether or not it worked.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("Picture {0} could not be converted: {1}", what, std::string(SDL_GetError()));
        return false;
    }
    const bool grey = channels == Channels::Fewest && IsGrey(*rgba);
    texture.Resize(rgba->w, rgba->h, grey ? TextureFormat::GreyAlpha8 : TextureFormat::Rgba8);
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * texture.bytesPerPixel();
    for (int y = 0; y < rgba->h; ++y) {
        const auto* source = static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        // The flip: of 4 rows, source row 0 lands in row 3. The source steps by `pitch`, which may
        // include padding; the texture's rows are packed.
        uint8_t* row = &texture.pixels()[static_cast<std::size_t>(rgba->h - 1 - y) * rowBytes];
        if (!grey) {
            std::memcpy(row, source, rowBytes);
            continue;
        }
        for (int x = 0; x < rgba->w; ++x, source += 4) {
            *row++ = source[0];
            *row++ = source[3];
        }
    }
    SDL_FreeSurface(rgba);
    texture.Apply();
    return true;
}

// Most significant byte first: 0x01, 0x02 gives 258. The caller checks that the bytes exist.
uint32_t ReadBig(std::span<const uint8_t> bytes, std::size_t at, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// Width and height from a PNG's header chunk.
bool PngSize(std::span<const uint8_t> bytes, int64_t& width, int64_t& height) {
    static constexpr uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // 24 bytes reach the end of the height: signature 8, chunk length 4, chunk type 4, width 4,
    // height 4.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), signature, 8) != 0) return false;
    if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return false;
    width = ReadBig(bytes, 16, 4);
    height = ReadBig(bytes, 20, 4);
    return true;
}

// Width and height from a JPEG's first start-of-frame segment.
bool JpegSize(std::span<const uint8_t> bytes, int64_t& width, int64_t& height) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return false;
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) return false;
        const uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        const uint32_t length = ReadBig(bytes, at + 2, 2);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // The size ends nine bytes from the marker's start: marker 2, length 2, precision 1,
            // height 2, width 2.
            if (at + 9 > bytes.size()) return false;
            height = ReadBig(bytes, at + 5, 2);
            width = ReadBig(bytes, at + 7, 2);
            return true;
        }
        // The length counts its own two bytes but not the marker's, so less than 2 is malformed. A
        // segment at 2 with length 16 puts the next marker at 20.
        if (length < 2) return false;
        at += 2 + length;
    }
    return false;
}

}  // namespace

bool Load(const std::filesystem::path& file, Texture& texture, Channels channels) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        Log::Error("Picture {0} could not be read: {1}", file.string(), std::string(IMG_GetError()));
        Placeholder(texture);
        return false;
    }
    // `FromSurface` has freed the surface even when it fails, so nothing is left to release here.
    if (!FromSurface(loaded, texture, file.string(), channels)) {
        Placeholder(texture);
        return false;
    }
    return true;
}

bool Decode(std::span<const uint8_t> bytes, Texture& texture, int64_t maxPixels, Channels channels) {
    int64_t width = 0;
    int64_t height = 0;
    if (!PngSize(bytes, width, height) && !JpegSize(bytes, width, height)) return false;
    if (width <= 0 || height <= 0 || width * height > maxPixels) return false;
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
    // The stream reads the caller's bytes in place; the 1 passed below has SDL_image close it,
    // also when decoding fails.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return false;
    SDL_Surface* loaded = IMG_Load_RW(stream, 1);
    if (!loaded) return false;
    // The pixel limit was judged on the header's size, so a decoded picture of another size is
    // refused.
    if (loaded->w != width || loaded->h != height) {
        SDL_FreeSurface(loaded);
        return false;
    }
    return FromSurface(loaded, texture, "in memory", channels);
}

bool SavePng(const Texture& texture, const std::filesystem::path& file) {
    if (!texture.hasPixels()) {
        Log::Error("Picture {0} was not written: its pixels were let go once drawn", file.string());
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, texture.width(), texture.height(), 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return false;
    const auto rowBytes = static_cast<std::size_t>(texture.width()) * 4;
    for (int y = 0; y < texture.height(); ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        if (texture.format() == TextureFormat::Rgba8) {
            std::memcpy(row, &texture.pixels()[static_cast<std::size_t>(texture.height() - 1 - y) * rowBytes],
                        rowBytes);
            continue;
        }
        // Other formats go through `GetPixel`; channels are clamped and rounded, so 0.5 becomes
        // 127.5 and then 128.
        for (int x = 0; x < texture.width(); ++x) {
            const Color c = texture.GetPixel(x, texture.height() - 1 - y);
            for (const float channel : {c.r, c.g, c.b, c.a})
                *row++ = static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
        }
    }
    const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) Log::Error("Picture {0} could not be written: {1}", file.string(), std::string(IMG_GetError()));
    return saved;
}

}  // namespace mv8k::engine::ImageFile
