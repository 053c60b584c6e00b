/*
 * Tries out the content under the root by parsing, loading or building it, and gathers what goes
 * wrong. The checks stand in one process-wide list that starts with the engine's own, and Run goes
 * through it in order while a Collector is alive, so mistakes reported deep inside a load end up
 * in one vector. Folders that a check owns are kept out of the record check. Templates and scenes
 * are really built, in a scene that is thrown away afterwards.
 */
#include "engine/assets/content_check.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/content_file.h"
#include "engine/assets/scene_content.h"
#include "engine/core/object_store.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine::ContentCheck {

namespace {

// The '/' after the folder keeps out siblings with a longer name: "scenes/Garage" lies under
// "scenes", but "scenes2/Garage" does not, and neither does "scenes" itself.
bool Under(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder && path[folder.size()] == '/';
}

// Under `folder`, or for "**/name" under any folder of that name.
bool Owns(std::string_view path, std::string_view folder) {
    if (!folder.starts_with("**/")) return Under(path, folder);
    const std::string_view name = folder.substr(3);
    for (std::size_t start = 0;;) {
        if (Under(path.substr(start), name)) return true;
        const auto slash = path.find('/', start);
        if (slash == std::string_view::npos) return false;
        start = slash + 1;
    }
}

void CheckFiles() {
    for (const auto& path : ContentFiles::List("")) {
        if (Under(path, "server")) continue;
        auto file = ContentFiles::Get(path);
        if (!file->error.empty()) ContentErrors::Report(file->fileName, file->errorLine, file->error);
    }
}

void CheckRecords() {
    for (const auto& path : ContentFiles::List("")) {
        auto file = ContentFiles::Get(path);
        if (IsOwned(path) || !file->ok()) continue;
        if (!file->root.isMapping() || !(file->root.Find("type") || file->root.Find("use"))) {
            ContentErrors::Report(file->root,
                                  "a record was expected: a mapping whose 'type:' names a data type, or that uses one");
            continue;
        }
        // With no type asked for, the file decides what is made. The result is dropped, as only
        // the mistakes reported on the way matter.
        Assets::Instance().LoadValue(nullptr, path);
    }
}

// Objects are built under an inactive holder in a scene of their own, so no behaviour's hook runs, and dropped
// with the scene afterwards.
template <class Build>
void BuildDetached(Build&& build) {
    auto& scenes = SceneManager::Instance();
    Scene& scene = scenes.CreateScene("ContentCheck");
    Scene* previous = &scenes.activeScene();
    // The holder is created while the new scene is the active one. The earlier scene is active
    // again before anything is built, so `build` is handed the new scene explicitly.
    scenes.SetActiveScene(scene);
    SceneObject& holder = SceneObject::Create("ContentCheck");
    holder.SetActive(false);
    scenes.SetActiveScene(*previous);
    build(scene, holder.transform());
    scenes.UnloadScene(scene);
    ObjectStore::Instance().Collect();
}

void CheckTemplates() {
    ContentCheck::BuildTemplatesIn("templates");
}

void CheckScenes() {
    for (const auto& path : ContentFiles::List("scenes")) {
        if (!ContentFiles::Get(path)->ok()) continue;
        // BuildScene takes the name without the folder: "scenes/Garage" becomes "Garage".
        const std::string name = path.substr(std::string_view("scenes/").size());
        BuildDetached([&](Scene& scene, Transform& holder) { SceneContent::BuildScene(name, scene, &holder); });
    }
}

std::vector<NamedCheck> EngineChecks() {
    return {{"files", CheckFiles, {}},
            {"records", CheckRecords, {}},
            {"templates", CheckTemplates, {"templates"}},
            {"scenes", CheckScenes, {"scenes"}}};
}

std::vector<NamedCheck>& List() {
    // Made on first use, so a check added during static initialisation still finds the engine's
    // checks in front of it.
    static std::vector<NamedCheck> list = EngineChecks();
    return list;
}

}  // namespace

void BuildTemplate(const std::string& path) {
    BuildDetached([&](Scene&, Transform& holder) { SceneContent::Instantiate(path, &holder); });
}

void BuildTemplatesIn(std::string_view folder) {
    for (const auto& path : ContentFiles::List(folder))
        if (ContentFiles::Get(path)->ok()) BuildTemplate(path);
}

void Add(std::string name, std::function<void()> run, std::vector<std::string> owns) {
    auto& list = List();
    for (auto& check : list) {
        // A replaced check keeps its place in the order, and its old folders go with it.
        if (check.name != name) continue;
        check.run = std::move(run);
        check.owns = std::move(owns);
        return;
    }
    list.push_back({std::move(name), std::move(run), std::move(owns)});
}

// The span points into the list, so Add and Reset can leave it dangling; ask for it again after
// either.
std::span<const NamedCheck> checks() {
    return List();
}

bool IsOwned(std::string_view path) {
    if (Under(path, "server")) return true;
    for (const auto& check : List())
        for (const auto& folder : check.owns)
            if (Owns(path, folder)) return true;
    return false;
}

std::vector<ContentError> Run() {
    ContentErrors::Collector collector;
    for (const auto& check : List()) {
        try {
            check.run();
        } catch (const std::exception& fault) {
            ContentErrors::Report(ContentFiles::root(), 0,
                                  fmt::format("the check '{}' failed: {}", check.name, fault.what()));
        }
    }
    // A template or record that others use reports its mistakes once, not for every use.
    std::vector<ContentError> unique;
    for (auto& error : collector.errors) {
        const bool seen = std::any_of(unique.begin(), unique.end(), [&](const ContentError& other) {
            return other.file == error.file && other.line == error.line && other.message == error.message;
        });
        if (!seen) unique.push_back(std::move(error));
    }
    return unique;
}

void Reset() {
    List() = EngineChecks();
}

}  // namespace mv8k::engine::ContentCheck
