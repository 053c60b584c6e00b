#pragma once

#include <memory>
#include <string>

#include "app/db/db_item_reference.h"
#include "engine/scene/component.h"

namespace mv8k::app {

// Ties a scene object to a record and a sub-asset key.
class DBResource : public engine::Component {
public:
    std::shared_ptr<IDBItem> item() const { return DBItemReferenceUtils::Get(_itemReference); }
    void SetItem(const IDBItem* item) { _itemReference = DBItemReference::Create(item); }
    const std::string& key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }

    static void Describe(engine::TypeBuilder<DBResource>& type);

private:
    DBItemReference _itemReference;
    std::string _key;
};

}  // namespace mv8k::app
