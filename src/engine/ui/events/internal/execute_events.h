/*
 * Delivers an event, given as a callable, to the components on a scene object that implement a
 * handler interface H. Handlers are found by dynamic cast, collected as handles and only then
 * called, and the hierarchy functions climb from a start object through its parents to the first
 * one that has a handler.
 */
#pragma once

#include <exception>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine::ExecuteEvents {

namespace detail {
template <class H>
void Handlers(const SceneObject& target, std::vector<Handle<Component>>& result) {
    for (Component* component : target.components()) {
        if (component->isDestroying() || !dynamic_cast<H*>(component)) continue;
        auto* behaviour = dynamic_cast<SceneBehaviour*>(component);
        // Components that aren't a SceneBehaviour have no enabled state to test, so they stay in.
        if (behaviour && !behaviour->isActiveAndEnabled()) continue;
        result.emplace_back(component);
    }
}
}  // namespace detail

template <class H>
bool CanHandle(const SceneObject& target) {
    std::vector<Handle<Component>> handlers;
    detail::Handlers<H>(target, handlers);
    return !handlers.empty();
}

template <class H>
bool Execute(SceneObject* target, const std::function<void(H&)>& call) {
    if (!target || !target->activeInHierarchy()) return false;
    // An earlier handler may destroy a later one, so each handle is resolved again just before its
    // call.
    std::vector<Handle<Component>> handlers;
    detail::Handlers<H>(*target, handlers);
    for (const auto& handle : handlers)
        if (Component* component = handle.TryGet()) try {
                call(dynamic_cast<H&>(*component));
            } catch (const std::exception& fault) {
                // Caught per handler, so one that throws doesn't keep the rest from hearing the
                // event.
                Log::Fault("ExecuteEvents", fault, component);
            }
    return !handlers.empty();
}

template <class H>
SceneObject* GetEventHandler(SceneObject* start) {
    for (Transform* node = start ? &start->transform() : nullptr; node; node = node->parent())
        if (CanHandle<H>(node->sceneObject())) return &node->sceneObject();
    return nullptr;
}

template <class H>
SceneObject* ExecuteHierarchy(SceneObject* start, const std::function<void(H&)>& call) {
    SceneObject* target = GetEventHandler<H>(start);
    if (target) Execute<H>(target, call);
    return target;
}

}  // namespace mv8k::engine::ExecuteEvents
