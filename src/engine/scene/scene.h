#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace mv8k::engine {

class SceneObject;

// A loaded scene: its root objects in sibling order.
class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    std::span<SceneObject* const> roots() const { return _roots; }
    std::size_t rootCount() const { return _roots.size(); }
    bool isLoaded() const { return _loaded; }

private:
    friend class SceneObject;
    friend class SceneManager;

    std::string _name;
    std::vector<SceneObject*> _roots;
    bool _loaded = true;
};

// The scenes that are loaded, the active one (where new objects go), and the scene of the objects that are
// kept across scene changes.
class SceneManager {
public:
    static SceneManager& Instance();
    static void Reset();

    Scene& activeScene();
    void SetActiveScene(Scene& scene);
    Scene& keptScene();
    std::span<const std::unique_ptr<Scene>> scenes() const { return _scenes; }
    Scene* FindScene(std::string_view name) const;

    // A new empty scene; it becomes active when asked.
    Scene& CreateScene(std::string name, bool makeActive = false);
    // Destroys the scene's objects now and forgets it. The active scene moves to the last one left.
    void UnloadScene(Scene& scene);

private:
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _active = nullptr;
    std::unique_ptr<Scene> _kept;
};

}  // namespace mv8k::engine
