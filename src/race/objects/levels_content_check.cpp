/*
 * Registers a check that loads the level assets and builds the shared templates and sample levels,
 * then throws the built objects away. The loads and builds are themselves the test, so their
 * results are not kept.
 */
#include "race/objects/levels_content_check.h"

#include "engine/anim/animation_clip.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_check.h"
#include "engine/assets/content_file.h"
#include "engine/assets/scene_content.h"
#include "engine/core/object_store.h"
#include "engine/render/material.h"
#include "engine/render/meshes/mesh.h"
#include "engine/scene/scene_object.h"

namespace mv8k::race {

namespace {
constexpr const char* templateFolders[] = {"levels/templates", "levels/samples"};

void Check() {
    using namespace engine;
    for (const auto& path : ContentFiles::List("levels/meshes")) Assets::Load<Mesh>(path);
    for (const auto& path : ContentFiles::List("levels/materials")) Assets::Load<Material>(path);
    for (const auto& path : ContentFiles::List("levels/animations")) Assets::Load<AnimationClip>(path);
    SceneObject& holder = SceneObject::Create("LevelsContentCheck");
    // Switched off before anything is built, so that everything below goes under an inactive
    // parent.
    holder.SetActive(false);
    for (const char* folder : templateFolders)
        for (const auto& path : ContentFiles::List(folder)) SceneContent::Instantiate(path, &holder.transform());
    // Takes the built objects with it, as they are all children of the holder.
    ObjectStore::Instance().DestroyImmediate(holder);
}
}  // namespace

void AddLevelContentChecks() {
    engine::ContentCheck::Add("levels", &Check, {"levels"});
}

}  // namespace mv8k::race
