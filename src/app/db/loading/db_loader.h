#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/db/loading/db_runtime.h"
#include "engine/core/value.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::app {

// The asset that makes the database's runtime.
class DBLoader {
public:
    static constexpr const char* Separator = "@";
    static constexpr const char* LoaderPath = "DBLoader";

    virtual ~DBLoader() = default;
    virtual std::shared_ptr<IDBRuntime> CreateDBRuntime() = 0;

    // The loader asset at "DBLoader", or null.
    static std::shared_ptr<DBLoader> GetDBLoader();
    // Empties the database; it loads again on its next use.
    void Clear();

    bool debug() const { return _debug; }

    static void Describe(engine::TypeBuilder<DBLoader>& type);

protected:
    virtual void OnClear() {}

private:
    bool _debug = false;  // log load statistics
};

struct DBItemResourceDescription {
    std::string name;
    std::string path;
    std::string guid;
    engine::Value item;  // a direct link to the record, may be empty
    std::vector<engine::Value> components;

    static void Describe(engine::TypeBuilder<DBItemResourceDescription>& type);
};

// The description list stored at "DBLoader@Data".
struct DBLoaderResourcesData {
    std::vector<std::shared_ptr<DBItemResourceDescription>> items;

    static void Describe(engine::TypeBuilder<DBLoaderResourcesData>& type);
};

class DBLoaderResources final : public DBLoader {
public:
    static constexpr const char* DataPath = "DBLoader@Data";
    bool linksMode = false;  // not read at run time

    std::shared_ptr<IDBRuntime> CreateDBRuntime() override;

    static void Describe(engine::TypeBuilder<DBLoaderResources>& type);
};

// The runtime over the content folder: turns descriptions into entries, all at once.
class DBRuntimeResources final : public IDBRuntime {
public:
    struct ResourceRawItemData : RawDBItem {
        std::string path;
    };

    DBRuntimeResources(std::vector<std::shared_ptr<DBItemResourceDescription>> descriptions, bool log);

    bool isInitialized() const override { return _isInitialized; }
    bool isSorted() const override { return true; }
    void Initialize(bool immediate) override;
    std::string GetDBItemAssetPath(const IDBItem* item, const std::string& key) const override;
    std::vector<std::shared_ptr<RawDBItem>> LoadDBItems() const override;

private:
    struct ClassStats {
        int count = 0;
        double milliseconds = 0;
    };
    std::shared_ptr<ResourceRawItemData> Resolve(const DBItemResourceDescription& description) const;
    void LogStats(double totalMilliseconds, const std::map<std::string, ClassStats>& stats) const;

    std::vector<std::shared_ptr<DBItemResourceDescription>> _itemDescriptionList;
    bool _log;
    std::vector<std::shared_ptr<ResourceRawItemData>> _items;  // in insertion order
    std::map<const IDBItem*, std::size_t> _indexByItem;
    bool _isInitialized = false;
};

}  // namespace mv8k::app
