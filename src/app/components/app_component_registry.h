#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <typeindex>
#include <vector>

#include "app/components/app_object.h"
#include "app/components/component_list.h"
#include "engine/core/event.h"

namespace mv8k::engine {
class Type;
}  // namespace mv8k::engine

namespace mv8k::app {

// The process-wide lookup of live components by class or interface. Features register theirs in batches,
// scene-behaviour components one by one. Lookups are cached per queried type until the next change, which
// clears the whole cache; lists handed out before stay as they were. The same object may be registered more
// than once and is then listed as often. Main thread only.
namespace AppComponentRegistry {

using Object = std::shared_ptr<AppObject>;

// Raised after every change of the registered set, once per batch.
engine::Event<>& componentListChanged();

// Every registered component that is a T, in registration order.
template <class T>
ComponentList<T> GetAll();
// The first registered component that is a T, or null.
template <class T>
std::shared_ptr<T> Get() {
    auto all = GetAll<T>();
    return all.empty() ? nullptr : all[0];
}
// By reflected type: components whose registered class is `type` or derives from it. Components of
// unregistered classes are not found this way.
ComponentList<AppObject> GetAll(const engine::Type& type);
Object Get(const engine::Type& type);

void AddComponent(Object component);
void AddComponents(std::span<const Object> components);
// Removes the first registration of the object; the list counts as changed even when it was not there.
void RemoveComponent(const AppObject* component);
// Removes the first registration of each; the list changes only when one was found. Returns how many were.
int32_t RemoveComponents(std::span<const Object> components);
int32_t RemoveComponents(const std::function<bool(const Object&)>& predicate);

// Forgets every component, the cache and the subscribers of componentListChanged.
void Reset();

namespace detail {
std::span<const Object> Components();
std::shared_ptr<const void> Cached(std::type_index type);
void Cache(std::type_index type, std::shared_ptr<const void> list);
}  // namespace detail

template <class T>
ComponentList<T> GetAll() {
    using List = typename ComponentList<T>::List;
    if (auto cached = detail::Cached(typeid(T))) return ComponentList<T>(std::static_pointer_cast<const List>(cached));
    auto list = std::make_shared<List>();
    for (const Object& component : detail::Components())
        if (auto typed = std::dynamic_pointer_cast<T>(component)) list->push_back(std::move(typed));
    detail::Cache(typeid(T), list);
    return ComponentList<T>(std::move(list));
}

}  // namespace AppComponentRegistry

}  // namespace mv8k::app
