/*
 * Owns the scenes, tracks which one is active, and carries out queued scene loads at a single
 * point of the frame. LoadSceneAsync only queues a request; ApplyPendingLoads later has Apply
 * build the scene, unload those it replaces and report the result through the shared SceneLoad.
 * Objects leave a scene through the object store, which unloading repeats until the scene has no
 * roots. The kept scene stands outside the scene list, so a load that replaces the others leaves
 * it alone.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine {

namespace {
std::unique_ptr<SceneManager>& SceneManagerSlot() {
    static std::unique_ptr<SceneManager> manager;
    return manager;
}
}  // namespace

Scene::Scene(std::string name)
    : _name(std::move(name)),
      _random((static_cast<uint64_t>(Random::Shared().NextUInt32()) << 32) | Random::Shared().NextUInt32()) {}

// An object without a scene draws from the shared generator.
Random& Scene::RandomOf(const SceneObject& object) {
    Scene* scene = object.scene();
    return scene ? scene->random() : Random::Shared();
}

SceneManager& SceneManager::Instance() {
    auto& slot = SceneManagerSlot();
    if (!slot) slot = std::make_unique<SceneManager>();
    return *slot;
}

void SceneManager::Reset() {
    auto& slot = SceneManagerSlot();
    if (!slot) return;
    // Loads still queued are dropped without being marked done or raising their completed event.
    slot->_pending.clear();
    while (!slot->_scenes.empty()) slot->UnloadScene(*slot->_scenes.back());
    if (slot->_kept) {
        // Walks a copy, because destroying a root takes it out of the scene's own list.
        const std::vector<SceneObject*> roots = slot->_kept->_roots;
        for (SceneObject* root : roots) ObjectStore::Instance().DestroyImmediate(*root);
    }
    slot.reset();
}

Scene& SceneManager::activeScene() {
    // Created on demand, so callers get a scene even after the last one was unloaded.
    if (!_active) _active = &CreateScene("Untitled", true);
    return *_active;
}

void SceneManager::SetActiveScene(Scene& scene) {
    if (_active == &scene) return;
    _active = &scene;
    RaiseActiveSceneChanged(scene);
}

void SceneManager::RaiseActiveSceneChanged(Scene& scene) {
    try {
        activeSceneChanged.Invoke(scene);
    } catch (const std::exception& fault) {
        Log::Fault("active scene changed", fault);
    }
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
    // The first scene becomes active even when makeActive is false. Unlike SetActiveScene, this
    // raises no event.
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
    // The scene is already destroyed here, so only its address may be used. The last scene in the
    // list takes over, without an event.
    if (_active == &scene) _active = _scenes.empty() ? nullptr : _scenes.back().get();
}

Scene* SceneLoad::scene() const {
    if (!_scene) return nullptr;
    // The stored pointer is compared with the live scenes before it is handed out, so a load whose
    // scene has since been unloaded gives nullptr.
    for (const auto& loaded : SceneManager::Instance().scenes())
        if (loaded.get() == _scene) return _scene;
    return nullptr;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    auto load = std::make_shared<SceneLoad>(std::move(name), mode);
    _pending.push_back(load);
    return load;
}

void SceneManager::ApplyPendingLoads() {
    // Loads that hooks ask for meanwhile wait for the next frame's end.
    auto pending = std::move(_pending);
    _pending.clear();
    // Applied in the order they were asked for: of two Single loads in one frame, the second
    // replaces the first one's scene.
    for (auto& load : pending) Apply(*load);
}

void SceneManager::Apply(SceneLoad& load) {
    Scene* before = _active;
    {
        // Hooks of the new objects wait until the scene stands and the scenes it replaces are gone.
        SceneGraph::Batch batch;
        Scene* previous = _active;
        Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(load._sceneName));
        scene._loaded = false;
        _active = &scene;  // where the builder's objects go
        const bool built = Build(scene, load);
        // Put back before the result is looked at, so that unloading a failed scene does not move
        // the active scene elsewhere.
        _active = previous;
        if (!built) {
            Log::Error("Scene '{0}' couldn't be loaded", load._sceneName);
            UnloadScene(scene);
        } else {
            if (load._mode == LoadSceneMode::Single) {
                // Collected first, since UnloadScene erases from _scenes and would break a loop
                // over it.
                std::vector<Scene*> replaced;
                for (const auto& other : _scenes)
                    if (other.get() != &scene) replaced.push_back(other.get());
                for (Scene* other : replaced) UnloadScene(*other);
                // Set after the unloading, during which UnloadScene may have moved _active to
                // another scene.
                _active = &scene;
            } else if (!_active) {
                _active = &scene;
            }
            scene._loaded = true;
            load._scene = &scene;
            load._succeeded = true;
        }
    }
    // A failed load also ends with progress 1 and done set; only _succeeded tells the two apart.
    load._progress = 1;
    load._done = true;
    // Raised after the batch has closed. An additive load beside an active scene leaves that scene
    // active and raises nothing.
    if (load._succeeded && _active != before && _active == load._scene) RaiseActiveSceneChanged(*_active);
    try {
        load.completed.Invoke(load);
    } catch (const std::exception& fault) {
        Log::Fault("scene load completed", fault);
    }
}

// A missing builder, a false result and a caught exception all count as failure; Apply then
// unloads whatever was already built.
bool SceneManager::Build(Scene& scene, SceneLoad& load) {
    if (!_builder) return false;
    try {
        return _builder(scene, [&load](float progress) { load._progress = std::clamp(progress, 0.0f, 1.0f); });
    } catch (const std::exception& fault) {
        Log::Fault("scene builder", fault);
        return false;
    }
}

}  // namespace mv8k::engine
