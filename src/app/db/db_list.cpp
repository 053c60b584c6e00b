/*
 * Builds the process-wide record database on first use and answers lookups by record, name and
 * guid. Lookups pass through CheckInitialization, which takes a runtime from DBLoader when nothing
 * is built yet; SetCustomRuntime supplies one directly. Both end in Build, which fills the
 * indexes, sets the flag and raises the event. The list and the maps share their entries, so
 * pointers handed out from an entry hold at least until Clear or Reset.
 */
#include "app/db/db_list.h"

#include <algorithm>

#include "app/db/loading/db_loader.h"
#include "engine/core/log.h"
#include "engine/core/process_wide.h"
#include "engine/core/type.h"

namespace mv8k::app {

namespace Log = engine::Log;

void DBListImplementation::Initialize(IDBRuntime& runtime) {
    for (auto& entry : runtime.LoadDBItems()) {
        _items.push_back(entry);
        // Entries whose record did not load all land on the null key, which is why GetItemData
        // turns null away before it searches.
        _itemDataCache[entry->item.get()] = entry;
        // A repeated name or guid replaces the earlier entry in its map while both stay in _items:
        // after A and then B, both named "x", a search for "x" gives B.
        _itemByName[entry->name] = entry;
        _itemByGuid[entry->guid] = entry;
    }
    // The maps refer to entries, not positions, so sorting afterwards does not affect them. The
    // stable sort keeps load order among equal names, and capitals come first: "Z" before "a".
    if (!runtime.isSorted())
        std::stable_sort(_items.begin(), _items.end(), [](const auto& a, const auto& b) { return a->name < b->name; });
}

void DBListImplementation::Clear() {
    _items.clear();
    _itemDataCache.clear();
    _itemByName.clear();
    _itemByGuid.clear();
    _itemsByType.clear();
}

const RawDBItem* DBListImplementation::GetItemData(const IDBItem* item) const {
    if (!item) return nullptr;  // an entry whose record did not load has none
    auto found = _itemDataCache.find(item);
    return found == _itemDataCache.end() ? nullptr : found->second.get();
}

const RawDBItem* DBListImplementation::Find(std::string_view key, bool byGuid) const {
    // Entries with an empty name or guid are indexed too; this keeps an empty key from finding
    // one.
    if (key.empty()) return nullptr;
    const KeyMap& map = byGuid ? _itemByGuid : _itemByName;
    auto found = map.find(key);
    return found == map.end() ? nullptr : found->second.get();
}

const std::vector<engine::Value>& DBListImplementation::GetItemComponents(const IDBItem* item) const {
    // One shared empty list, so that an unknown record still yields a reference that stays valid.
    static const std::vector<engine::Value> none;
    const RawDBItem* entry = GetItemData(item);
    return entry ? entry->components : none;
}

const std::string* DBListImplementation::GetItemGuid(const IDBItem* item) const {
    const RawDBItem* entry = GetItemData(item);
    return entry ? &entry->guid : nullptr;
}

namespace {

struct DBListState : engine::ProcessWide<DBListState> {
    engine::Event<> initialized;
    bool isInitialized = false;
    std::shared_ptr<IDBRuntime> runtime;
    DBListImplementation implementation;
};

DBListState& ListState() {
    return DBListState::Instance();
}

void Build(DBListState& state) {
    if (state.runtime) {
        // A custom runtime may arrive already initialized and is then used as it is.
        if (!state.runtime->isInitialized()) state.runtime->Initialize(true);
        state.implementation.Initialize(*state.runtime);
    } else {
        // Without a runtime the database still counts as initialized. It stays empty, and later
        // lookups do not try the loader again until Clear.
        Log::Info("DB initialized without {0}", "IDBRuntime");
    }
    // Set before the event: a subscriber that queries DBList would otherwise enter
    // CheckInitialization and start the build over.
    state.isInitialized = true;
    state.initialized.Invoke();
}

}  // namespace

engine::Event<>& DBList::initialized() {
    return ListState().initialized;
}

bool DBList::isInitialized() {
    return ListState().isInitialized;
}

IDBRuntime* DBList::dbRuntime() {
    CheckInitialization();
    return ListState().runtime.get();
}

// Subscribers of `initialized` are kept and hear the next build as well.
void DBList::Clear() {
    auto& state = ListState();
    state.isInitialized = false;
    state.runtime.reset();
    state.implementation.Clear();
}

void DBList::SetCustomRuntime(std::shared_ptr<IDBRuntime> runtime) {
    // Clear also drops the runtime, so it must come before the new one is stored.
    Clear();
    ListState().runtime = std::move(runtime);
    Build(ListState());
}

void DBList::CheckInitialization() {
    auto& state = ListState();
    if (state.isInitialized) return;
    Clear();
    if (auto loader = DBLoader::GetDBLoader())
        state.runtime = loader->CreateDBRuntime();
    else
        Log::Info("No {0} instance", "DBLoader");
    Build(state);
}

DBListImplementation& DBList::Implementation() {
    CheckInitialization();
    return ListState().implementation;
}

const std::string* DBList::GetItemGuid(const IDBItem* item) {
    return Implementation().GetItemGuid(item);
}

const std::vector<engine::Value>& DBList::GetItemComponents(const IDBItem* item) {
    return Implementation().GetItemComponents(item);
}

void DBList::Reset() {
    DBListState::Reset();
}

void DBList::ThrowMiss(std::string_view typeName, std::string_view key) {
    engine::ThrowFault(engine::text::Format("No item {0} with key {1}", std::string(typeName), std::string(key)));
}

std::string DBList::ShortName(const std::type_info& type) {
    // type.name() is implementation-defined and often mangled, so it serves only for classes
    // without a registered name.
    if (const engine::Type* registered = engine::Types().Find(std::type_index(type))) return registered->name();
    return type.name();
}

}  // namespace mv8k::app
