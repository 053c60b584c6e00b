#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/value.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace mv8k::engine {

class Scene;
class Type;

// An object of the scene tree: a transform and the components on it. Made with Create, gone with Destroy.
class SceneObject : public EngineObject {
public:
    static constexpr int layerCount = 32;

    // A new active object at the end of `parent`'s children, or of the active scene's roots.
    static SceneObject& Create(std::string name = "Object", Transform* parent = nullptr);
    // The same with a transform of a derived kind (an interface object's RectTransform).
    template <class T>
    static SceneObject& Create(std::string name, Transform* parent = nullptr);

    Transform& transform() const { return *_transform; }
    Scene* scene() const { return _scene; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    // Activation runs the created and enabled hooks of the tree below; deactivation the disabled ones.
    void SetActive(bool active);

    int layer() const { return _layer; }
    void SetLayer(int layer);
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    // A component of a registered type, by reflection; nullptr when the type is no component.
    Component* AddComponent(const Type& type);

    std::span<Component* const> components() const { return _components; }

    // The first live component that is a T (a class or an interface).
    template <class T>
    T* GetComponent() const {
        for (Component* component : _components)
            if (auto* found = component->As<T>(); found && !component->isDestroying()) return found;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& result) const {
        for (Component* component : _components)
            if (auto* found = component->As<T>(); found && !component->isDestroying()) result.push_back(found);
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const SceneObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& result, bool includeInactive = false) const {
        VisitTree(includeInactive, [&](const SceneObject& object) {
            object.GetComponents(result);
            return true;
        });
    }
    // This object, then its ancestors; inactive objects only when asked.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* node = _transform; node; node = node->parent()) {
            const SceneObject& object = node->sceneObject();
            if (!includeInactive && !object.activeInHierarchy()) continue;
            if (T* found = object.GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInParent(std::vector<T*>& result, bool includeInactive = false) const {
        for (const Transform* node = _transform; node; node = node->parent()) {
            const SceneObject& object = node->sceneObject();
            if (includeInactive || object.activeInHierarchy()) object.GetComponents(result);
        }
    }

    // Calls the reflected method `name` on every behaviour of this object (SendMessage) or of its active tree
    // (BroadcastMessage), with the argument when the method takes one.
    void SendMessage(std::string_view name, const Value& argument = {});
    void BroadcastMessage(std::string_view name, const Value& argument = {});

    // Keeps the object (a root) when the scene is replaced.
    void KeepAcrossScenes();

    SceneObject();

protected:
    void OnDestroyObject() override;

private:
    friend class Component;
    friend class Transform;
    friend class SceneGraph;
    friend class Scene;

    template <class F>
    void VisitTree(bool includeInactive, F&& visit) const {
        if (!includeInactive && !_activeInHierarchy) return;
        VisitTreeNode(includeInactive, visit);
    }
    template <class F>
    bool VisitTreeNode(bool includeInactive, F& visit) const {
        if (!visit(*this)) return false;
        for (Transform* child : _transform->children()) {
            const SceneObject& object = child->sceneObject();
            if (!includeInactive && !object.activeInHierarchy()) continue;
            if (!object.VisitTreeNode(includeInactive, visit)) return false;
        }
        return true;
    }

    static SceneObject& CreateWith(Transform& transform, std::string name, Transform* parent);
    Component& Attach(Component& component);
    void OnParentChanged();
    void JoinRoots(std::size_t index);
    void LeaveRoots();
    std::size_t RootIndex() const;
    void MoveToScene(Scene* scene);
    void ForgetComponent(Component& component);

    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    std::vector<Component*> _components;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
};

}  // namespace mv8k::engine

#include "engine/core/object_store.h"

namespace mv8k::engine {

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "only components go on scene objects");
    return static_cast<T&>(Attach(ObjectStore::Instance().New<T>(std::forward<Args>(args)...)));
}

template <class T>
SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, T>, "scene objects are made with a kind of transform");
    return CreateWith(ObjectStore::Instance().New<T>(), std::move(name), parent);
}

template <class T>
T* Component::GetComponent() const {
    return _owner->GetComponent<T>();
}

}  // namespace mv8k::engine
