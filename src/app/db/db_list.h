#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "app/db/db_item.h"
#include "app/db/loading/db_runtime.h"
#include "engine/core/event.h"
#include "engine/core/fault.h"

namespace mv8k::app {

using DBItems = std::vector<std::shared_ptr<IDBItem>>;

// One index of database entries: by order, record, name and guid, with cached lists per record type.
class DBListImplementation {
public:
    void Initialize(IDBRuntime& runtime);
    void Clear();

    const RawDBItem* GetItemData(const IDBItem* item) const;
    // The entry under `key` in the name (byGuid false) or guid map; null for an empty key or a miss.
    const RawDBItem* Find(std::string_view key, bool byGuid) const;
    const std::vector<std::shared_ptr<RawDBItem>>& items() const { return _items; }

    // Every record that is a T, in database order; the same list object until the next Clear.
    template <class T>
    const std::vector<std::shared_ptr<T>>& GetItems() {
        auto& slot = _itemsByType[typeid(T)];
        if (!slot) {
            auto list = std::make_shared<std::vector<std::shared_ptr<T>>>();
            for (const auto& entry : _items)
                if (auto typed = std::dynamic_pointer_cast<T>(entry->item)) list->push_back(std::move(typed));
            slot = list;
        }
        return *std::static_pointer_cast<std::vector<std::shared_ptr<T>>>(slot);
    }
    const std::vector<engine::Value>& GetItemComponents(const IDBItem* item) const;
    const std::string* GetItemGuid(const IDBItem* item) const;

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };
    using KeyMap = std::unordered_map<std::string, std::shared_ptr<RawDBItem>, KeyHash, std::equal_to<>>;

    std::vector<std::shared_ptr<RawDBItem>> _items;
    std::unordered_map<const IDBItem*, std::shared_ptr<RawDBItem>> _itemDataCache;
    KeyMap _itemByName;
    KeyMap _itemByGuid;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _itemsByType;
};

// The static game database. Every query but isInitialized builds the index first, from the runtime that the
// "DBLoader" asset makes.
class DBList {
public:
    // Raised each time the index has been (re)built.
    static engine::Event<>& initialized();
    static bool isInitialized();
    static IDBRuntime* dbRuntime();
    // Forgets the runtime and empties the index; the next query builds it again.
    static void Clear();
    static void SetCustomRuntime(std::shared_ptr<IDBRuntime> runtime);

    // The first record of type T (a type's single record); a fault when there is none.
    template <class T>
    static std::shared_ptr<T> GetItem() {
        const auto& items = GetItems<T>();
        engine::Check(!items.empty(), "Index was out of range: no record of type {}", typeid(T).name());
        return items.front();
    }
    template <class T = IDBItem>
    static std::shared_ptr<T> GetItem(std::string_view name, bool throwError = false) {
        return Typed<T>(Implementation().Find(name, false), name, throwError);
    }
    template <class T = IDBItem>
    static std::shared_ptr<T> GetItemByGuid(std::string_view guid, bool throwError = false) {
        return Typed<T>(Implementation().Find(guid, true), guid, throwError);
    }
    // The guid of the record's entry; null when the record is not in the database.
    static const std::string* GetItemGuid(const IDBItem* item);
    template <class T = IDBItem>
    static const std::vector<std::shared_ptr<T>>& GetItems() {
        return Implementation().GetItems<T>();
    }
    // The record's stored components; empty when it has none or is not in the database.
    static const std::vector<engine::Value>& GetItemComponents(const IDBItem* item);

    // Back to the state at start (no index, no subscribers). For tests and restarts.
    static void Reset();

private:
    static DBListImplementation& Implementation();  // runs the first-access initialisation
    static void CheckInitialization();
    [[noreturn]] static void ThrowMiss(std::string_view typeName, std::string_view key);
    static std::string ShortName(const std::type_info& type);

    template <class T>
    static std::shared_ptr<T> Typed(const RawDBItem* entry, std::string_view key, bool throwError) {
        if (key.empty()) {
            if (throwError) engine::ThrowFault("Can't find item with empty key");
            return nullptr;
        }
        if (entry)
            if (auto typed = std::dynamic_pointer_cast<T>(entry->item)) return typed;
        if (throwError) ThrowMiss(ShortName(typeid(T)), key);
        return nullptr;
    }
};

}  // namespace mv8k::app
