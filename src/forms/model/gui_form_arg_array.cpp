/*
 * Stores the named arguments of a form's open and looks them up by key without regard to case.
 * Lookups walk the list from the front, so an argument added later under the same key stays hidden
 * behind the first.
 */
#include "forms/model/gui_form_arg_array.h"

#include <cctype>

namespace mv8k::forms {

bool GUIFormArgUtils::IsSameKey(std::string_view key, std::string_view other) {
    if (key.size() != other.size()) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        // std::toupper needs a value in the range of unsigned char; a plain char may be negative.
        const auto a = static_cast<unsigned char>(key[i]);
        const auto b = static_cast<unsigned char>(other[i]);
        if (a != b && std::toupper(a) != std::toupper(b)) return false;
    }
    return true;
}

GUIFormArgArray& GUIFormArgArray::Add(std::string key, engine::Value value) {
    args.push_back({std::move(key), std::move(value)});
    return *this;
}

GUIFormArgArray& GUIFormArgArray::Add(std::string key, std::function<void()> callback) {
    // An empty function is stored as an empty value rather than wrapped in a callback that would
    // throw when called.
    if (!callback) return Add(std::move(key), engine::Value());
    engine::Callback untyped = [callback = std::move(callback)](std::span<const engine::Value>) {
        callback();
        return engine::Value();
    };
    return Add(std::move(key), engine::Value(std::move(untyped)));
}

bool GUIFormArgArray::Has(std::string_view key) const {
    for (const auto& arg : args)
        if (GUIFormArgUtils::IsSameKey(arg.key, key)) return true;
    return false;
}

bool GUIFormArgArray::GetValue(std::string_view key, engine::Value& value) const {
    for (const auto& arg : args) {
        if (!GUIFormArgUtils::IsSameKey(arg.key, key)) continue;
        value = arg.value;
        return true;
    }
    // A miss also clears the caller's value, so nothing stale remains in it.
    value = {};
    return false;
}

engine::Value GUIFormArgArray::Get(std::string_view key) const {
    engine::Value value;
    GetValue(key, value);
    return value;
}

void GUIFormArgArray::MarkAsChanged() {
    if (!changed.empty()) changed();
}

}  // namespace mv8k::forms
