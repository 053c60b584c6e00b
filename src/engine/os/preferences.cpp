/*
 * Keeps typed settings in a sorted map and stores them as a small text file in the data folder.
 * The first Instance call loads the file; getters and setters then work on the map alone, and Save
 * writes it out whole if something changed. Parsing is all or nothing: one bad line rejects the
 * file, which is renamed out of the way so that the store starts empty. Saving and parsing mirror
 * each other, so a change to the format has to be made in both.
 */
#include "engine/os/preferences.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>

#include <fmt/format.h>
#include <sys/stat.h>

#include "engine/core/log.h"
#include "engine/os/data_folder.h"
#include "engine/os/safe_file.h"

namespace mv8k::engine {

namespace fs = std::filesystem;

// The file: a header line, then one line a key in key order: type tag (i, f, s), space, key, space, value.
// Backslash and control characters are escaped in keys and texts, and so is the space in keys.
namespace {
// Matched as a prefix, to tell a file of another version from one that is something else.
constexpr std::string_view headerName = "mv8k-preferences";
constexpr std::string_view header = "mv8k-preferences 1";
constexpr char tags[] = {'i', 'f', 's'};  // in the order of the entry's types

using Entry = std::variant<int32_t, float, std::string>;
using Entries = std::map<std::string, Entry, std::less<>>;

// Rows are split at newlines and keys end at the first space, so neither may appear raw there: the
// key "a b" becomes a\x20b. Spaces in values stay as they are, since a value runs to the end of
// its row.
void AppendEscaped(std::string& out, std::string_view text, bool isKey) {
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes would be negative and pass for control characters; as
        // unsigned they are copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (byte < 0x20 || byte == 0x7f || (isKey && c == ' '))
            out += fmt::format("\\x{:02x}", byte);
        else
            out += c;
    }
}

// The reverse of AppendEscaped. Gives nothing for raw control characters, an unknown escape or a
// backslash at the end.
std::optional<std::string> Unescaped(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return std::nullopt;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        const char code = text[i];
        if (code == '\\')
            out += '\\';
        else if (code == 'n')
            out += '\n';
        else if (code == 'r')
            out += '\r';
        else if (code == 't')
            out += '\t';
        else if (code == 'x' && i + 2 < text.size()) {
            // Both hex digits must be read: \x2g stops after one and is refused, and \x2 at the
            // end fails the length check above.
            unsigned value = 0;
            const char* digits = text.data() + i + 1;
            if (std::from_chars(digits, digits + 2, value, 16).ptr != digits + 2) return std::nullopt;
            out += static_cast<char>(value);
            i += 2;
        } else
            return std::nullopt;
    }
    return out;
}

template <class T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: "12a", an empty text and an integer beyond 32 bits are
    // refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<Entry> ParseValue(char tag, std::string_view text) {
    if (tag == 'i') {
        if (auto value = Number<int32_t>(text)) return *value;
    } else if (tag == 'f') {
        if (auto value = Number<float>(text)) return *value;
    } else if (tag == 's') {
        if (auto value = Unescaped(text)) return std::move(*value);
    }
    // Reached for an unknown tag as well as for a value that doesn't parse.
    return std::nullopt;
}

// The entries of TEXT, or nothing with PROBLEM set when it is damaged.
std::optional<Entries> Parse(std::string_view text, std::string& problem) {
    const size_t headerEnd = text.find('\n');
    const std::string_view first = text.substr(0, headerEnd);
    // The newline is required too, so a file cut off within or right after its header is refused.
    // An empty file also ends here.
    if (first != header || headerEnd == std::string_view::npos) {
        const bool otherVersion = first.starts_with(headerName) && headerEnd != std::string_view::npos;
        problem = otherVersion ? fmt::format("unknown version \"{}\"", first) : "not a preferences file";
        return std::nullopt;
    }
    text.remove_prefix(headerEnd + 1);
    Entries entries;
    for (int line = 2; !text.empty(); ++line) {
        const size_t end = text.find('\n');
        const std::string_view row = text.substr(0, end);
        // In "i volume 7" the search starts at the v and finds the space at 8, so the key is the 6
        // characters from 2 and the value starts at 9.
        const size_t keyEnd = row.find(' ', 2);
        std::optional<std::string> key;
        std::optional<Entry> value;
        // A last row without its newline counts as damage, which catches a file cut short even
        // where the rest would parse.
        if (end != std::string_view::npos && row.size() >= 2 && row[1] == ' ' && keyEnd != std::string_view::npos) {
            key = Unescaped(row.substr(2, keyEnd - 2));
            value = ParseValue(row[0], row.substr(keyEnd + 1));
        }
        // A key twice is damage too: the file is written from a map.
        if (!key || !value || !entries.emplace(std::move(*key), std::move(*value)).second) {
            problem = fmt::format("line {} is damaged", line);
            return std::nullopt;
        }
        text.remove_prefix(end + 1);
    }
    return entries;
}

