/*
 * Turns a list of resource descriptions into the entries of the game database. DBLoaderResources
 * loads the data asset and hands its descriptions to a DBRuntimeResources, whose Initialize
 * resolves each one to a record with components and indexes it by record pointer. LoadDBItems and
 * GetDBItemAssetPath read those results, so Initialize has to run first.
 */
#include "app/db/loading/db_loader.h"

#include <algorithm>

#include "app/db/db_list.h"
#include "app/db/db_utils.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/scene/time.h"

namespace mv8k::app {

namespace Log = engine::Log;
using engine::Value;

std::shared_ptr<DBLoader> DBLoader::GetDBLoader() {
    // Loads without a runtime: asking DBList for one would need the very loader being fetched
    // here.
    return DBUtils::LoadAsset<DBLoader>(nullptr, LoaderPath);
}

void DBLoader::Clear() {
    // DBList is emptied first, so OnClear runs after the index has been dropped.
    DBList::Clear();
    OnClear();
}

void DBLoader::Describe(engine::TypeBuilder<DBLoader>& type) {
    type.Field("debug", &DBLoader::_debug);
}

void DBItemResourceDescription::Describe(engine::TypeBuilder<DBItemResourceDescription>& type) {
    type.Field("name", &DBItemResourceDescription::name)
        .Field("path", &DBItemResourceDescription::path)
        .Field("guid", &DBItemResourceDescription::guid)
        .Field("item", &DBItemResourceDescription::item)
        .Field("components", &DBItemResourceDescription::components);
}

void DBLoaderResourcesData::Describe(engine::TypeBuilder<DBLoaderResourcesData>& type) {
    type.Field("items", &DBLoaderResourcesData::items);
}

void DBLoaderResources::Describe(engine::TypeBuilder<DBLoaderResources>& type) {
    type.Base<DBLoader>().Field("linksMode", &DBLoaderResources::linksMode);
}

std::shared_ptr<IDBRuntime> DBLoaderResources::CreateDBRuntime() {
    const std::shared_ptr<DBLoaderResourcesData> data = DBUtils::LoadAsset<DBLoaderResourcesData>(nullptr, DataPath);
    if (!data) {
        Log::Warning("No {0} asset with path Resources/{1}", "DBLoaderResourcesData", DataPath);
        // Without the data asset the result is a runtime with no entries, not null, so the
        // database comes up empty.
        return std::make_shared<DBRuntimeResources>(std::vector<std::shared_ptr<DBItemResourceDescription>>(), debug());
    }
    // The list is copied, but the descriptions themselves stay shared with the asset.
    return std::make_shared<DBRuntimeResources>(data->items, debug());
}

DBRuntimeResources::DBRuntimeResources(std::vector<std::shared_ptr<DBItemResourceDescription>> descriptions, bool log)
    : _itemDescriptionList(std::move(descriptions)), _log(log) {}

namespace {

std::shared_ptr<IDBItem> AsRecord(const Value& value) {
    return value.AsShared<DBItem>();
}

std::string ClassName(const IDBItem& item) {
    const engine::Type* type = engine::FindTypeOf(typeid(item));
    // A type that is not registered still gets a line in the statistics, under its typeid name.
    return type ? type->name() : typeid(item).name();
}

}  // namespace

// A record held by the description itself wins, and its path is then not loaded. Otherwise
// everything at the path is loaded: the first record becomes the item and the rest become
// components. Assets texture, record A, record B give item A with components texture and B. Null
// means that no record was found.
std::shared_ptr<DBRuntimeResources::ResourceRawItemData> DBRuntimeResources::Resolve(
    const DBItemResourceDescription& description) const {
    auto entry = std::make_shared<ResourceRawItemData>();
    if (auto record = AsRecord(description.item)) {
        entry->item = std::move(record);
        entry->components = description.components;
    } else {
        for (Value& asset : DBResources::LoadAll(description.path)) {
            auto candidate = entry->item ? nullptr : AsRecord(asset);
            if (candidate)
                entry->item = std::move(candidate);
            else
                entry->components.push_back(std::move(asset));
        }
    }
    if (!entry->item) return nullptr;
    entry->guid = description.guid;
    entry->name = description.name;
    entry->path = description.path;
    return entry;
}

// Starts from empty containers, so a repeated call does not see its own earlier entries as
// duplicates. Both are cleared together because _indexByItem holds positions in _items. The order
// of the descriptions becomes the database order. If loading throws, _isInitialized stays false.
void DBRuntimeResources::Initialize(bool /*immediate: loading is always synchronous*/) {
    _isInitialized = false;
    _items.clear();
    _indexByItem.clear();
    const double start = engine::Time::realtimeSinceStartup();
    std::map<std::string, ClassStats> stats;
    for (const auto& description : _itemDescriptionList) {
        if (!description) continue;
        const double itemStart = engine::Time::realtimeSinceStartup();
        auto entry = Resolve(*description);
        if (!entry) {
            Log::Warning("No item for path \"{0}\"", description->path);
            continue;
        }
        // Duplicates are judged by record object, not by name or guid: two descriptions leading to
        // the same object keep the first entry and log the second, while different records with
        // equal names both stay.
        if (auto found = _indexByItem.find(entry->item.get()); found != _indexByItem.end()) {
            const auto& first = *_items[found->second];
            Log::Error("Duplicate item\n{0}\n{1}", description->path,
                       engine::text::Format("{0} ({1}, guid {2})", first.path, first.name, first.guid));
        } else {
            // The size is read before the push, so it is the position the entry is about to take:
            // with two entries stored, the third gets index 2.
            _indexByItem.emplace(entry->item.get(), _items.size());
            _items.push_back(entry);
        }
        if (_log) {
            // A duplicate is counted here too, but a description without a record has already been
            // skipped, so counts can exceed the number of entries.
            ClassStats& line = stats[ClassName(*entry->item)];
            line.milliseconds += (engine::Time::realtimeSinceStartup() - itemStart) * 1000.0;
            ++line.count;
        }
    }
    _isInitialized = true;
    if (_log) LogStats((engine::Time::realtimeSinceStartup() - start) * 1000.0, stats);
}

void DBRuntimeResources::LogStats(double totalMilliseconds, const std::map<std::string, ClassStats>& stats) const {
    Log::Info("DBLoaderResources init time: {0:0.00} ms", totalMilliseconds);
    // The map is ordered by class name; copying it to a vector allows sorting by time, slowest
    // first, and the stable sort keeps equal times in name order.
    std::vector<std::pair<std::string, ClassStats>> lines(stats.begin(), stats.end());
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a.second.milliseconds > b.second.milliseconds; });
    std::string text = "[";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\n";
        text += engine::text::Format("Type {0} ({1}) load time: {2:0.00} ms", lines[i].first, lines[i].second.count,
                                     lines[i].second.milliseconds);
    }
    text += "]";
    Log::Info("DBLoader init stats: {0}", text);
}

std::string DBRuntimeResources::GetDBItemAssetPath(const IDBItem* item, const std::string& key) const {
    std::string path;
    // Null or an unknown record leaves the path empty, so the result is just the separator and the
    // key. A found position is valid because entries are only appended after Initialize clears
    // both containers.
    if (auto found = _indexByItem.find(item); item && found != _indexByItem.end()) path = _items[found->second]->path;
    return path + DBLoader::Separator + key;
}

std::vector<std::shared_ptr<RawDBItem>> DBRuntimeResources::LoadDBItems() const {
    // Builds a new vector of base pointers; the entries are shared with this runtime, not copied.
    return {_items.begin(), _items.end()};
}

}  // namespace mv8k::app
