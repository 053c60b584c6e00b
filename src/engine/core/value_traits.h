/*
 * Converts C++ types to and from Value through the ValueTraits specialisation chosen at compile
 * time for the type. The free ToValue and FromValue forward to it, and vectors and functions call
 * it again for their items, arguments and results. A FromValue checks the kind before it reads, so
 * a mismatch comes back as an empty optional and not as a Fault from the typed read. None is
 * accepted as the empty state by strings, pointers, handles, vectors and functions, but not by
 * numbers, bools or enums.
 */
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/value.h"

namespace mv8k::engine {

// How a C++ type goes into a Value and back. FromValue gives nothing when the value cannot be one.
// Specialise it for a type of your own that is not an enum, an object or a list.
template <class T, class = void>
struct ValueTraits;

// A type without a specialisation makes this false and not a compile error, as the primary
// template is only declared. Only signatures are checked: a vector of an unconvertible type still
// passes, and fails when its conversion is instantiated.
template <class T>
concept ValueConvertible = requires(const T& value, const Value& boxed) {
    { ValueTraits<T>::ToValue(value) } -> std::same_as<Value>;
    { ValueTraits<T>::FromValue(boxed) } -> std::same_as<std::optional<T>>;
};

template <class T>
Value ToValue(const T& value) {
    return ValueTraits<T>::ToValue(value);
}
template <class T>
std::optional<T> FromValue(const Value& value) {
    return ValueTraits<T>::FromValue(value);
}

template <>
struct ValueTraits<Value> {
    static Value ToValue(const Value& value) { return value; }
    static std::optional<Value> FromValue(const Value& value) { return value; }
};

template <>
struct ValueTraits<bool> {
    static Value ToValue(bool value) { return value; }
    static std::optional<bool> FromValue(const Value& value) {
        // Numbers are not taken as truth values: Int 1 gives nothing.
        if (value.kind() != Value::Kind::Bool) return std::nullopt;
        return value.AsBool();
    }
};

// Integers keep their low bits when the value is wider; floats are range-guarded and truncated.
template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    // An unsigned 64-bit value above the signed maximum is stored as a negative number, and the
    // cast in FromValue restores it.
    static Value ToValue(T value) { return Value(static_cast<int64_t>(value)); }
    static std::optional<T> FromValue(const Value& value) {
        switch (value.kind()) {
            // Narrowing wraps: 300 read as uint8_t gives 44.
            case Value::Kind::Int: return static_cast<T>(value.AsInt());
            case Value::Kind::Enum: return static_cast<T>(value.AsEnum().value);
            case Value::Kind::Float: {
                const double number = value.AsFloat();
                if (!(number >= -9.2e18 && number <= 9.2e18)) return std::nullopt;
                // Goes by way of int64_t because casting a double straight to a type too small for
                // it is undefined. For uint8_t, 300.7 becomes 300 and then 44.
                return static_cast<T>(static_cast<int64_t>(number));
            }
            default: return std::nullopt;
        }
    }
};

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static Value ToValue(T value) { return Value(static_cast<double>(value)); }
    static std::optional<T> FromValue(const Value& value) {
        // Int passes as well, so 3 reads as 3.0; an Enum does not.
        if (!value.isNumber()) return std::nullopt;
        return static_cast<T>(value.AsFloat());
    }
};

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    // The type pointer is null when T was never registered; the number is stored either way.
    static Value ToValue(T value) { return Value(EnumValue{TypeOf<T>(), static_cast<int64_t>(value)}); }
    static std::optional<T> FromValue(const Value& value) {
        if (value.kind() == Value::Kind::Enum) return static_cast<T>(value.AsEnum().value);
        if (value.kind() == Value::Kind::Int) return static_cast<T>(value.AsInt());
        return std::nullopt;
    }
};

template <>
struct ValueTraits<std::string> {
    static Value ToValue(const std::string& value) { return value; }
    static std::optional<std::string> FromValue(const Value& value) {
        if (value.kind() == Value::Kind::Text) return value.AsText();
        // Other kinds are not formatted into text: Int 5 gives nothing, not "5".
        if (value.isNone()) return std::string();
        return std::nullopt;
    }
};

// Plain values stored in the variant as they are.
template <class T, Value::Kind kind, auto read>
struct PlainValueTraits {
    static Value ToValue(const T& value) { return Value(value); }
    static std::optional<T> FromValue(const Value& value) {
        // The kind argument must be the one that the read member expects, so that the call below
        // cannot end in a Fault.
        if (value.kind() != kind) return std::nullopt;
        return (value.*read)();
    }
};
template <>
struct ValueTraits<TimeSpan> : PlainValueTraits<TimeSpan, Value::Kind::TimeSpan, &Value::AsTimeSpan> {};
template <>
struct ValueTraits<DateTime> : PlainValueTraits<DateTime, Value::Kind::Date, &Value::AsDate> {};
template <>
struct ValueTraits<Color> : PlainValueTraits<Color, Value::Kind::Color, &Value::AsColor> {};
template <>
struct ValueTraits<glm::vec2> : PlainValueTraits<glm::vec2, Value::Kind::Vector2, &Value::AsVector2> {};
template <>
struct ValueTraits<glm::vec3> : PlainValueTraits<glm::vec3, Value::Kind::Vector3, &Value::AsVector3> {};
template <>
struct ValueTraits<glm::vec4> : PlainValueTraits<glm::vec4, Value::Kind::Vector4, &Value::AsVector4> {};
template <>
struct ValueTraits<Rect> : PlainValueTraits<Rect, Value::Kind::Rect, &Value::AsRect> {};

