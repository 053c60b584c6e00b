#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/random.h"

namespace mv8k::engine {

class SceneObject;

// A loaded scene: its root objects in sibling order.
class Scene {
public:
    explicit Scene(std::string name);

    const std::string& name() const { return _name; }
    std::span<SceneObject* const> roots() const { return _roots; }
    std::size_t rootCount() const { return _roots.size(); }
    bool isLoaded() const { return _loaded; }
    // The scene's own random numbers, seeded from the shared ones when the scene is made: what its objects draw
    // does not move with what the interface or other scenes draw meanwhile.
    Random& random() { return _random; }
    // The random numbers of the scene that `object` stands in; the shared ones for an object in none.
    static Random& RandomOf(const SceneObject& object);

private:
    friend class SceneObject;
    friend class SceneManager;

    std::string _name;
    std::vector<SceneObject*> _roots;
    bool _loaded = true;
    Random _random;
};

enum class LoadSceneMode : uint8_t {
    Single,    // replaces every loaded scene; the objects kept across scenes stay
    Additive,  // joins the loaded ones; the active scene stays
};

// A scene load under way. It completes at the end of a frame, when the scene is built and swapped in.
class SceneLoad {
public:
    SceneLoad(std::string sceneName, LoadSceneMode mode) : _sceneName(std::move(sceneName)), _mode(mode) {}

    const std::string& sceneName() const { return _sceneName; }
    LoadSceneMode mode() const { return _mode; }
    // From 0 to 1, as the content reports it; 1 once done.
    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    // Done and the scene stands; false when the scene could not be built.
    bool succeeded() const { return _succeeded; }
    // The loaded scene, while it stays loaded.
    Scene* scene() const;

    Event<const SceneLoad&> completed;

private:
    friend class SceneManager;
    std::string _sceneName;
    LoadSceneMode _mode;
    float _progress = 0;
    bool _done = false;
    bool _succeeded = false;
    Scene* _scene = nullptr;
};

// Builds the objects of the scene named scene.name() into it and may report progress from 0 to 1. False,
// or a throw, when there is no such scene or it cannot be built. The content loader registers it.
using SceneBuilder = std::function<bool(Scene& scene, const std::function<void(float progress)>& reportProgress)>;

// The scenes that are loaded, the active one (where new objects go), and the scene of the objects that are
// kept across scene changes.
class SceneManager {
public:
    static SceneManager& Instance();
    static void Reset();

    // Raised when another scene became the active one (a replacing load, or SetActiveScene), after its
    // objects stand.
    Event<Scene&> activeSceneChanged;

    Scene& activeScene();
    void SetActiveScene(Scene& scene);
    Scene& keptScene();
    std::span<const std::unique_ptr<Scene>> scenes() const { return _scenes; }
    Scene* FindScene(std::string_view name) const;

    // A new empty scene; it becomes active when asked.
    Scene& CreateScene(std::string name, bool makeActive = false);
    // Destroys the scene's objects now and forgets it. The active scene moves to the last one left.
    void UnloadScene(Scene& scene);

    void SetSceneBuilder(SceneBuilder builder) { _builder = std::move(builder); }
    // Loads the named scene at the end of this frame; a replacing load makes it the active scene. The
    // created and enabled hooks of its objects run once it all stands and the replaced scenes are gone.
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    // The frame boundary: builds and swaps in the loads asked for so far. The frame loop calls it.
    void ApplyPendingLoads();

private:
    void Apply(SceneLoad& load);
    void RaiseActiveSceneChanged(Scene& scene);
    bool Build(Scene& scene, SceneLoad& load);

    SceneBuilder _builder;
    std::vector<std::shared_ptr<SceneLoad>> _pending;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _active = nullptr;
    std::unique_ptr<Scene> _kept;
};

}  // namespace mv8k::engine
