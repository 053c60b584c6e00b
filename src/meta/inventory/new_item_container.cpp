#include "meta/inventory/new_item_container.h"

#include <exception>
#include <memory>

#include "engine/os/preferences.h"
#include "foundation/json/hash.h"

namespace mv8k::meta {
namespace {

// The stored object; null when the key is missing, empty or holds no JSON object.
std::shared_ptr<foundation::Hash> LoadObject(std::string_view prefsKey) {
    auto& prefs = engine::Preferences::Instance();
    if (!prefs.HasKey(prefsKey)) return nullptr;
    const std::string text = prefs.GetString(prefsKey);
    if (text.empty()) return nullptr;
    try {
        return foundation::Hash::FromString(text);
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

void NewItemContainer::Initialize(const std::vector<int32_t>& allItems, const std::vector<int32_t>& newItems) {
    Clear();
    _allItems.insert(allItems.begin(), allItems.end());
    _newItems.insert(newItems.begin(), newItems.end());
    EraseNewItems();
    _isInitialized = true;
}

void NewItemContainer::UpdateItemList(const std::vector<int32_t>& allItems) {
    for (const int32_t id : allItems)
        if (!_allItems.contains(id)) _newItems.insert(id);
    _allItems = std::set<int32_t>(allItems.begin(), allItems.end());
    EraseNewItems();
}

void NewItemContainer::EraseNewItems() {
    std::erase_if(_newItems, [this](int32_t id) { return !_allItems.contains(id); });
}

bool NewItemContainer::SetStatus(int32_t id, bool status) {
    return status ? _newItems.insert(id).second : _newItems.erase(id) > 0;
}

void NewItemContainer::GetNewItems(std::vector<int32_t>& result) const {
    result.clear();
    if (_isInitialized) result.assign(_newItems.begin(), _newItems.end());
}

void NewItemContainer::Clear() {
    _allItems.clear();
    _newItems.clear();
    _isInitialized = false;
}

void NewItemUtils::UpdateItems(NewItemContainer& container, std::string_view prefsKey,
                               const std::vector<int32_t>& ids) {
    if (container.isInitialized()) {
        container.UpdateItemList(ids);
        return;
    }
    std::vector<int32_t> stored;
    LoadNewItems(prefsKey, stored);
    container.Initialize(ids, stored);
}

void NewItemUtils::LoadNewItems(std::string_view prefsKey, std::vector<int32_t>& result) {
    result.clear();
    auto object = LoadObject(prefsKey);
    const foundation::JsonValue* items = object ? object->Find("newItems") : nullptr;
    const foundation::JsonList* list = items ? items->list() : nullptr;
    if (!list) return;
    for (const auto& value : *list)
        if (const auto* id = value.TryGet<int32_t>()) result.push_back(*id);
}

void NewItemUtils::SaveItems(const NewItemContainer& container, std::string_view prefsKey) {
    if (!container.isInitialized()) return;
    std::vector<int32_t> ids;
    container.GetNewItems(ids);
    SaveNewItems(prefsKey, ids);
}

void NewItemUtils::SaveNewItems(std::string_view prefsKey, const std::vector<int32_t>& ids) {
    auto object = LoadObject(prefsKey);
    if (!object) object = std::make_shared<foundation::Hash>();
    object->Remove("newItems");
    foundation::JsonList list;
    for (const int32_t id : ids) list.emplace_back(id);
    object->Set("newItems", foundation::JsonValue(std::move(list)));
    engine::Preferences::Instance().SetString(prefsKey, object->ToString());
}

}  // namespace mv8k::meta
