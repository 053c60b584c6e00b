#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/json/hash.h"
#include "foundation/json/json_value.h"

namespace mv8k::foundation {

// Converters between JSON values and T: true when the value converted; on false the result is T's default.
template <class T>
using TryConvertFromJsonFormat = std::function<bool(const JsonValue& value, T& result)>;
template <class T>
using TryConvertToJsonFormat = std::function<bool(const T& value, JsonValue& result)>;

// Access to a JSON object through converters. A missing key, a null or an unconvertible value gives the
// caller's default; only a missing object is a Fault.
namespace JsonBaseUtils {

void CheckJsonObject(const Hash* object);
inline void CheckJsonObject(const std::shared_ptr<Hash>& object) {
    CheckJsonObject(object.get());
}

// True when the value is stored exactly as a T (a 64-bit integer is no 32-bit one, nor a float); a
// JsonValue takes any value but null.
template <class T>
bool TryCastFrom(const JsonValue& value, T& result) {
    if constexpr (std::is_same_v<T, JsonValue>) {
        result = value;
        return !value.isNull();
    } else {
        if (const T* stored = value.TryGet<T>()) {
            result = *stored;
            return true;
        }
        result = T{};
        return false;
    }
}

inline bool TryCastTo(const JsonValue& value, JsonValue& result) {
    result = value;
    return true;
}

template <class T>
bool TryGet(const std::shared_ptr<Hash>& object, const TryConvertFromJsonFormat<T>& format, std::string_view key,
            T& result) {
    CheckJsonObject(object);
    result = T{};
    const JsonValue* stored = object->Find(key);
    return stored && format(*stored, result);
}

template <class T>
bool TryGet(const std::shared_ptr<Hash>& object, const TryConvertFromJsonFormat<T>& format, std::string_view key,
            T& result, T defaultValue) {
    if (TryGet(object, format, key, result)) return true;
    result = std::move(defaultValue);
    return false;
}

template <class T>
bool TryGetAndCast(const std::shared_ptr<Hash>& object, std::string_view key, T& result, T defaultValue = T{}) {
    return TryGet<T>(object, &TryCastFrom<T>, key, result, std::move(defaultValue));
}

template <class T>
T GetValue(const std::shared_ptr<Hash>& object, const TryConvertFromJsonFormat<T>& format, std::string_view key,
           T defaultValue) {
    T result{};
    TryGet(object, format, key, result, std::move(defaultValue));
    return result;
}

template <class T>
void Set(const std::shared_ptr<Hash>& object, const TryConvertToJsonFormat<T>& format, std::string key, const T& value,
         JsonValue defaultJsonValue) {
    CheckJsonObject(object);
    JsonValue converted;
    object->Set(std::move(key), format(value, converted) ? std::move(converted) : std::move(defaultJsonValue));
}

inline void Set(const std::shared_ptr<Hash>& object, std::string key, JsonValue value) {
    CheckJsonObject(object);
    object->Set(std::move(key), std::move(value));
}

}  // namespace JsonBaseUtils
}  // namespace mv8k::foundation
