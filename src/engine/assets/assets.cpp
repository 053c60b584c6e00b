/*
 * Loads assets by path and keeps them in a cache shared by all callers. LoadValue answers from the
 * cache or goes through LoadFile, which tries the registered loaders first and otherwise reads the
 * path as a record file. LoadAllValues gathers the paths in a folder and sends each through
 * LoadValue, as does Update for queued operations. Loads that yield nothing are reported or left
 * out of the results, and are not cached.
 */
#include "engine/assets/assets.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"
#include "engine/assets/content_reader.h"
#include "engine/core/log.h"
#include "engine/core/type.h"

namespace mv8k::engine {

namespace {

// Gives spellings of one path the same cache key: 'ui/./icon.png' and 'ui/icon' both become
// 'ui/icon'. Files that differ only in extension therefore share an entry.
std::string KeyOf(std::string_view path) {
    std::filesystem::path key(path);
    return key.replace_extension().lexically_normal().generic_string();
}

bool Serves(const AssetLoader& loader, const Type* type) {
    // Related types match in both directions: a request for a base accepts a loader of a derived
    // type, and a request for a derived type may try a loader of its base.
    return !type || type->IsA(*loader.type) || loader.type->IsA(*type);
}

// The type that a record file names, itself or through the records it uses; nullptr when none does.
const Type* DeclaredType(std::shared_ptr<const ContentFile> file) {
    // The depth limit ends the walk when records use each other in a circle.
    for (int depth = 0; depth < ContentFiles::maxUseDepth && file->ok(); ++depth) {
        if (const ContentNode* named = file->root.Find("type")) return Types().Find(named->text);
        const ContentNode* use = file->root.Find("use");
        if (!use) return nullptr;
        file = ContentFiles::Get(use->text);
    }
    return nullptr;
}

void ReportAt(const ContentNode* from, const std::string& fileName, std::string message) {
    if (from)
        ContentErrors::Report(*from, std::move(message));
    else
        ContentErrors::Report(fileName, 0, std::move(message));
}

}  // namespace

void Assets::AddLoader(AssetLoader loader) {
    // Both are used later without another test, by Serves and LoadFile.
    Check(loader.type && loader.load, "An asset loader needs a type and a load function");
    _loaders.push_back(std::move(loader));
}

Value Assets::LoadValue(const Type* type, std::string_view path, const ContentNode* from) {
    const std::string key = KeyOf(path);
    if (auto found = _cache.find(key); found != _cache.end()) {
        if (found->second.isNull()) {
            // The dead entry has to go first, because the emplace below would keep it and drop the
            // new asset.
            _cache.erase(found);  // an engine asset that was destroyed: load it again
        } else {
            const Type* held = found->second.type();
            if (!type || (held && held->IsA(*type))) return found->second;
            // One key holds one asset, so a request for an unrelated type is an error rather than
            // a second load.
            ReportAt(from, key,
                     fmt::format("this asset is a {}; a {} was expected", held ? held->name() : "?", type->name()));
            return {};
        }
    }
    Value asset = LoadFile(type, std::string(path), from);
    // A failed load is not stored, so the next request tries the files again.
    if (!asset.isNone()) _cache.emplace(key, asset);
    return asset;
}

const AssetLoader* Assets::FindLoader(const Type* type, const std::string& path, std::string& fileName) const {
    const std::string extension = std::filesystem::path(path).extension().string();
    // Loaders are tried in the order they were added, and the first with an existing file wins.
    // For 'ui/icon' and the extensions .png and .jpg, 'ui/icon.png' is looked for before
    // 'ui/icon.jpg'; a path with its own extension is tested only as it stands.
    for (const auto& loader : _loaders) {
        if (!Serves(loader, type)) continue;
        for (const auto& candidate : loader.extensions) {
            if (!extension.empty() && candidate != extension) continue;
            const std::string name = extension.empty() ? path + candidate : path;
            if (!ContentFiles::Exists(name)) continue;
            fileName = ContentFiles::FullName(name);
            return &loader;
        }
    }
    return nullptr;
}

Value Assets::LoadFile(const Type* type, const std::string& path, const ContentNode* from) {
    // Asked for any asset, a record file is read as the type it names, not by a loader of other YAML files.
    if (!type && std::filesystem::path(path).extension().empty() && ContentFiles::Exists(path + ".yaml")) {
        const auto file = ContentFiles::Get(path);
        type = DeclaredType(file);
        // A `type:` that names no registered type is a mistake, not a file for whichever loader reads YAML.
        const ContentNode* named = file->ok() ? file->root.Find("type") : nullptr;
        if (!type && named) {
            ContentErrors::Report(*named, fmt::format("no type '{}' is registered", named->text));
            return {};
        }
    }
    std::string fileName;
    if (const AssetLoader* loader = FindLoader(type, path, fileName)) {
        // The loader gets the requested type, which may be more derived than its own, and its own
        // type when none was requested.
        Value asset = loader->load(KeyOf(path), fileName, type ? *type : *loader->type);
        if (asset.isNone()) ReportAt(from, fileName, fmt::format("the asset '{}' could not be loaded", path));
        return asset;
    }
    auto file = ContentFiles::Get(path);
    if (file->missing) {
        std::string expected = file->fileName;
        for (const auto& loader : _loaders)
            if (Serves(loader, type))
                for (const auto& extension : loader.extensions) expected += " or " + extension;
        // Names each extension that a fitting loader would have accepted, so the report shows
        // every kind of file that could fill the gap.
        ReportAt(from, file->fileName, fmt::format("no asset '{}'; expected the file {}", path, expected));
        return {};
    }
    if (!file->ok()) {
        ContentErrors::Report(file->fileName, file->errorLine, file->error);
        return {};
    }
    if (!file->root.isMapping()) {
        ContentErrors::Report(file->root, "a mapping with a 'type:' and fields was expected");
        return {};
    }
    return ContentReader().ReadObject(file->root, type);
}

std::vector<Value> Assets::LoadAllValues(const Type& type, std::string_view folder) {
    std::vector<std::string> paths;
    for (const auto& loader : _loaders) {
        if (!Serves(loader, &type)) continue;
        // The extension is put back so that FindLoader picks this very file and not a neighbour of
        // the same name.
        for (const auto& extension : loader.extensions)
            for (auto& path : ContentFiles::List(folder, extension)) paths.push_back(path + extension);
    }
    for (auto& path : ContentFiles::List(folder)) {
        const Type* declared = DeclaredType(ContentFiles::Get(path));
        // Records without a known declared type stay in the list and are judged when they are
        // loaded.
        if (declared && !declared->IsA(type)) continue;  // a record of another kind
        paths.push_back(std::move(path));
    }
    // Makes the result order depend on the paths, not on the order of loaders or of the folder
    // listing.
    std::stable_sort(paths.begin(), paths.end());
    std::vector<Value> assets;
    for (const auto& path : paths)
        if (Value asset = LoadValue(&type, path); !asset.isNone()) assets.push_back(std::move(asset));
    return assets;
}

void Assets::Queue(std::shared_ptr<AssetOperation> operation, const Type* type) {
    _queued.emplace_back(std::move(operation), type);
}

void Assets::UpdateOn(Event<>& frame) {
    // The handler captures this object's address, so the object must stay in place for as long as
    // the subscription can fire.
    _frames = frame.Subscribe([this] { Update(); });
}

void Assets::Update() {
    // The queue is taken whole, so a load queued by a completion handler waits for the next update
    // and cannot disturb this loop.
    auto due = std::move(_queued);
    _queued.clear();
    for (auto& [operation, type] : due) {
        // Value and done flag are set before the handlers run, so they see a finished operation; a
        // failed load finishes too, with an empty value.
        operation->_value = LoadValue(type, operation->path());
        operation->_done = true;
        // One handler's exception is logged here so that the remaining operations still complete.
        try {
            operation->completed();
        } catch (const std::exception& fault) {
            Log::Fault("an asset load's completion", fault);
        }
    }
}

}  // namespace mv8k::engine
