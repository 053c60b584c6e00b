#pragma once

#include <memory>

#include "foundation/json/hash.h"

namespace mv8k::foundation {

// Writes an item's fields into a JSON object and reads them back into an existing item.
template <class T>
class IJsonSerializer {
public:
    virtual ~IJsonSerializer() = default;
    virtual void Serialize(const T& item, const std::shared_ptr<Hash>& data) = 0;
    virtual void Deserialize(T& item, const std::shared_ptr<Hash>& data) = 0;
};

// An object that fills itself from a JSON object.
class IJsonDecoding {
public:
    virtual ~IJsonDecoding() = default;
    virtual void Decode(const std::shared_ptr<Hash>& jsonObject) = 0;
};

}  // namespace mv8k::foundation
