#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/db/db_item.h"

namespace mv8k::app {

template <class T>
class LoadAssetRequest;

// The source of database entries and of their records' sub-assets.
class IDBRuntime {
public:
    virtual ~IDBRuntime() = default;
    virtual bool isInitialized() const = 0;
    // Whether entries come in their final order.
    virtual bool isSorted() const = 0;
    virtual void Initialize(bool immediate) = 0;
    // Where a record's sub-asset under `key` is stored.
    virtual std::string GetDBItemAssetPath(const IDBItem* item, const std::string& key) const = 0;
    virtual std::vector<std::shared_ptr<RawDBItem>> LoadDBItems() const = 0;
};

}  // namespace mv8k::app
