#pragma once

#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/type.h"
#include "engine/core/value.h"
#include "engine/core/value_traits.h"

namespace mv8k::binding {

// A small record of a component's settings (a table row, a condition) that is kept by value. It travels in a
// Value as the list of its registered fields, so that a copy of a scene tree remaps the objects inside it;
// content writes it as a mapping of those fields.
struct BindingRecord {};

namespace detail {
std::vector<const engine::Member*> RecordFields(const engine::Type& type);
engine::Value RecordToValue(const engine::Type* type, const void* record);
bool RecordFromValue(const engine::Type* type, void* record, const engine::Value& value);
}  // namespace detail

}  // namespace mv8k::binding

namespace mv8k::engine {
template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_base_of_v<binding::BindingRecord, T>>> {
    static Value ToValue(const T& record) { return binding::detail::RecordToValue(TypeOf<T>(), &record); }
    static std::optional<T> FromValue(const Value& value) {
        if (value.isNone()) return T();
        if (const T* object = value.AsObject<T>()) return *object;
        T record;
        if (!binding::detail::RecordFromValue(TypeOf<T>(), &record, value)) return std::nullopt;
        return record;
    }
};
}  // namespace mv8k::engine
