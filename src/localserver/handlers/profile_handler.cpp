#include "localserver/handlers/profile_handler.h"

#include <algorithm>
#include <utility>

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

// What a name may hold, shown as it is to other players: the printable ASCII characters (letters, digits, the
// space and common punctuation) and the letters and digits of the scripts that the game's fonts carry. No
// control, format or direction character, no symbol of another block.
bool IsNameCharacter(char32_t c) {
    constexpr std::pair<char32_t, char32_t> ranges[] = {
        {0x20, 0x7e},                      // ASCII
        {0xc0, 0xd6},                      // Latin-1 letters, without × and ÷
        {0xd8, 0xf6},     {0xf8, 0x24f},   // and Latin Extended-A and -B
        {0x386, 0x3ce},                    // Greek
        {0x400, 0x52f},                    // Cyrillic
        {0x531, 0x587},                    // Armenian
        {0x5d0, 0x5ea},                    // Hebrew
        {0x620, 0x64a},   {0x660, 0x669},  // Arabic letters and digits
        {0x900, 0x97f},                    // Devanagari
        {0xe01, 0xe5b},                    // Thai
        {0x1e00, 0x1eff},                  // Latin Extended Additional
        {0x3041, 0x30ff},                  // Hiragana, Katakana
        {0x4e00, 0x9fff},                  // CJK ideographs
        {0xac00, 0xd7a3},                  // Hangul syllables
    };
    for (const auto& [first, last] : ranges)
        if (c >= first && c <= last) return true;
    return false;
}

// Characters of valid UTF-8; none for invalid text or a character that a name may not hold.
std::optional<std::size_t> CountCharacters(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80         ? 1
                                   : (lead >> 5) == 6  ? 2
                                   : (lead >> 4) == 14 ? 3
                                   : (lead >> 3) == 30 ? 4
                                                       : 0;
        if (length == 0 || i + length > text.size()) return std::nullopt;
        char32_t code = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 2) return std::nullopt;
            code = code << 6 | (next & 0x3f);
        }
        constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};  // below: an overlong form
        if (code < shortest[length] || !IsNameCharacter(code)) return std::nullopt;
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
