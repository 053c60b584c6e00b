/*
 * Reads a list out of the item that the base model holds. The other readers all go through
 * Elements, which answers a missing item with a null pointer and an item of another kind with a
 * fault. Nothing is cached.
 */
#include "binding/library/list_model.h"

#include "engine/core/fault.h"
#include "engine/core/type_builder.h"

namespace mv8k::binding {

void ListModel::Describe(engine::TypeBuilder<ListModel>& type) {
    using T = ListModel;
    type.Base<ItemModel>()
        .Property("list", &T::list)
        .Property("count", &T::count)
        .Property("hasElements", &T::hasElements)
        .Property("firstElement", &T::firstElement)
        .Property("lastElement", &T::lastElement);
}

const engine::ValueList* ListModel::Elements() const {
    if (item().isNull()) return nullptr;
    engine::Check(item().kind() == engine::Value::Kind::List, "The item of {} is no list", name());
    return &item().AsList();
}

engine::Value ListModel::list() const {
    // Asking Elements first makes an item that is no list fault here too, instead of being handed
    // out.
    return Elements() ? item() : engine::Value();
}

int ListModel::count() const {
    const auto* elements = Elements();
    return elements ? static_cast<int>(elements->size()) : 0;
}

// An empty list gives the same default value as a missing item.
engine::Value ListModel::firstElement() const {
    const auto* elements = Elements();
    return elements && !elements->empty() ? elements->front() : engine::Value();
}

engine::Value ListModel::lastElement() const {
    const auto* elements = Elements();
    return elements && !elements->empty() ? elements->back() : engine::Value();
}

}  // namespace mv8k::binding
