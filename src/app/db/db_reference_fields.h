#pragma once

#include <string>
#include <vector>

#include "app/db/db_item_reference.h"
#include "engine/core/type_builder.h"

namespace mv8k::app {

// Describes a reference field written in content as the record's name.
template <class T>
void ReferenceField(engine::TypeBuilder<T>& type, std::string name, DBItemReference T::*field) {
    type.Property(
        std::move(name), [field](const T& self) { return (self.*field).itemName; },
        [field](T& self, std::string itemName) { self.*field = DBItemReference(std::move(itemName)); });
}

// Describes a list of references written in content as a list of record names.
template <class T>
void ReferenceListField(engine::TypeBuilder<T>& type, std::string name, std::vector<DBItemReference> T::*field) {
    type.Property(
        std::move(name),
        [field](const T& self) {
            std::vector<std::string> names;
            for (const auto& reference : self.*field) names.push_back(reference.itemName);
            return names;
        },
        [field](T& self, std::vector<std::string> names) {
            (self.*field).clear();
            for (auto& itemName : names) (self.*field).emplace_back(std::move(itemName));
        });
}

}  // namespace mv8k::app
