/*
 * Registers a content check that builds each template under the ui folder whose file loaded well,
 * one at a time in a temporary scene.
 */
#include "forms/screens/ui_template_check.h"

#include <string>

#include "engine/assets/content_check.h"
#include "engine/assets/content_file.h"
#include "engine/assets/scene_content.h"
#include "engine/core/object_store.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace mv8k::forms {

namespace {

constexpr const char* uiFolder = "ui";

// Built under an inactive holder in a scene of its own, so that no hook runs, then dropped.
void BuildTemplate(const std::string& path) {
    auto& scenes = engine::SceneManager::Instance();
    engine::Scene& scene = scenes.CreateScene("UITemplateCheck");
    engine::Scene* previous = &scenes.activeScene();
    // The new scene is active only while the holder is created, which places the holder there; the
    // template then follows its parent.
    scenes.SetActiveScene(scene);
    engine::SceneObject& holder = engine::SceneObject::Create("UITemplateCheck");
    // Must come before Instantiate, or the template's objects would wake up under an active
    // parent.
    holder.SetActive(false);
    scenes.SetActiveScene(*previous);
    engine::SceneContent::Instantiate(path, &holder.transform());
    scenes.UnloadScene(scene);
    // Collects after each template, so that dropped objects do not pile up over the whole folder.
    engine::ObjectStore::Instance().Collect();
}

void CheckTemplates() {
    for (const auto& path : engine::ContentFiles::List(uiFolder))
        if (engine::ContentFiles::Get(path)->ok()) BuildTemplate(path);
}

}  // namespace

void AddUITemplateCheck() {
    engine::ContentCheck::Add("interface templates", CheckTemplates, {uiFolder});
}

}  // namespace mv8k::forms
