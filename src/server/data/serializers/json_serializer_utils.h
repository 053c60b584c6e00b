#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/json/json_serializer.h"
#include "foundation/json/json_values_utils.h"

namespace mv8k::server::JsonSerializerUtils {

// An array of one object per element (null for a null element) under the key; no key for an empty list.
template <class T>
void SerializeList(const std::shared_ptr<foundation::Hash>& json, const std::string& key,
                   const std::vector<std::shared_ptr<T>>& list, foundation::IJsonSerializer<T>& serializer) {
    json->Remove(key);
    if (list.empty()) return;
    foundation::JsonList array;
    for (const auto& element : list) {
        if (!element) {
            array.emplace_back(nullptr);
            continue;
        }
        auto object = foundation::JsonValuesUtils::CreateEmpty(json);
        serializer.Serialize(*element, object);
        array.emplace_back(std::move(object));
    }
    json->Set(key, foundation::JsonValue(std::move(array)));
}

// One new T per element of the array under the key, filled by the serializer; null for an element that is
// no object.
template <class T>
void DeserializeList(const std::shared_ptr<foundation::Hash>& json, const std::string& key,
                     std::vector<std::shared_ptr<T>>& list, foundation::IJsonSerializer<T>& serializer) {
    list.clear();
    for (const auto& object : foundation::JsonValuesUtils::GetChildren(json, key)) {
        if (!object) {
            list.push_back(nullptr);
            continue;
        }
        auto item = std::make_shared<T>();
        serializer.Deserialize(*item, object);
        list.push_back(std::move(item));
    }
}

}  // namespace mv8k::server::JsonSerializerUtils
