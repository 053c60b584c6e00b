#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string_view>
#include <vector>

namespace mv8k::meta {

// The device's marks of parts the player has not looked at yet, by part id hash.
class NewItemContainer {
public:
    bool isInitialized() const { return _isInitialized; }
    const std::set<int32_t>& allItems() const { return _allItems; }

    void Initialize(const std::vector<int32_t>& allItems, const std::vector<int32_t>& newItems);
    // Ids not known before become new; marks of ids that are gone are dropped.
    void UpdateItemList(const std::vector<int32_t>& allItems);
    void EraseNewItems();
    // True when the set changed.
    bool SetStatus(int32_t id, bool status);
    bool GetStatus(int32_t id) const { return _newItems.contains(id); }
    void GetNewItems(std::vector<int32_t>& result) const;
    void Clear();

private:
    std::set<int32_t> _allItems;
    std::set<int32_t> _newItems;
    bool _isInitialized = false;
};

// The marks are kept in the preferences under a key, as a JSON object whose "newItems" is an array of ids.
namespace NewItemUtils {
void UpdateItems(NewItemContainer& container, std::string_view prefsKey, const std::vector<int32_t>& ids);
void LoadNewItems(std::string_view prefsKey, std::vector<int32_t>& result);
void SaveItems(const NewItemContainer& container, std::string_view prefsKey);
// Other keys of the stored object stay.
void SaveNewItems(std::string_view prefsKey, const std::vector<int32_t>& ids);
}  // namespace NewItemUtils

}  // namespace mv8k::meta
