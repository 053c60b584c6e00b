#include "race/race_content_check.h"

#include "engine/assets/content_check.h"
#include "engine/assets/content_file.h"
#include "engine/assets/scene_content.h"
#include "engine/core/object_store.h"
#include "engine/scene/scene_object.h"

namespace mv8k::race {

namespace {
constexpr const char* templateFolders[] = {"race/levels", "race/screens"};

void Check() {
    using namespace engine;
    SceneObject& holder = SceneObject::Create("RaceContentCheck");
    holder.SetActive(false);
    for (const char* folder : templateFolders)
        for (const auto& path : ContentFiles::List(folder)) SceneContent::Instantiate(path, &holder.transform());
    ObjectStore::Instance().DestroyImmediate(holder);
}
}  // namespace

void AddContentChecks() {
    engine::ContentCheck::Add("race", &Check, {"race"});
}

}  // namespace mv8k::race
