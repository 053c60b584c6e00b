#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace mv8k::localserver {

// A key of a stored object read leniently: "" or 0 when it is missing or of another kind.
inline std::string TextOf(const nlohmann::json& object, const char* key) {
    const auto value = object.find(key);
    return value != object.end() && value->is_string() ? value->get<std::string>() : std::string();
}

inline double NumberOf(const nlohmann::json& object, const char* key) {
    const auto value = object.find(key);
    return value != object.end() && value->is_number() ? value->get<double>() : 0;
}

}  // namespace mv8k::localserver
