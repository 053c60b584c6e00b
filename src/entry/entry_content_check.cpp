#include "entry/entry_content_check.h"

#include "engine/assets/content_check.h"
#include "engine/assets/content_file.h"
#include "engine/assets/scene_content.h"
#include "engine/core/object_store.h"
#include "engine/scene/scene_object.h"

namespace mv8k::entry {
namespace {

void CheckTemplates() {
    auto& holder = engine::SceneObject::Create("EntryContentCheck");
    holder.SetActive(false);  // no behaviour's hook runs
    for (const auto& path : engine::ContentFiles::List("entry/templates"))
        if (engine::ContentFiles::Get(path)->ok()) engine::SceneContent::Instantiate(path, &holder.transform());
    engine::ObjectStore::Instance().DestroyImmediate(holder);
}

}  // namespace

void AddEntryContentCheck() {
    engine::ContentCheck::Add("entry templates", CheckTemplates, {"entry/templates"});
}

}  // namespace mv8k::entry
