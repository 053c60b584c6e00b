#include "drive/frame_picture.h"

#include <GLES3/gl3.h>

#include "engine/core/object_store.h"
#include "engine/render/image_file.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"

namespace mv8k::drive {

bool SaveFramePicture(const std::filesystem::path& file, std::string& error) {
    using namespace engine;
    const Window* window = Window::current();
    if (!window) {
        error = "no window to read the frame from";
        return false;
    }
    const glm::ivec2 size = window->drawableSize();
    auto& picture = ObjectStore::Instance().New<Texture>(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Rows come bottom first, as a texture keeps them.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
    auto& pixels = picture.pixels();
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    std::error_code made;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), made);
    const bool saved = ImageFile::SavePng(picture, file);
    ObjectStore::Instance().DestroyImmediate(picture);
    if (!saved) error = "could not write " + file.string();
    return saved;
}

}  // namespace mv8k::drive
