/*
 * Stores a JSON object as a vector of entries in insertion order, plus an index from key to
 * position in that vector. Lookups go through the index, and each change must leave the two in
 * step. Text passes through JsonText, whose writer comes back to ToString for nested objects.
 */
#include "foundation/json/hash.h"

#include "foundation/json/json_text.h"

namespace mv8k::foundation {

std::shared_ptr<Hash> Hash::FromString(std::string_view text) {
    if (text.empty()) return std::make_shared<Hash>();
    const JsonValue value = JsonText::Read(text);
    // Malformed text reads as a null value, so it fails this test just as a list or a number does.
    const auto* object = value.TryGet<std::shared_ptr<Hash>>();
    return object ? *object : nullptr;
}

std::string Hash::ToString() const {
    std::string text = "{";
    for (const auto& [key, value] : _entries) {
        if (text.size() > 1) text += ',';
        text += JsonText::Write(JsonValue(key));
        text += ':';
        text += JsonText::Write(value);
    }
    return text + "}";
}

const JsonValue* Hash::Find(std::string_view key) const {
    const auto found = _index.find(key);
    return found == _index.end() ? nullptr : &_entries[found->second].second;
}

JsonValue* Hash::Find(std::string_view key) {
    const auto found = _index.find(key);
    return found == _index.end() ? nullptr : &_entries[found->second].second;
}

void Hash::Set(std::string key, JsonValue value) {
    if (JsonValue* stored = Find(key)) {
        *stored = std::move(value);
        return;
    }
    // The index copies the key before the next line moves it, and the size before the append is
    // the new entry's position.
    _index.emplace(key, _entries.size());
    _entries.emplace_back(std::move(key), std::move(value));
}

bool Hash::Remove(std::string_view key) {
    const auto found = _index.find(key);
    if (found == _index.end()) return false;
    const std::size_t position = found->second;
    _index.erase(found);
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
    // Entries behind the gap have moved up by one: removing "b" from a, b, c takes "c" from 2 to
    // 1.
    for (auto& [name, at] : _index)
        if (at > position) --at;
    return true;
}

void Hash::Clear() {
    _entries.clear();
    _index.clear();
}

}  // namespace mv8k::foundation
