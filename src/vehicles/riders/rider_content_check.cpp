/*
 * Registers two content checks for riders: one builds the templates, the other loads assets and
 * animations. The loaded objects are not kept, as the loads are made only to exercise the content.
 */
#include "vehicles/riders/rider_content_check.h"

#include <string>
#include <string_view>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_check.h"
#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"
#include "engine/render/material.h"
#include "vehicles/riders/character_skin.h"
#include "vehicles/riders/skinned_shape_body.h"

namespace mv8k::vehicles {

namespace {

// Gives the part after the last slash, so "riders/assets/A/Body" yields "Body". Without a slash,
// rfind returns npos, adding 1 wraps to 0 and the whole path comes back. The view points into
// `path`, which must outlive it.
std::string_view KeyOf(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

void CheckTemplates() {
    engine::ContentCheck::BuildTemplatesIn("riders/templates");
}

void CheckAssets() {
    for (const auto& path : engine::ContentFiles::List("riders/assets")) {
        const std::string_view key = KeyOf(path);
        if (key == "Material") {
            engine::Assets::Load<engine::Material>(path);
        } else if (key == "Body") {
            engine::Assets::Load<SkinnedShapeMesh>(path);
        } else if (key == "Mesh") {
            // An unknown key is reported only when the file itself is ok, because the report needs
            // its root.
            engine::Assets::Load<CharacterPartRenderInfo>(path);
        } else if (auto file = engine::ContentFiles::Get(path); file->ok()) {
            engine::ContentErrors::Report(file->root, "a rider asset was expected: Material, Body or Mesh");
        }
    }
    for (const auto& path : engine::ContentFiles::List("riders/animations")) {
        auto file = engine::ContentFiles::Get(path);
        if (!file->ok()) continue;
        // Animation files are told apart by content, not by key: a root with "states" is a
        // controller, otherwise a clip.
        if (file->root.Find("states"))
            engine::Assets::Load<engine::AnimatorController>(path);
        else
            engine::Assets::Load<engine::AnimationClip>(path);
    }
}

}  // namespace

void AddRiderContentChecks() {
    engine::ContentCheck::Add("rider templates", CheckTemplates, {"riders/templates"});
    engine::ContentCheck::Add("rider assets", CheckAssets, {"riders/assets", "riders/animations"});
}

}  // namespace mv8k::vehicles
