#include "localserver/avatars.h"

#include <fstream>
#include <sstream>

namespace mv8k::localserver::Avatars {

std::string Url(std::string_view base, std::string_view name) {
    if (name.empty()) return {};
    return std::string(base) + "/avatars/" + std::string(name) + ".png";
}

void Link(nlohmann::json& reply, std::string_view base) {
    if (reply.is_array()) {
        for (auto& element : reply) Link(element, base);
        return;
    }
    if (!reply.is_object()) return;
    const auto icon = reply.find("icon");
    if (icon != reply.end() && icon->is_string() && reply.contains("name")) {
        const std::string name = icon->get<std::string>();
        if (name.find("://") == std::string::npos) *icon = Url(base, name);
    }
    for (auto& [key, value] : reply.items())
        if (value.is_structured()) Link(value, base);
}

std::optional<std::string> Read(const std::filesystem::path& content, const std::string& name) {
    std::ifstream file(content / "avatars" / (name + ".png"), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

}  // namespace mv8k::localserver::Avatars
