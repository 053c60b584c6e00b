#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/db/db_item.h"
#include "app/db/db_list.h"
#include "app/db/loading/db_runtime.h"

namespace mv8k::server {

// The static database as a fixed list of records in the order given.
class TestDatabase final : public app::IDBRuntime {
public:
    bool isInitialized() const override { return true; }
    bool isSorted() const override { return true; }
    void Initialize(bool) override {}
    std::string GetDBItemAssetPath(const app::IDBItem*, const std::string& key) const override { return "@" + key; }
    std::vector<std::shared_ptr<app::RawDBItem>> LoadDBItems() const override { return _items; }

    // Makes the records the database's, unnamed ones named after their place.
    static void Use(const std::vector<std::shared_ptr<app::IDBItem>>& records) {
        auto database = std::make_shared<TestDatabase>();
        for (const auto& record : records) {
            std::string name = record->name();
            if (name.empty()) name = "Record" + std::to_string(database->_items.size());
            database->_items.push_back(
                std::make_shared<app::RawDBItem>(app::RawDBItem{"db/test/" + name, name, record, {}}));
        }
        app::DBList::SetCustomRuntime(std::move(database));
    }

private:
    std::vector<std::shared_ptr<app::RawDBItem>> _items;
};

}  // namespace mv8k::server
