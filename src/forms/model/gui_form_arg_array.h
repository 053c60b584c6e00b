#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/value.h"
#include "engine/core/value_traits.h"
#include "foundation/change/changeable.h"

namespace mv8k::forms {

// A named-value table; keys compare by GUIFormArgUtils::IsSameKey.
class IValueTable : public foundation::IChangeable {
public:
    // True and the value when the table holds the key, else false and none.
    virtual bool GetValue(std::string_view key, engine::Value& value) const = 0;
};

namespace GUIFormArgUtils {
// Ordinal comparison ignoring case.
bool IsSameKey(std::string_view key, std::string_view other);
}  // namespace GUIFormArgUtils

struct GUIFormArg {
    std::string key;
    engine::Value value;
};

// The arguments of an open: an ordered list in which a key may stand several times; the earliest wins.
// Held by reference: the layer keeps and delivers the opener's very array.
class GUIFormArgArray : public IValueTable {
public:
    std::vector<GUIFormArg> args;

    GUIFormArgArray& Add(std::string key, engine::Value value);
    GUIFormArgArray& Add(std::string key, std::function<void()> callback);
    // A callback of untyped arguments that converts each to its declared type: none stays the type's empty
    // value, another type is a Fault.
    template <class... T>
    requires(sizeof...(T) >= 1 && sizeof...(T) <= 4) GUIFormArgArray& Add(std::string key,
                                                                          std::function<void(T...)> callback) {
        engine::Callback untyped = [callback = std::move(callback)](std::span<const engine::Value> values) {
            engine::Check(values.size() >= sizeof...(T), "Callback takes {} arguments, {} given", sizeof...(T),
                          values.size());
            Call(callback, values, std::index_sequence_for<T...>());
            return engine::Value();
        };
        return Add(std::move(key), engine::Value(std::move(untyped)));
    }

    bool Has(std::string_view key) const;
    bool GetValue(std::string_view key, engine::Value& value) const override;
    engine::Value Get(std::string_view key) const;
    // Raises `changed` (Add does not).
    void MarkAsChanged() override;

private:
    template <class A>
    static A Convert(const engine::Value& value) {
        if (value.isNull()) return A{};
        auto converted = engine::FromValue<A>(value);
        engine::Check(converted.has_value(), "Specified cast is not valid");
        return std::move(*converted);
    }
    template <class... T, std::size_t... I>
    static void Call(const std::function<void(T...)>& callback, std::span<const engine::Value> values,
                     std::index_sequence<I...>) {
        callback(Convert<std::decay_t<T>>(values[I])...);
    }
};

}  // namespace mv8k::forms
