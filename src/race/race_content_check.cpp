#include "race/race_content_check.h"

#include <initializer_list>

#include "engine/anim/animation_clip.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_check.h"
#include "engine/assets/content_file.h"
#include "engine/assets/scene_content.h"
#include "engine/core/object_store.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace mv8k::race {

namespace {

// Builds every template of the folders under an inactive holder, so that no behaviour's hook runs.
void BuildTemplates(const char* holderName, std::initializer_list<const char*> folders) {
    using namespace engine;
    SceneObject& holder = SceneObject::Create(holderName);
    holder.SetActive(false);
    for (const char* folder : folders)
        for (const auto& path : ContentFiles::List(folder)) SceneContent::Instantiate(path, &holder.transform());
    ObjectStore::Instance().DestroyImmediate(holder);
}

void CheckRace() {
    BuildTemplates("RaceContentCheck", {"race/levels", "race/screens"});
}

void CheckLevels() {
    using namespace engine;
    for (const auto& path : ContentFiles::List("levels/meshes")) Assets::Load<Mesh>(path);
    for (const auto& path : ContentFiles::List("levels/materials")) Assets::Load<Material>(path);
    for (const auto& path : ContentFiles::List("levels/animations")) Assets::Load<AnimationClip>(path);
    BuildTemplates("LevelsContentCheck", {"levels/templates", "levels/samples"});
}

}  // namespace

void AddContentChecks() {
    engine::ContentCheck::Add("race", &CheckRace, {"race"});
    engine::ContentCheck::Add("levels", &CheckLevels, {"levels"});
}

}  // namespace mv8k::race
