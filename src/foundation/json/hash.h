#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/json/json_value.h"

namespace mv8k::foundation {

// A JSON object: text keys (case-sensitive) to values, enumerated in insertion order. A key set twice keeps
// its first position and its last value.
class Hash {
public:
    using Entry = std::pair<std::string, JsonValue>;

    Hash() = default;

    // Empty text gives an empty object; text that is malformed or holds no object gives nullptr.
    static std::shared_ptr<Hash> FromString(std::string_view text);
    // The object as compact JSON text.
    std::string ToString() const;

    int Count() const { return static_cast<int>(_entries.size()); }
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    // The value under the key; nullptr when the key is missing (a stored null is a null value).
    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);
    void Set(std::string key, JsonValue value);
    bool Remove(std::string_view key);
    void Clear();

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };
    std::vector<Entry> _entries;
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> _index;
};

}  // namespace mv8k::foundation
