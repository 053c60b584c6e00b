/*
 * Builds, compares and renders values held in one variant. The index of the variant's alternative
 * is cast to Kind, so both lists must keep the same order. Rendering is shared with JsonText: it
 * formats floats and containers for ToText, and calls ToText for its numbers.
 */
#include "foundation/json/json_value.h"

#include "foundation/json/hash.h"
#include "foundation/json/json_text.h"

namespace mv8k::foundation {

JsonValue::JsonValue() = default;
JsonValue::JsonValue(std::nullptr_t) {}
JsonValue::JsonValue(bool value) : _data(value) {}
JsonValue::JsonValue(int32_t value) : _data(value) {}
JsonValue::JsonValue(std::in_place_type_t<int64_t>, int64_t value) : _data(value) {}
JsonValue::JsonValue(float value) : _data(value) {}
JsonValue::JsonValue(double value) : _data(value) {}
JsonValue::JsonValue(std::string value) : _data(std::move(value)) {}
JsonValue::JsonValue(std::string_view value) : _data(std::string(value)) {}
// The pointer must not be null, and the text ends at its first zero character.
JsonValue::JsonValue(const char* value) : _data(std::string(value)) {}
// An empty list stays a list; it does not become null.
JsonValue::JsonValue(JsonList list) : _data(std::make_shared<JsonList>(std::move(list))) {}
JsonValue::JsonValue(const JsonValue& other) = default;
JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue& other) = default;
JsonValue& JsonValue::operator=(JsonValue&& other) noexcept = default;
JsonValue::~JsonValue() = default;

bool operator==(const JsonValue& a, const JsonValue& b) {
    // The variant compares the alternative first, so a 32-bit 1 differs from a 64-bit 1. A NaN
    // does not equal itself.
    return a._data == b._data;
}

JsonValue::JsonValue(std::shared_ptr<Hash> object) {
    // Otherwise _data keeps its initial null state, so no value is built around an unset pointer.
    if (object) _data = std::move(object);
}

JsonValue::JsonValue(std::shared_ptr<JsonList> list) {
    if (list) _data = std::move(list);
}

// Hands out a modifiable pointer even from a const value, since the object is shared: a change
// shows in all copies. The pointer owns nothing and lasts only as long as some owner does.
Hash* JsonValue::object() const {
    const auto* object = std::get_if<std::shared_ptr<Hash>>(&_data);
    return object ? object->get() : nullptr;
}

JsonList* JsonValue::list() const {
    const auto* list = std::get_if<std::shared_ptr<JsonList>>(&_data);
    return list ? list->get() : nullptr;
}

std::string JsonValue::ToText() const {
    switch (kind()) {
        case Kind::Null: return {};
        case Kind::Bool: return std::get<bool>(_data) ? "True" : "False";
        case Kind::Int32: return std::to_string(std::get<int32_t>(_data));
        case Kind::Int64: return std::to_string(std::get<int64_t>(_data));
        case Kind::Float32: return JsonText::NumberText(std::get<float>(_data));
        case Kind::Float64: return JsonText::NumberText(std::get<double>(_data));
        case Kind::Text: return std::get<std::string>(_data);
        case Kind::Object:
        // This does not loop: Write comes back to ToText for numbers, not for containers.
        case Kind::List: return JsonText::Write(*this);
    }
    return {};
}

}  // namespace mv8k::foundation
