#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "server/data/types/common_meta_utils.h"

namespace mv8k::server {

// Text keys to classes of TBase, ignoring letter case. Keys are compared by their case-folded text; a later
// registration of an equal key replaces the earlier one.
template <class TBase>
class KeyTypeMap {
public:
    struct TypeData {
        std::string key;  // as registered
        std::type_index type;
        std::function<std::shared_ptr<TBase>()> create;
    };

    template <class T>
    void SetType(std::string key) {
        SetType(std::move(key), typeid(T), [] { return std::static_pointer_cast<TBase>(std::make_shared<T>()); });
    }
    void SetType(std::string key, std::type_index type, std::function<std::shared_ptr<TBase>()> create) {
        std::string folded = CommonMetaUtils::FoldKey(key);
        _types.insert_or_assign(std::move(folded), TypeData{std::move(key), type, std::move(create)});
    }
    const TypeData* GetType(std::string_view key) const {
        const auto it = _types.find(CommonMetaUtils::FoldKey(key));
        return it == _types.end() ? nullptr : &it->second;
    }
    // The key text of the first record of that class in the map's order.
    std::optional<std::string> GetTypeKey(std::type_index type) const {
        for (const auto& [folded, data] : _types)
            if (data.type == type) return data.key;
        return std::nullopt;
    }
    bool RemoveType(std::string_view key) { return _types.erase(CommonMetaUtils::FoldKey(key)) > 0; }
    void Clear() { _types.clear(); }

private:
    std::unordered_map<std::string, TypeData> _types;
};

}  // namespace mv8k::server
