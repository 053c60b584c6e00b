#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/object_store.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine {

namespace {
std::unique_ptr<SceneManager>& Slot() {
    static std::unique_ptr<SceneManager> manager;
    return manager;
}
}  // namespace

SceneManager& SceneManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<SceneManager>();
    return *slot;
}

void SceneManager::Reset() {
    auto& slot = Slot();
    if (!slot) return;
    while (!slot->_scenes.empty()) slot->UnloadScene(*slot->_scenes.back());
    if (slot->_kept) {
        const std::vector<SceneObject*> roots = slot->_kept->_roots;
        for (SceneObject* root : roots) ObjectStore::Instance().DestroyImmediate(*root);
    }
    slot.reset();
}

Scene& SceneManager::activeScene() {
    if (!_active) _active = &CreateScene("Untitled", true);
    return *_active;
}

void SceneManager::SetActiveScene(Scene& scene) {
    _active = &scene;
}

Scene& SceneManager::keptScene() {
    if (!_kept) _kept = std::make_unique<Scene>("Kept");
    return *_kept;
}

Scene* SceneManager::FindScene(std::string_view name) const {
    for (const auto& scene : _scenes)
        if (scene->name() == name) return scene.get();
    return nullptr;
}

Scene& SceneManager::CreateScene(std::string name, bool makeActive) {
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
    if (makeActive || !_active) _active = &scene;
    return scene;
}

void SceneManager::UnloadScene(Scene& scene) {
    scene._loaded = false;
    // Destroying a root takes it out of the list; objects that hooks add meanwhile go too.
    while (!scene._roots.empty()) ObjectStore::Instance().DestroyImmediate(*scene._roots.back());
    auto found = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& owned) { return owned.get() == &scene; });
    if (found == _scenes.end()) return;
    _scenes.erase(found);
    if (_active == &scene) _active = _scenes.empty() ? nullptr : _scenes.back().get();
}

}  // namespace mv8k::engine
