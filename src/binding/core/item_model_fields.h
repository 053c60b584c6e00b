#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "binding/core/item_model.h"
#include "engine/core/type_builder.h"

namespace mv8k::binding::ItemModelFields {

// A field of the item that the model shows under another name.
struct Renamed {
    std::string_view field;
    std::string_view property;
};

// Derives a view model's forwarding properties from the described fields of its item: each field of TItem
// becomes a read-only property of TModel (an ItemModel over a TItem) under its own name, or under the one
// `renamed` gives it. Without an item a property reads what a new TItem holds.
template <class TItem, class TModel>
requires std::derived_from<TModel, ItemModel> && std::default_initializable<TItem>
void Forward(engine::TypeBuilder<TModel>& type, const std::vector<Renamed>& renamed = {}) {
    engine::Type described;
    engine::TypeBuilder<TItem> item(described);
    TItem::Describe(item);
    const auto blank = std::make_shared<TItem>();
    for (const engine::Member& field : described.ownMembers()) {
        if (field.kind != engine::MemberKind::Field) continue;
        std::string name = field.name;
        for (const Renamed& each : renamed)
            if (each.field == name) name = std::string(each.property);
        type.DerivedProperty(std::move(name), field.valueType,
                             [get = field.get, fallback = field.get(blank.get())](const TModel& model) {
                                 auto held = model.template GetItem<TItem>();
                                 return held ? get(held.get()) : fallback;
                             });
    }
}

}  // namespace mv8k::binding::ItemModelFields
