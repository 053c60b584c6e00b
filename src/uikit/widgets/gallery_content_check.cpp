#include "uikit/widgets/gallery_content_check.h"

#include <string_view>

#include "engine/assets/content_check.h"
#include "engine/assets/content_file.h"

namespace mv8k::uikit {

namespace {

constexpr const char* galleryFolder = "gallery";

void CheckGallery() {
    for (const auto& path : engine::ContentFiles::List(galleryFolder)) {
        // Only the templates at the top; the folders below hold pictures and animation clips.
        if (path.find('/', std::string_view(galleryFolder).size() + 1) != std::string::npos) continue;
        if (engine::ContentFiles::Get(path)->ok()) engine::ContentCheck::BuildTemplate(path);
    }
}

}  // namespace

void InstallGalleryContentCheck() {
    engine::ContentCheck::Add("gallery templates", CheckGallery, {galleryFolder});
}

}  // namespace mv8k::uikit
