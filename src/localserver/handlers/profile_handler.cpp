#include "localserver/handlers/profile_handler.h"

#include <algorithm>

#include <yaml-cpp/yaml.h>

#include "localserver/bucket_writer.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {
namespace {

constexpr std::size_t minNameLength = 3;   // characters
constexpr std::size_t maxNameLength = 16;  // characters

std::optional<Item> FindUser(CommandContext& context) {
    std::optional<Item> item = context.transaction.Get(context.player, metaBucket, context.item);
    if (!item || item->type != "User") return std::nullopt;
    return item;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Characters of valid UTF-8; none for invalid text or a control character.
std::optional<std::size_t> CountCharacters(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80         ? 1
                                   : (lead >> 5) == 6  ? 2
                                   : (lead >> 4) == 14 ? 3
                                   : (lead >> 3) == 30 ? 4
                                                       : 0;
        if (length == 0 || i + length > text.size() || lead < 0x20 || lead == 0x7f) return std::nullopt;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return std::nullopt;
        i += length;
    }
    return count;
}

}  // namespace

std::vector<std::string> LoadAvatars(const std::filesystem::path& content) {
    try {
        std::vector<std::string> avatars;
        for (const auto& node : YAML::LoadFile((content / "avatars.yaml").string())["avatars"])
            avatars.push_back(node.as<std::string>());
        return avatars;
    } catch (const std::exception&) {
        return {};
    }
}

Refusal ChangeName(CommandContext& context) {
    std::optional<Item> user = FindUser(context);
    if (!user) return "There is no such player.";
    const auto name = context.input.find("name");
    if (name == context.input.end() || !name->is_string()) return "Please enter a name.";
    const std::string trimmed = Trim(name->get<std::string>());
    const std::optional<std::size_t> length = CountCharacters(trimmed);
    if (!length) return "This name has characters that cannot be used.";
    if (*length < minNameLength || *length > maxNameLength) return "A name has 3 to 16 characters.";
    user->fields["name"] = trimmed;
    context.transaction.Put(context.player, std::move(*user));
    return std::nullopt;
}

Refusal ChangeIcon(CommandContext& context, const std::vector<std::string>& avatars) {
    std::optional<Item> user = FindUser(context);
    if (!user) return "There is no such player.";
    if (avatars.empty()) return "No avatars are available.";
    const std::string current = user->fields.value("icon", "");
    const auto found = std::find(avatars.begin(), avatars.end(), current);
    const std::size_t next = found == avatars.end() ? 0 : (found - avatars.begin() + 1) % avatars.size();
    user->fields["icon"] = avatars[next];
    context.transaction.Put(context.player, std::move(*user));
    return std::nullopt;
}

}  // namespace mv8k::localserver
