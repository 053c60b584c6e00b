/*
 * Turns the picture names in replies into addresses on this server, and reads the picture files
 * behind them. Both Link functions walk the JSON tree in place, through arrays and nested objects,
 * and differ in the keys they rewrite. Avatars::Read only picks the folder; Pictures::Read checks
 * the name and loads the bytes.
 */
#include "localserver/avatars.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <regex>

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
        // Text that is already an address stays, so linking a reply twice changes nothing more; an
        // empty icon stays empty.
        if (name.find("://") == std::string::npos) *icon = Url(base, name);
    }
    for (auto& [key, value] : reply.items())
        if (value.is_structured()) Link(value, base);
}

std::optional<std::string> Read(const std::filesystem::path& content, const std::string& name) {
    return Pictures::Read(content / "avatars", name);
}

}  // namespace mv8k::localserver::Avatars

namespace mv8k::localserver::Pictures {

std::optional<std::string> Read(const std::filesystem::path& folder, std::string_view name) {
    // A dot or slash fails the test, so the name comes without its extension: "Avatar2" passes,
    // "Avatar2.png" does not.
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
    if (!plain) return std::nullopt;
    std::ifstream file(folder / (std::string(name) + ".png"), std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void Link(nlohmann::json& reply, std::string_view base) {
    static const std::regex kept(std::string("^https?://[^/]+") + offerPathPattern + "$");
    if (reply.is_array()) {
        for (auto& element : reply) Link(element, base);
        return;
    }
    if (!reply.is_object()) return;
    for (const char* key : {"iconUrl", "imageUrl"}) {
        const auto picture = reply.find(key);
        if (picture == reply.end() || !picture->is_string() || picture->get<std::string>().empty()) continue;
        // A copy, because match points into this text while *picture is overwritten.
        const std::string text = picture->get<std::string>();
        std::smatch match;
        // A stored name carries its extension already, whereas the pattern captures "StarterPack"
        // without it, so only the second branch appends ".png". Addresses that do not fit the
        // pattern stay.
        if (text.find("://") == std::string::npos)
            *picture = std::string(base) + "/pictures/" + text;
        else if (std::regex_match(text, match, kept))
            *picture = std::string(base) + "/pictures/" + match[1].str() + ".png";
    }
    for (auto& [key, value] : reply.items())
        if (value.is_structured()) Link(value, base);
}

}  // namespace mv8k::localserver::Pictures
