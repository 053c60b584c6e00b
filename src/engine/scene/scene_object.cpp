/*
 * Builds scene objects, moves them between parents and scenes, delivers messages by method name
 * and takes whole trees down. An object's _scene pointer is handed down to its whole subtree,
 * while a scene's root list holds only the tops. Creation, reparenting and activity changes end in
 * SceneGraph's Refresh, which runs the hooks, so the object's own fields are set before it.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/scene/scene_changes.h"
#include "engine/scene/scene_graph.h"

namespace mv8k::engine {

SceneObject::SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    return CreateWith(ObjectStore::Instance().New<Transform>(), std::move(name), parent);
}

SceneObject& SceneObject::CreateWith(Transform& transform, std::string name, Transform* parent) {
    auto& object = ObjectStore::Instance().New<SceneObject>();
    object.SetName(std::move(name));
    transform._owner = &object;
    object._components.push_back(&transform);
    object._transform = &transform;
    // Set before the transform is attached, because JoinRoots does nothing for an object without a
    // scene.
    object._scene = parent ? parent->sceneObject()._scene : &SceneManager::Instance().activeScene();
    transform.Attach(parent, SIZE_MAX);
    transform.OnAttached();
    SceneGraph::Instance().Refresh(object);
    return object;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Only the object's own wish; Refresh works out the rest. Under an inactive parent the flag
    // changes but no hook runs.
    _activeSelf = active;
    SceneGraph::Instance().Refresh(*this);
}

void SceneObject::SetLayer(int layer) {
    Check(layer >= 0 && layer < layerCount, "A layer must be from 0 to 31, not {}", layer);
    _layer = layer;
}

Component& SceneObject::Attach(Component& component) {
    component._owner = this;
    _components.push_back(&component);
    SceneChanges::StructureChanged();
    component.OnAttached();
    // Only behaviours have hooks to run. The refresh covers the whole subtree, but finds nothing
    // to do for behaviours already in line.
    if (component.As<SceneBehaviour>()) SceneGraph::Instance().Refresh(*this);
    return component;
}

Component* SceneObject::AddComponent(const Type& type) {
    auto created = type.CreateEngineObject();
    auto* component = dynamic_cast<Component*>(created.get());
    // Null for a type that is no component, and for a transform, which an object gets only when it
    // is made. `created` still owns the new object here, so a refusal discards it.
    if (!component || dynamic_cast<Transform*>(component)) return nullptr;
    ObjectStore::Instance().Adopt(std::move(created));
    return &Attach(*component);
}

void SceneObject::ForgetComponent(Component& component) {
    std::erase(_components, &component);
    SceneChanges::StructureChanged();
}

void SceneObject::OnParentChanged() {
    // An object that becomes a root stays in the scene it was in. The scene is settled before
    // Refresh, so hooks see the new one.
    Scene* scene = _transform->parent() ? _transform->parent()->sceneObject()._scene : _scene;
    MoveToScene(scene);
    SceneGraph::Instance().Refresh(*this);
}

// Changes the pointers of the subtree only; root lists are left to the caller.
void SceneObject::MoveToScene(Scene* scene) {
    _scene = scene;
    for (Transform* child : _transform->children()) child->sceneObject().MoveToScene(scene);
}

void SceneObject::JoinRoots(std::size_t index) {
    if (!_scene) return;
    auto& roots = _scene->_roots;
    // An index past the end means last: with 3 roots SIZE_MAX is cut to 3, while 1 makes the
    // object the second root.
    roots.insert(roots.begin() + static_cast<std::ptrdiff_t>(std::min(index, roots.size())), this);
}

void SceneObject::LeaveRoots() {
    if (_scene) std::erase(_scene->_roots, this);
}

std::size_t SceneObject::RootIndex() const {
    if (!_scene) return 0;
    const auto& roots = _scene->_roots;
    // Gives the number of roots when the object is not among them.
    return static_cast<std::size_t>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

void SceneObject::KeepAcrossScenes() {
    Check(_transform->parent() == nullptr, "Only root objects can be kept across scenes: {}", name());
    Scene& kept = SceneManager::Instance().keptScene();
    if (_scene == &kept) return;
    // Leaving comes before the move and joining after it, since both work on the root list of the
    // current _scene.
    LeaveRoots();
    MoveToScene(&kept);
    JoinRoots(SIZE_MAX);
}

namespace {
// The reflected method `name` of a component that takes no argument, or one when `argument` is given.
void Deliver(Component& component, std::string_view name, const Value& argument) {
    const Type* type = FindTypeOf(typeid(component));
    if (!type) return;
    for (const Member* method : type->FindMethods(name)) {
        // Without an argument, methods with one parameter are passed over. With one, the first
        // method found that takes none or one is called.
        if (method->parameters.size() > 1 || (method->parameters.size() == 1 && argument.isNone())) continue;
        // The dynamic_cast to void* gives the address of the most derived object, which matches
        // `type`; CastTo then leads to the part that declares the method.
        void* self = type->CastTo(dynamic_cast<void*>(&component), *method->declaringType);
        const Value arguments[] = {argument};
        try {
            // The span is as long as the parameter list, so a method without parameters gets no
            // argument even when one was sent.
            method->invoke(self, std::span<const Value>(arguments, method->parameters.size()));
        } catch (const std::exception& fault) {
            Log::Fault(name, fault, &component);
        }
        return;
    }
}
}  // namespace

void SceneObject::SendMessage(std::string_view name, const Value& argument) {
    // Handles, because a called method may destroy components that are still to come.
    std::vector<Handle<Component>> targets(_components.begin(), _components.end());
    for (auto& target : targets)
        if (auto* component = target.TryGet()) Deliver(*component, name, argument);
}

void SceneObject::BroadcastMessage(std::string_view name, const Value& argument) {
    // Collected from the whole tree before the first delivery, so components added by a receiver
    // do not get this message.
    std::vector<Handle<Component>> targets;
    VisitTree(false, [&](const SceneObject& object) {
        targets.insert(targets.end(), object._components.begin(), object._components.end());
        return true;
    });
    for (auto& target : targets)
        if (auto* component = target.TryGet()) Deliver(*component, name, argument);
}

void SceneObject::OnDestroyObject() {
    // The whole tree is disabled while it still stands. Children go next, then components from
    // last to first: of transform, A and B, first B, then A. The transform goes last, as the steps
    // before it still need it.
    SceneGraph::Instance().Deactivate(*this);
    std::vector<Transform*> children(_transform->children().begin(), _transform->children().end());
    for (Transform* child : children) ObjectStore::Instance().DestroyImmediate(child->sceneObject());
    std::vector<Component*> components(_components.rbegin(), _components.rend());
    for (Component* component : components)
        if (component != _transform) ObjectStore::Instance().DestroyImmediate(*component);
    _transform->Detach();
    ObjectStore::Instance().DestroyImmediate(*_transform);
    _components.clear();
}

}  // namespace mv8k::engine
