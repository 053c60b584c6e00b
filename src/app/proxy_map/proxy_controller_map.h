#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace mv8k::app {

namespace detail {
// The registered short name of a type, or its C++ name without namespaces.
std::string ShortTypeName(std::type_index type);
}  // namespace detail

// Finds the controller of an item by the item's exact class. Controllers are set per class by the features
// in their construction; one set for a base class or an interface is not found for a derived class.
template <class TController, class TItem>
class ProxyControllerMap {
public:
    using Controller = std::shared_ptr<TController>;

    // Adds or replaces the controller of exactly that class.
    void Set(std::type_index type, Controller controller) {
        if (auto* entry = Find(type))
            entry->second = std::move(controller);
        else
            _map.emplace_back(type, std::move(controller));
    }
    template <class T>
    void Set(Controller controller) {
        Set(typeid(T), std::move(controller));
    }
    bool Remove(std::type_index type) {
        return std::erase_if(_map, [&](const auto& entry) { return entry.first == type; }) > 0;
    }
    void Clear() { _map.clear(); }

    // Logs an error and gives null when the class has no controller.
    Controller Get(std::type_index type) const {
        if (const auto* entry = Find(type)) return entry->second;
        engine::Log::Error("No controller {0} for type: \"{1}\"", detail::ShortTypeName(typeid(TController)),
                           detail::ShortTypeName(type));
        return nullptr;
    }
    Controller GetFor(const TItem& item) const { return Get(typeid(item)); }

    // The controllers in the order their classes were first set.
    std::vector<Controller> GetAll() const {
        std::vector<Controller> all;
        for (const auto& entry : _map) all.push_back(entry.second);
        return all;
    }

private:
    using Entry = std::pair<std::type_index, Controller>;
    const Entry* Find(std::type_index type) const {
        const auto it = std::ranges::find_if(_map, [&](const Entry& entry) { return entry.first == type; });
        return it == _map.end() ? nullptr : &*it;
    }
    Entry* Find(std::type_index type) { return const_cast<Entry*>(std::as_const(*this).Find(type)); }

    // Few classes a map: a list keeps the order and is as quick as a table.
    std::vector<Entry> _map;
};

}  // namespace mv8k::app
