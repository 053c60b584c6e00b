#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace mv8k::app {

// A read-only snapshot of registered components of one class or interface, in registration order. It keeps
// what it listed when the registry changes; a new lookup gives a new list.
template <class T>
class ComponentList {
public:
    using List = std::vector<std::shared_ptr<T>>;

    ComponentList() : _list(std::make_shared<const List>()) {}
    explicit ComponentList(std::shared_ptr<const List> list) : _list(std::move(list)) {}

    std::size_t size() const { return _list->size(); }
    bool empty() const { return _list->empty(); }
    const std::shared_ptr<T>& operator[](std::size_t index) const { return _list->at(index); }
    typename List::const_iterator begin() const { return _list->begin(); }
    typename List::const_iterator end() const { return _list->end(); }
    // The same snapshot: two lookups between changes share one list.
    bool SameAs(const ComponentList& other) const { return _list == other._list; }

private:
    std::shared_ptr<const List> _list;
};

}  // namespace mv8k::app
