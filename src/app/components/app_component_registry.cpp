/*
 * Holds the registered components in one ordered list and answers lookups by C++ type and by
 * reflected type, each from its own cache. Changes to the list end in Changed, which clears both
 * caches before it raises the event, so a subscriber that looks up again gets a list built from
 * the new set.
 */
#include "app/components/app_component_registry.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/process_wide.h"
#include "engine/core/type.h"

namespace mv8k::app::AppComponentRegistry {

namespace {
struct Registry : engine::ProcessWide<Registry> {
    engine::Event<> componentListChanged;
    std::vector<Object> components;
    // The value is a type-erased ComponentList<T>::List stored under typeid(T). GetAll<T> casts it
    // back without a check, so key and list type must agree.
    std::unordered_map<std::type_index, std::shared_ptr<const void>> cache;
    std::unordered_map<const engine::Type*, ComponentList<AppObject>> reflectedCache;
};

Registry& RegistryState() {
    return Registry::Instance();
}

// The cache is dropped, not changed: lists handed out stay snapshots.
void Changed() {
    Registry& registry = RegistryState();
    registry.cache.clear();
    registry.reflectedCache.clear();
    registry.componentListChanged.Invoke();
}

bool RemoveFirst(std::vector<Object>& components, const AppObject* component) {
    const auto it = std::ranges::find_if(components, [&](const Object& entry) { return entry.get() == component; });
    if (it == components.end()) return false;
    components.erase(it);
    return true;
}
}  // namespace

engine::Event<>& componentListChanged() {
    return RegistryState().componentListChanged;
}

ComponentList<AppObject> GetAll(const engine::Type& type) {
    Registry& registry = RegistryState();
    if (auto it = registry.reflectedCache.find(&type); it != registry.reflectedCache.end()) return it->second;
    auto list = std::make_shared<ComponentList<AppObject>::List>();
    for (const Object& component : registry.components) {
        // The typeid of the dereferenced pointer is the object's most derived class, so IsA also
        // matches queries for its bases.
        const engine::Type* runtime = engine::FindTypeOf(typeid(*component));
        if (runtime && runtime->IsA(type)) list->push_back(component);
    }
    // Copies of a ComponentList share one vector, so the cache and the caller hold the same
    // snapshot.
    ComponentList<AppObject> result(std::move(list));
    registry.reflectedCache.emplace(&type, result);
    return result;
}

Object Get(const engine::Type& type) {
    auto all = GetAll(type);
    return all.empty() ? nullptr : all[0];
}

void AddComponent(Object component) {
    RegistryState().components.push_back(std::move(component));
    Changed();
}

void AddComponents(std::span<const Object> components) {
    auto& list = RegistryState().components;
    // The span must not view the registry's own list, because the insert can move that storage.
    list.insert(list.end(), components.begin(), components.end());
    Changed();
}

void RemoveComponent(const AppObject* component) {
    RemoveFirst(RegistryState().components, component);
    Changed();
}

int32_t RemoveComponents(std::span<const Object> components) {
    int32_t count = 0;
    // Each element takes out one registration. With [a, b, a] registered, passing {a, a, c}
    // returns 2 and leaves [b].
    for (const Object& component : components)
        if (RemoveFirst(RegistryState().components, component.get())) ++count;
    if (count > 0) Changed();
    return count;
}

int32_t RemoveComponents(const std::function<bool(const Object&)>& predicate) {
    // Drops every registration that matches, repeated ones included. The predicate runs while the
    // vector is being compacted, so it must not add or remove components.
    const auto count = static_cast<int32_t>(std::erase_if(RegistryState().components, predicate));
    if (count > 0) Changed();
    return count;
}

void Reset() {
    Registry::Reset();
}

namespace detail {
std::span<const Object> Components() {
    // A view of the live list, valid only until the next add or remove.
    return RegistryState().components;
}
std::shared_ptr<const void> Cached(std::type_index type) {
    auto& cache = RegistryState().cache;
    auto it = cache.find(type);
    // Null means not cached. A lookup that matched nothing is stored as a pointer to an empty
    // list, so it is not repeated before the next change.
    return it == cache.end() ? nullptr : it->second;
}
void Cache(std::type_index type, std::shared_ptr<const void> list) {
    RegistryState().cache[type] = std::move(list);
}
}  // namespace detail

}  // namespace mv8k::app::AppComponentRegistry
