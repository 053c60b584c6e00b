#include "uikit/widgets/gallery_content_check.h"

#include <string_view>

#include "engine/assets/content_check.h"
#include "engine/assets/content_file.h"
#include "engine/assets/scene_content.h"
#include "engine/core/object_store.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace mv8k::uikit {

namespace {

constexpr const char* galleryFolder = "gallery";

void CheckGallery() {
    auto& scenes = engine::SceneManager::Instance();
    for (const auto& path : engine::ContentFiles::List(galleryFolder)) {
        // Only the templates at the top; the folders below hold pictures and animation clips.
        if (path.find('/', std::string_view(galleryFolder).size() + 1) != std::string::npos) continue;
        if (!engine::ContentFiles::Get(path)->ok()) continue;
        engine::Scene& scene = scenes.CreateScene("GalleryCheck");
        engine::Scene* previous = &scenes.activeScene();
        scenes.SetActiveScene(scene);
        engine::SceneObject& holder = engine::SceneObject::Create("GalleryCheck");
        holder.SetActive(false);
        scenes.SetActiveScene(*previous);
        engine::SceneContent::Instantiate(path, &holder.transform());
        scenes.UnloadScene(scene);
        engine::ObjectStore::Instance().Collect();
    }
}

}  // namespace

void InstallGalleryContentCheck() {
    engine::ContentCheck::Add("gallery templates", CheckGallery, {galleryFolder});
}

}  // namespace mv8k::uikit
