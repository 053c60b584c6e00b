/*
 * Registers two named content checks that exercise the race's assets by loading or building them.
 * The functions are handed over as pointers for the checker to call.
 */
#include "race/race_content_check.h"

#include "engine/anim/animation_clip.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_check.h"
#include "engine/assets/content_file.h"
#include "engine/render/material.h"
#include "engine/render/meshes/mesh.h"

namespace mv8k::race {

namespace {

void CheckRace() {
    for (const char* folder : {"race/levels", "race/screens"}) engine::ContentCheck::BuildTemplatesIn(folder);
}

void CheckLevels() {
    using namespace engine;
    // The loaded assets are dropped at once, as loading is itself the test. Each folder is read as
    // one asset type, so a file of another kind does not belong there.
    for (const auto& path : ContentFiles::List("levels/meshes")) Assets::Load<Mesh>(path);
    for (const auto& path : ContentFiles::List("levels/materials")) Assets::Load<Material>(path);
    for (const auto& path : ContentFiles::List("levels/animations")) Assets::Load<AnimationClip>(path);
    for (const char* folder : {"levels/templates", "levels/samples"}) ContentCheck::BuildTemplatesIn(folder);
}

}  // namespace

void AddContentChecks() {
    engine::ContentCheck::Add("race", &CheckRace, {"race"});
    engine::ContentCheck::Add("levels", &CheckLevels, {"levels"});
}

}  // namespace mv8k::race
