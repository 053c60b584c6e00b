/*
 * Mirrors a registry lookup in a member, either the first T or all of them, so that readers need
 * no lookup of their own. Enable subscribes to the registry's change event and fills the member;
 * the event then refills it after each change. Disable ends the subscription and drops what was
 * held.
 */
#pragma once

#include <memory>
#include <vector>

#include "app/components/app_component_registry.h"

namespace mv8k::app {

// Follows the registry while enabled: after every change it holds the first registered T, or null.
template <class T>
class AppComponentRuntimeReference {
public:
    AppComponentRuntimeReference() = default;
    // The subscribed callback captures this, so a copy would share a subscription that refreshes
    // the original. Declaring the copies deleted also leaves the class without moves, which keeps
    // its address fixed while enabled.
    AppComponentRuntimeReference(const AppComponentRuntimeReference&) = delete;
    AppComponentRuntimeReference& operator=(const AppComponentRuntimeReference&) = delete;

    void Enable() {
        _subscription = AppComponentRegistry::componentListChanged().Subscribe([this] { Refresh(); });
        // The event reports only later changes; components registered before Enable are picked up
        // here.
        Refresh();
    }
    void Disable() {
        _subscription.End();
        _component = nullptr;
    }

    const std::shared_ptr<T>& component() const { return _component; }
    bool hasComponent() const { return _component != nullptr; }

private:
    void Refresh() { _component = AppComponentRegistry::Get<T>(); }

    std::shared_ptr<T> _component;
    // Declared last, so it is destroyed before the pointer that its callback writes.
    engine::Subscription _subscription;
};

// Follows the registry while enabled: after every change it holds all registered components of T.
template <class T>
class AppComponentRuntimeReferenceList {
public:
    AppComponentRuntimeReferenceList() = default;
    AppComponentRuntimeReferenceList(const AppComponentRuntimeReferenceList&) = delete;
    AppComponentRuntimeReferenceList& operator=(const AppComponentRuntimeReferenceList&) = delete;

    void Enable() {
        _subscription = AppComponentRegistry::componentListChanged().Subscribe([this] { Refresh(); });
        Refresh();
    }
    void Disable() {
        _subscription.End();
        _components.clear();
    }

    const std::vector<std::shared_ptr<T>>& components() const { return _components; }
    bool hasComponents() const { return !_components.empty(); }

private:
    void Refresh() {
        auto all = AppComponentRegistry::GetAll<T>();
        // Refills the same vector, so iterators taken from components() do not survive a registry
        // change.
        _components.assign(all.begin(), all.end());
    }

    std::vector<std::shared_ptr<T>> _components;
    engine::Subscription _subscription;
};

}  // namespace mv8k::app
