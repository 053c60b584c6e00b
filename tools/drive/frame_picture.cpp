/*
 * Copies the window's finished frame from OpenGL into a texture, makes it opaque and writes it as
 * a PNG. Given a reference, it then shrinks the frame to the reference's size, one pixel a cell,
 * and matches the two. An empty result means success; otherwise the returned text tells what went
 * wrong. Textures made on the way are freed on every return path by their owning pointer.
 */
#include "drive/frame_picture.h"

#include <memory>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "drive/picture_match.h"
#include "engine/core/object_store.h"
#include "engine/render/image_file.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"

namespace mv8k::drive {

namespace {

using engine::Texture;

// Frees a texture made for one comparison.
struct Dropped {
    // The texture comes from the object store by reference, so it goes back through the store
    // instead of being deleted.
    void operator()(Texture* texture) const { engine::ObjectStore::Instance().DestroyImmediate(*texture); }
};
using TexturePtr = std::unique_ptr<Texture, Dropped>;

TexturePtr NewTexture(int width, int height) {
    return TexturePtr(&engine::ObjectStore::Instance().New<Texture>(width, height));
}

std::optional<std::string> Compare(const Texture& frame, const std::filesystem::path& file,
                                   const std::filesystem::path& reference) {
    auto cellsFile = file;
    cellsFile.replace_filename(file.stem().string() + "-cells.png");
    // Gives the tail of a message, so a failed write of the cells is added to the real reason and
    // does not replace it. For run.png the cells go to run-cells.png.
    const auto keepCells = [&](int width, int height) -> std::string {
        auto cells = NewTexture(width, height);
        PictureMatch::Reduce(frame, *cells);
        if (!engine::ImageFile::SavePng(*cells, cellsFile)) return "; its cells could not be written";
        return fmt::format("; the frame's cells are in {}", cellsFile.string());
    };
    std::error_code gone;
    if (!std::filesystem::exists(reference, gone))
        return fmt::format("no reference picture {}{}", reference.string(),
                           keepCells(frame.width() / PictureMatch::cellSize, frame.height() / PictureMatch::cellSize));
    auto wanted = NewTexture(1, 1);
    if (!engine::ImageFile::Load(reference, *wanted)) return fmt::format("cannot read {}", reference.string());
    // Compares the shapes by cross products, which needs no rounding: 128x72 fits a 1280x720
    // frame, since 128 * 720 and 72 * 1280 are both 92160.
    if (static_cast<int64_t>(wanted->width()) * frame.height() !=
        static_cast<int64_t>(wanted->height()) * frame.width())
        return fmt::format("the reference {} is {}x{}, of another shape than the {}x{} frame", reference.string(),
                           wanted->width(), wanted->height(), frame.width(), frame.height());
    auto cells = NewTexture(wanted->width(), wanted->height());
    PictureMatch::Reduce(frame, *cells);
    const auto result = PictureMatch::Compare(*cells, *wanted, {frame.width(), frame.height()});
    if (result.matches()) return std::nullopt;
    return fmt::format("the frame differs from {} in {} of {} cells, by up to {} of 255, from ({}, {}) to ({}, {}){}",
                       reference.string(), result.differing, result.cells, result.largest, result.from.x, result.from.y,
                       result.to.x, result.to.y, keepCells(wanted->width(), wanted->height()));
}

}  // namespace

std::optional<std::string> SaveFramePicture(const std::filesystem::path& file, const std::filesystem::path& reference) {
    const engine::Window* window = engine::Window::current();
    if (!window) return "no window to read the frame from";
    const glm::ivec2 size = window->drawableSize();
    auto picture = NewTexture(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Rows are packed without padding, so the read fills exactly width * height * 4 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Rows come bottom first, as a texture keeps them.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture->pixels().data());
    auto& pixels = picture->pixels();
    // Byte 3 of each pixel is its alpha; whatever blending left there would otherwise show as
    // transparency in the PNG.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    std::error_code made;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), made);
    // Saved before the comparison, so that a frame that does not match can still be looked at.
    if (!engine::ImageFile::SavePng(*picture, file)) return "could not write " + file.string();
    if (reference.empty()) return std::nullopt;
    return Compare(*picture, file, reference);
}

}  // namespace mv8k::drive
