#include "meta/previews/preview_content_check.h"

#include "engine/assets/content_check.h"
#include "engine/assets/content_file.h"
#include "engine/assets/scene_content.h"
#include "engine/core/object_store.h"
#include "engine/scene/scene_object.h"

namespace mv8k::meta {
namespace {

constexpr const char* templateFolder = "meta/templates";

void CheckTemplates() {
    auto& holder = engine::SceneObject::Create("MetaContentCheck");
    holder.SetActive(false);  // no behaviour's hook runs
    for (const auto& path : engine::ContentFiles::List(templateFolder))
        if (engine::ContentFiles::Get(path)->ok()) engine::SceneContent::Instantiate(path, &holder.transform());
    engine::ObjectStore::Instance().DestroyImmediate(holder);
}

}  // namespace

void AddPreviewContentCheck() {
    engine::ContentCheck::Add("meta templates", CheckTemplates, {templateFolder});
}

}  // namespace mv8k::meta