template <class T>
struct ValueTraits<std::shared_ptr<T>> {
    static Value ToValue(const std::shared_ptr<T>& value) { return Value(value); }
    static std::optional<std::shared_ptr<T>> FromValue(const Value& value) {
        if (value.isNone()) return std::shared_ptr<T>();
        // The result shares ownership with the value, so the object outlives it if need be. An
        // engine object has no shared owner and gives nothing here.
        if (auto object = value.AsShared<T>()) return object;
        return std::nullopt;
    }
};

template <class T>
struct ValueTraits<Handle<T>> {
    static Value ToValue(const Handle<T>& value) { return Value(value); }
    static std::optional<Handle<T>> FromValue(const Value& value) {
        if (value.isNone()) return Handle<T>();
        if (auto* object = value.AsObject<T>()) return Handle<T>(object);
        // Reached when no live T was found. A destroyed engine object becomes an empty handle,
        // while a live object that is not a T falls through to nothing.
        if (value.isNull()) return Handle<T>();
        return std::nullopt;
    }
};

template <class T>
struct ValueTraits<std::vector<T>> {
    static Value ToValue(const std::vector<T>& values) {
        ValueList list;
        list.reserve(values.size());
        // Items are converted one by one into a new list, so later changes to the vector do not
        // reach the value.
        for (const auto& value : values) list.push_back(ValueTraits<T>::ToValue(value));
        return Value(std::move(list));
    }
    static std::optional<std::vector<T>> FromValue(const Value& value) {
        if (value.isNone()) return std::vector<T>();
        if (value.kind() != Value::Kind::List) return std::nullopt;
        std::vector<T> result;
        result.reserve(value.AsList().size());
        for (const auto& item : value.AsList()) {
            auto converted = ValueTraits<T>::FromValue(item);
            // One bad item fails the whole list: 1 and "x" read as a vector of int give nothing,
            // not a shorter vector.
            if (!converted) return std::nullopt;
            result.push_back(std::move(*converted));
        }
        return result;
    }
};

template <class R, class... Args>
struct ValueTraits<std::function<R(Args...)>> {
    using Function = std::function<R(Args...)>;
    static Value ToValue(const Function& function) {
        // An empty function becomes None, which FromValue turns back into an empty function.
        if (!function) return {};
        // The lambda keeps its own copy of the function, and the index sequence pairs each
        // parameter with the argument at its position.
        return Value(Callback([function](std::span<const Value> arguments) -> Value {
            return Invoke(function, arguments, std::index_sequence_for<Args...>());
        }));
    }
    static std::optional<Function> FromValue(const Value& value) {
        if (value.isNone()) return Function();
        if (value.kind() != Value::Kind::Callback) return std::nullopt;
        // Capturing the value keeps the shared callback alive for as long as the returned function
        // exists.
        return Function([value](Args... args) -> R {
            // The leading empty Value keeps the array from having zero length when there are no
            // arguments, and subspan drops it again: two arguments make three entries and a span
            // of two. The engine:: prefix is needed because the members of the same name hide the
            // free functions.
            const Value arguments[] = {Value(), engine::ToValue<std::decay_t<Args>>(args)...};
            Value result = value.Call(std::span<const Value>(arguments).subspan(1));
            // A result that cannot be converted becomes a default R, so R must be default
            // constructible.
            if constexpr (!std::is_void_v<R>) return engine::FromValue<R>(result).value_or(R());
        });
    }

private:
    template <std::size_t... I>
    static Value Invoke(const Function& function, std::span<const Value> arguments, std::index_sequence<I...>) {
        // Extra arguments are ignored; too few must stop here, before arguments[I] reads past the
        // end of the span.
        if (arguments.size() < sizeof...(Args)) ThrowFault("Too few arguments for a callback");
        if constexpr (std::is_void_v<R>) {
            // An argument of the wrong kind makes value() throw std::bad_optional_access before
            // the function runs. The converted arguments are temporaries that last until the call
            // returns.
            function(engine::FromValue<std::decay_t<Args>>(arguments[I]).value()...);
            return {};
        } else {
            return engine::ToValue<R>(function(engine::FromValue<std::decay_t<Args>>(arguments[I]).value()...));
        }
    }
};

}  // namespace mv8k::engine
