#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace mv8k::foundation {

class Hash;
class JsonValue;
using JsonList = std::vector<JsonValue>;

// One JSON value. The reader gives null, booleans, 64-bit integers, 64-bit floats, text, objects (Hash) and
// lists; the program may also store 32-bit integers and floats, which keep their width. Objects and lists are
// shared, so a value copies them by reference.
class JsonValue {
public:
    enum class Kind : uint8_t { Null, Bool, Int32, Int64, Float32, Float64, Text, Object, List };

    JsonValue();
    JsonValue(std::nullptr_t);
    JsonValue(bool value);
    JsonValue(int32_t value);
    // Integers of other widths are stored as 64-bit.
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
             !std::is_same_v<T, int32_t>) JsonValue(T value)
        : JsonValue(std::in_place_type<int64_t>, static_cast<int64_t>(value)) {}
    JsonValue(float value);
    JsonValue(double value);
    JsonValue(std::string value);
    JsonValue(std::string_view value);
    JsonValue(const char* value);
    // An unset object or list is null.
    JsonValue(std::shared_ptr<Hash> object);
    JsonValue(std::shared_ptr<JsonList> list);
    JsonValue(JsonList list);
    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept;
    ~JsonValue();

    Kind kind() const { return static_cast<Kind>(_data.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // The value when it is stored exactly as a T (no conversion); nullptr otherwise.
    template <class T>
    const T* TryGet() const {
        return std::get_if<T>(&_data);
    }
    Hash* object() const;
    JsonList* list() const;

    // The value's text in the invariant culture: "" for null, "True"/"False", integers as digits, floats in
    // the general form (15 significant digits, 7 for 32-bit), objects and lists as JSON text.
    std::string ToText() const;

    // Same kind and equal content; objects and lists by identity.
    friend bool operator==(const JsonValue& a, const JsonValue& b);

private:
    // The variant's constructors, copies and comparison are compiled once, in json_value.cpp.
    JsonValue(std::in_place_type_t<int64_t>, int64_t value);

    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, std::shared_ptr<Hash>,
                 std::shared_ptr<JsonList>>
        _data;
};

}  // namespace mv8k::foundation