std::unique_ptr<Preferences>& TheInstance() {
    // Empty until Instance is first called and again after Reset.
    static std::unique_ptr<Preferences> instance;
    return instance;
}
}  // namespace

Preferences::Preferences(const fs::path& folder) : _file(folder / fileName) {
    Load();
}

Preferences& Preferences::Instance() {
    std::unique_ptr<Preferences>& instance = TheInstance();
    if (!instance) instance = std::make_unique<Preferences>(DataFolder::Path());
    return *instance;
}

// Without an instance there is nothing to save, so this succeeds without loading the file.
bool Preferences::Flush() {
    const std::unique_ptr<Preferences>& instance = TheInstance();
    return !instance || instance->Save();
}

// References obtained from Instance are invalid afterwards; the next Instance call reads the file
// anew.
void Preferences::Reset() {
    TheInstance().reset();
}

void Preferences::Load() {
    std::error_code error;
    const std::optional<std::string> text = SafeFile::Read(_file, error);
    if (!text && !error) return;  // the first start
    // A read error goes straight to SetAside with its message; otherwise Parse fills in the
    // problem.
    std::string problem = error ? error.message() : std::string();
    if (text) {
        if (std::optional<Entries> entries = Parse(*text, problem)) {
            _entries = std::move(*entries);
            return;
        }
    }
    SetAside(problem);
}

void Preferences::SetAside(std::string_view problem) {
    for (int n = 1;; ++n) {
        fs::path aside = _file;
        aside += ".corrupt-" + std::to_string(n);
        struct stat info {};
        // The name has to be unused because rename would replace an existing file: with .corrupt-1
        // present, .corrupt-2 is tried. lstat also sees a symbolic link whose target is gone.
        if (::lstat(aside.c_str(), &info) == 0) continue;
        // Any other lstat error ends the search instead of trying numbers without end.
        const bool free = errno == ENOENT;
        if (free && std::rename(_file.c_str(), aside.c_str()) == 0) {
            Log::Warning("Preferences file {0} is unusable ({1}); set aside as {2}, starting with none", _file.string(),
                         problem, aside.filename().string());
            return;
        }
        const std::string reason = std::generic_category().message(errno);
        Log::Warning("Preferences file {0} is unusable ({1}) and could not be set aside ({2}); starting with none",
                     _file.string(), problem, reason);
        return;
    }
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = _entries.find(key);
    // Null for a missing key and also for an entry of another type, so GetInt on a stored float
    // returns the default and converts nothing.
    return found == _entries.end() ? nullptr : std::get_if<T>(&found->second);
}

int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) const {
    const int32_t* value = Find<int32_t>(key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int32_t value) {
    Put(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void Preferences::Put(std::string_view key, Entry entry) {
    const auto found = _entries.find(key);
    if (found == _entries.end())
        _entries.emplace(std::string(key), std::move(entry));
    else
        found->second = std::move(entry);
    // Set even when the value is the same as before, so the next Save writes the file.
    _changed = true;
}

bool Preferences::HasKey(std::string_view key) const {
    return _entries.find(key) != _entries.end();
}

void Preferences::DeleteKey(std::string_view key) {
    const auto found = _entries.find(key);
    if (found == _entries.end()) return;
    _entries.erase(found);
    _changed = true;
}

void Preferences::DeleteAll() {
    // An earlier unsaved change must survive: after DeleteKey removed the last entry the map is
    // empty, yet the file still has to be rewritten.
    _changed = _changed || !_entries.empty();
    _entries.clear();
}

bool Preferences::Save() {
    if (!_changed) return true;
    std::string text(header);
    text += '\n';
    for (const auto& [key, entry] : _entries) {
        // The variant's index picks the tag, so an int 7 under "volume" becomes "i volume 7".
        text += tags[entry.index()];
        text += ' ';
        AppendEscaped(text, key, true);
        text += ' ';
        if (const auto* number = std::get_if<int32_t>(&entry))
            text += std::to_string(*number);
        else if (const auto* real = std::get_if<float>(&entry)) {
            char digits[32];
            // Gives the shortest digits that read back as the same float, whatever the locale; 32
            // characters are ample for that.
            text.append(digits, std::to_chars(digits, digits + sizeof digits, *real).ptr);
        } else
            AppendEscaped(text, std::get<std::string>(entry), false);
        text += '\n';
    }
    // Owner-only: the store holds the device identifier with which the player logs in.
    if (!SafeFile::Write(_file, text, SafeFile::Access::OwnerOnly)) return false;
    _changed = false;
    return true;
}

}  // namespace mv8k::engine
