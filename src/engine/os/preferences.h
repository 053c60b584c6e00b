#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace mv8k::engine {

// The key-value preferences store: small values that survive restarts (mute flags, seen notices, remarks). Each key
// holds one integer, float or text; a getter of another type gives its default. The store loads once from a file in
// its folder, keeps the values in memory and writes them safely on Save. Main thread only.
class Preferences {
public:
    static constexpr std::string_view fileName = "preferences";

    // Loads FOLDER/preferences. A file that can't be read or parsed is set aside as preferences.corrupt-<n>, with one
    // warning, and the store starts empty.
    explicit Preferences(const std::filesystem::path& folder);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The store of the data folder, loaded on first use.
    static Preferences& Instance();
    // Saves that store when it was loaded and changed; the application calls it on quit and pause. False when the
    // save failed.
    static bool Flush();
    // Forgets that store without saving it.
    static void Reset();

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // Each replaces what the key held, of any type.
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when something changed since the last save. On failure the file stays as it was, the changes
    // stay to be saved, and false is returned.
    bool Save();

    const std::filesystem::path& file() const { return _file; }

private:
    using Entry = std::variant<int32_t, float, std::string>;
    using Entries = std::map<std::string, Entry, std::less<>>;

    void Load();
    void SetAside(std::string_view problem);
    template <class T>
    const T* Find(std::string_view key) const;
    void Put(std::string_view key, Entry entry);

    std::filesystem::path _file;
    Entries _entries;
    bool _changed = false;
};

}  // namespace mv8k::engine
