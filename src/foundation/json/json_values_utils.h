#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/fault.h"
#include "engine/core/time/date_time.h"
#include "foundation/json/json_base_utils.h"

// Typed getters and setters over a JSON object. Values of another stored kind convert through their text
// (see the converters); a missing key, a null or an unconvertible value gives the default.
namespace mv8k::foundation::JsonValuesUtils {

using JsonBaseUtils::Set;

// The value's text; false (and "") for null.
bool ConvertToString(const JsonValue& value, std::string& result);
// A boolean, or text "True"/"False" in any letter case with blanks around; numbers never convert.
bool ConvertToBoolean(const JsonValue& value, bool& result);
// A 64-bit float, or text of a float: sign, ".", exponent, "," group separators, blanks around,
// "NaN" and "Infinity".
bool ConvertToDouble(const JsonValue& value, double& result);
// A 64-bit integer, or text of digits with a sign and blanks around (5.0 has the text 5; 5.5 does not fit).
bool ConvertToInt64(const JsonValue& value, int64_t& result);
bool ConvertToSingle(const JsonValue& value, float& result);
// The low 32 bits of ConvertToInt64, with no range check.
bool ConvertToInt32(const JsonValue& value, int32_t& result);
// Text of a date and time; a zone designator gives local time, kind local.
bool ConvertToDateTime(const JsonValue& value, engine::DateTime& result);
// The round-trip text "O".
bool ConvertFromDateTime(const engine::DateTime& value, JsonValue& result);
// A list of three 32-bit floats.
bool ConvertFromVector3(const glm::vec3& value, JsonValue& result);

std::string GetString(const std::shared_ptr<Hash>& object, std::string_view key, std::string defaultValue = {});
bool GetBool(const std::shared_ptr<Hash>& object, std::string_view key, bool defaultValue = false);
float GetSingle(const std::shared_ptr<Hash>& object, std::string_view key, float defaultValue = 0);
int32_t GetInt32(const std::shared_ptr<Hash>& object, std::string_view key, int32_t defaultValue = 0);
engine::DateTime GetDateTime(const std::shared_ptr<Hash>& object, std::string_view key,
                             engine::DateTime defaultValue = {});
void Set(const std::shared_ptr<Hash>& object, std::string key, engine::DateTime value);
void Set(const std::shared_ptr<Hash>& object, std::string key, glm::vec3 value);

// Each element cast as it stands: null gives T's default, an element of another kind is a Fault. False for
// a value that is no list.
template <class T>
bool ConvertToArray(const JsonValue& value, std::vector<T>& result) {
    result.clear();
    const JsonList* list = value.list();
    if (!list) return false;
    result.reserve(list->size());
    for (const JsonValue& element : *list) {
        T cast{};
        engine::Check(element.isNull() || JsonBaseUtils::TryCastFrom(element, cast), "Specified cast is not valid");
        result.push_back(std::move(cast));
    }
    return true;
}

template <class T>
std::vector<T> GetArray(const std::shared_ptr<Hash>& object, std::string_view key, std::vector<T> defaultValue = {}) {
    return JsonBaseUtils::GetValue<std::vector<T>>(object, &ConvertToArray<T>, key, std::move(defaultValue));
}

// The list under a key, read lazily: every enumeration checks the object (a Fault for none), looks the key up
// afresh and yields one T per element, T's default where the converter fails. Empty for a missing key or a
// value that is no list.
template <class T>
class JsonEnumerable {
public:
    class iterator {
    public:
        using iterator_concept = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        T operator*() const {
            T result{};
            if (!(*_format)((*_list)[_position], result)) result = T{};
            return result;
        }
        iterator& operator++() {
            ++_position;
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const iterator& it, std::default_sentinel_t) {
            return !it._list || it._position >= it._list->size();
        }

    private:
        friend class JsonEnumerable;
        iterator(std::shared_ptr<JsonList> list, const TryConvertFromJsonFormat<T>* format)
            : _list(std::move(list)), _format(format) {}
        std::shared_ptr<JsonList> _list;
        const TryConvertFromJsonFormat<T>* _format = nullptr;
        std::size_t _position = 0;
    };

    JsonEnumerable(std::shared_ptr<Hash> object, std::string key, TryConvertFromJsonFormat<T> format)
        : _object(std::move(object)), _key(std::move(key)), _format(std::move(format)) {}

    iterator begin() const {
        std::shared_ptr<JsonList> list;
        JsonBaseUtils::TryGetAndCast(_object, _key, list);
        return iterator(std::move(list), &_format);
    }
    std::default_sentinel_t end() const { return {}; }

private:
    std::shared_ptr<Hash> _object;
    std::string _key;
    TryConvertFromJsonFormat<T> _format;
};

template <class T>
JsonEnumerable<T> GetEnumerable(std::shared_ptr<Hash> object, std::string key, TryConvertFromJsonFormat<T> format) {
    return {std::move(object), std::move(key), std::move(format)};
}

template <class T>
JsonEnumerable<T> GetEnumerable(std::shared_ptr<Hash> object, std::string key) {
    return GetEnumerable<T>(std::move(object), std::move(key), &JsonBaseUtils::TryCastFrom<T>);
}

// The child object under the key, or defaultValue when it is missing, null or no object.
std::shared_ptr<Hash> GetChild(const std::shared_ptr<Hash>& object, std::string_view key,
                               std::shared_ptr<Hash> defaultValue = nullptr);
// The child object under the key; anything else there is replaced by a new empty object.
std::shared_ptr<Hash> GetChildOrCreate(const std::shared_ptr<Hash>& object, std::string key);
// The objects of the list under the key, lazily; null where an element is no object.
inline JsonEnumerable<std::shared_ptr<Hash>> GetChildren(std::shared_ptr<Hash> object, std::string key) {
    return GetEnumerable<std::shared_ptr<Hash>>(std::move(object), std::move(key));
}
std::shared_ptr<Hash> CreateEmpty(const std::shared_ptr<Hash>& object);

}  // namespace mv8k::foundation::JsonValuesUtils
