#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace mv8k::localserver {

// The pictures that the server hosts, by folder of content/server: avatars/NAME.png and pictures/NAME.png (offers).
// A name is letters, digits, '_' and '-' only, so that no request reaches another folder.
namespace Pictures {

constexpr const char* offerPathPattern = R"(/pictures/([A-Za-z0-9_-]+)\.png)";

// The bytes of FOLDER/NAME.png; none for a missing file or a name of other characters.
std::optional<std::string> Read(const std::filesystem::path& folder, std::string_view name);
// The store keeps an offer's pictures by file name ("StarterPack.png"), since the server's address may change from
// one run to the next; in every "iconUrl" and "imageUrl" of the reply the name becomes its address. An address of
// this server's pictures kept by an earlier run is named anew by the current one.
void Link(nlohmann::json& reply, std::string_view base);

}  // namespace Pictures

// The avatar pictures (content/server/avatars/NAME.png) and the addresses that name them. The store keeps a user's
// avatar by name ("Avatar2"), since the server's address may change from one run to the next; replies name it by
// address.
namespace Avatars {

constexpr const char* pathPattern = R"(/avatars/([A-Za-z0-9_-]+)\.png)";

// "BASE/avatars/NAME.png"; empty for no avatar.
std::string Url(std::string_view base, std::string_view name);
// In every user of the reply (an object with a "name" and a text "icon") the avatar's name becomes its address.
void Link(nlohmann::json& reply, std::string_view base);
// The picture's bytes; none when there is no such avatar.
std::optional<std::string> Read(const std::filesystem::path& content, const std::string& name);

}  // namespace Avatars

}  // namespace mv8k::localserver
