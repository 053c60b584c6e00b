/*
 * Finds, repairs and keeps the identifier of this device. The feature builds a provider over two
 * sources, a file and the preferences; the first GetIdentifierData call runs Load, which reads all
 * sources, picks or makes one id and brings the sources into line with it. Later calls use the id
 * in memory, so a source added after the first request has no effect until Reload. The override
 * and the format shape only the returned value and are not stored.
 */
#include "entry/device/device_identifier.h"

#include <array>
#include <exception>
#include <vector>

#include <openssl/rand.h>

#include "engine/core/log.h"
#include "engine/core/text/text_format.h"
#include "engine/core/text/utf.h"
#include "engine/core/type_builder.h"
#include "engine/os/data_folder.h"
#include "engine/os/preferences.h"
#include "engine/os/safe_file.h"

namespace mv8k::entry {
namespace {

// Goes beyond plain blanks: zero-width space (0x200B) and the byte order mark (0xFEFF) are
// invisible too, and one left in a copied id would make it a different id.
bool IsRemovedWhitespace(char32_t c) {
    if ((c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || c == 0x180E) return true;
    if (c >= 0x2000 && c <= 0x200B) return true;
    return c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

// Printable characters of well-formed UTF-8, at most `maxDeviceIdLength` of them: what the game itself writes
// and a player could copy. Anything else is a damaged file or store.
bool IsWellFormedId(std::string_view id) {
    const std::u32string codes = engine::Utf::Decode(id);
    // The limit counts decoded characters, not bytes, so 128 characters of two bytes each still
    // pass.
    if (codes.empty() || codes.size() > maxDeviceIdLength) return false;
    for (const char32_t c : codes)
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == U'\uFFFD') return false;
    // The round trip must give the same bytes back; input that changes in decoding was not
    // well-formed.
    return engine::Utf::Encode(codes) == id;
}

}  // namespace

std::string RemoveWhitespace(std::string_view text) {
    std::string result;
    for (char32_t c : engine::Utf::Decode(text))
        if (!IsRemovedWhitespace(c)) engine::Utf::Append(result, c);
    return result;
}

std::string MaskDeviceId(std::string_view id) {
    constexpr std::size_t shown = 4;
    // An id of four characters or fewer would be shown whole, so it is hidden entirely: "abcd"
    // gives "****", "abcde" gives "abcd****".
    if (id.size() <= shown) return "****";
    return std::string(id.substr(0, shown)) + "****";
}

std::string NewGuid() {
    std::array<unsigned char, 16> bytes{};
    // RAND_bytes returns 1 on success. Anything else throws, since the zeroed array would
    // otherwise give the same id on every device.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) engine::ThrowFault("No secure random bytes");
    // Keeps the low four bits and sets the high ones to 4: 0xAB becomes 0x4B, so the third group
    // starts with "4".
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    // Keeps the low six bits and sets the top two to binary 10: 0xFF becomes 0xBF, so the fourth
    // group starts with 8, 9, a or b.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // variant 1
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before these bytes give groups of 8-4-4-4-12 digits: 32 digits and 4 hyphens
        // make 36 characters.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

std::optional<std::string> LocalFileDeviceIdentifierSource::Get() {
    try {
        std::error_code error;
        std::optional<std::string> text = engine::SafeFile::Read(engine::DataFolder::Path() / key, error);
        // Thrown only to reach the handler below, so a read error is logged and the source then
        // counts as empty instead of stopping the login.
        if (error) throw std::filesystem::filesystem_error("Device id file unreadable", error);
        return text;
    } catch (const std::exception& exception) {
        engine::Log::Error("{0}", exception.what());
        return std::nullopt;
    }
}

bool LocalFileDeviceIdentifierSource::Set(const std::string& value) {
    try {
        return engine::SafeFile::Write(engine::DataFolder::Path() / key, value, engine::SafeFile::Access::OwnerOnly);
    } catch (const std::exception& exception) {
        engine::Log::Error("{0}", exception.what());
        return false;
    }
}

std::optional<std::string> PreferencesDeviceIdentifierSource::Get() {
    auto& preferences = engine::Preferences::Instance();
    if (!preferences.HasKey(key)) return std::nullopt;
    return preferences.GetString(key);
}

bool PreferencesDeviceIdentifierSource::Set(const std::string& value) {
    engine::Preferences::Instance().SetString(key, value);
    engine::Preferences::Flush();
    return true;
}

void CommonDeviceIdentifierProvider::AddSource(std::shared_ptr<IDeviceIdentifierSource> source, int32_t priority) {
    // The list stays sorted by priority, and the position ends up behind the last entry that is
    // not greater. With priorities 0, 0, 10 a new 0 goes to index 2 and a new -5 to index 0.
    auto at = _sources.begin();
    for (auto it = _sources.begin(); it != _sources.end(); ++it)
        if (it->priority <= priority) at = it + 1;
    _sources.insert(at, SourceData{priority, std::move(source)});
}

void CommonDeviceIdentifierProvider::RemoveSource(const IDeviceIdentifierSource* source) {
    for (auto it = _sources.begin(); it != _sources.end(); ++it)
        if (it->source.get() == source) {
            // Erasing invalidates the iterator, so the loop must end here. A source added twice
            // loses only its first entry.
            _sources.erase(it);
            return;
        }
}

bool CommonDeviceIdentifierProvider::GetIdentifierData(DeviceIdentifierData& data) {
    if (!_isLoaded) Load();
    // The override wins over the stored id, but Load has run before it, so the sources are filled
    // even while an override is set.
    std::string id = _overridenId.empty() ? _id : _overridenId;
    // With the format "pc-{0}" the id "abc" is returned as "pc-abc"; an empty format returns the
    // id unchanged.
    if (!_format.empty()) id = engine::text::Format(_format, id);
    data.id = std::move(id);
    return true;
}

void CommonDeviceIdentifierProvider::Reload() {
    // Runs whether or not an id is loaded. The former id is not consulted, so if all sources have
    // become empty, a new one is made.
    Load();
}

void CommonDeviceIdentifierProvider::Load() {
    std::vector<std::string> ids;  // each source's usable id, or empty
    for (const SourceData& entry : _sources) {
        std::optional<std::string> value = entry.source->Get();
        std::string cleaned = value ? RemoveWhitespace(*value) : std::string();
        // An empty value is simply absent and gets no warning; only a value that is there but
        // malformed does.
        if (!cleaned.empty() && !IsWellFormedId(cleaned)) {
            engine::Log::Warning("Device id from {0} is damaged and is not used", entry.source->className());
            cleaned.clear();
        }
        engine::Log::Info("Device id from {0}: \"{1}\"", entry.source->className(),
                          cleaned.empty() ? std::string("None") : MaskDeviceId(cleaned));
        ids.push_back(std::move(cleaned));
    }
    // The first source that holds an id gives it, unless another source holds that id and more: then the first
    // one's copy was cut short (a file truncated), and the whole id is the player's.
    std::string id;
    for (const std::string& candidate : ids)
        if (!candidate.empty()) {
            id = candidate;
            break;
        }
    // If the file holds "1f0c" and the preferences "1f0c9a7e", the first loop picks "1f0c" and
    // this one replaces it with the longer id. An unrelated longer id such as "77aa9a7e" does not
    // start with the pick and is passed over.
    for (const std::string& candidate : ids)
        if (!id.empty() && candidate.size() > id.size() && candidate.starts_with(id)) {
            engine::Log::Warning("A device id was cut short; the whole one is used");
            id = candidate;
        }
    if (id.empty()) {
        id = NewGuid();
        engine::Log::Info("Generate new device id: {0}", MaskDeviceId(id));
    }
    for (const SourceData& entry : _sources) {
        // Compares the raw stored value, not the cleaned one, so an id stored with a trailing line
        // break is rewritten clean. An empty source differs as well and gets the id.
        if (entry.source->Get() == id) continue;
        engine::Log::Info("Write device id to {0}: {1}", entry.source->className(), MaskDeviceId(id));
        entry.source->Set(id);
    }
    _id = std::move(id);
    _isLoaded = true;
}

void CommonDeviceIdentifierProvider::Describe(engine::TypeBuilder<CommonDeviceIdentifierProvider>& type) {
    type.Base<app::AppComponent>();
}

void DeviceIdentifierFeature::OnConstruct() {
    auto provider = std::make_shared<CommonDeviceIdentifierProvider>();
    // Both sources have priority 0, so the order of these two calls decides: when they hold
    // unrelated ids, the file's wins and the preferences are overwritten.
    provider->AddSource(std::make_shared<LocalFileDeviceIdentifierSource>(_fileKey), 0);
    provider->AddSource(std::make_shared<PreferencesDeviceIdentifierSource>(_prefsKey), 0);
    provider->SetOverridenId(_overridenId);
    provider->SetFormat(_format);
    AddComponent(provider);
}

void DeviceIdentifierFeature::Describe(engine::TypeBuilder<DeviceIdentifierFeature>& type) {
    type.Base<app::AssetFeature>()
        .Field("_fileKey", &DeviceIdentifierFeature::_fileKey)
        .Field("_prefsKey", &DeviceIdentifierFeature::_prefsKey)
        .Field("_format", &DeviceIdentifierFeature::_format)
        .Field("_overridenId", &DeviceIdentifierFeature::_overridenId);
}

}  // namespace mv8k::entry
