/*
 * Answers asset requests by path from the content folder, and builds the loader and the
 * description list in memory instead of reading them from files. Exists and Load cut a .yaml or
 * .json extension from the path, then choose between loader, description list, text and ordinary
 * asset. Both derived assets rest on RecordFiles, which scans the record folder again at each
 * call. That scan looks up type names in the engine's registry, so record types must be registered
 * before it can find their files.
 */
#include "app/db/loading/db_resources.h"

#include <fstream>
#include <sstream>

#include "app/db/db_item.h"
#include "app/db/loading/db_loader.h"
#include "app/db/text_asset.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_file.h"
#include "engine/assets/content_reader.h"
#include "engine/core/type.h"
#include "engine/core/type_builder.h"

namespace mv8k::app {

namespace ContentFiles = engine::ContentFiles;
using engine::Value;

void TextAsset::Describe(engine::TypeBuilder<TextAsset>& type) {
    type.Field("text", &TextAsset::text);
}

namespace DBResources {

namespace {

// Bounds the chain of `use` links: at most 16 files are looked at, the first included. Files that
// use each other in a ring therefore end in null instead of looping forever.
constexpr int maxUseDepth = 16;
constexpr const char* textKey = "@Text";

std::string Normal(std::string_view path) {
    std::string text(path);
    // Both extensions are five characters long, so one cut serves both: "db/a.yaml" becomes
    // "db/a". Any other extension stays in the path.
    if (text.ends_with(".yaml") || text.ends_with(".json")) text.resize(text.size() - 5);
    return text;
}

bool IsTextPath(const std::string& path) {
    return path.ends_with(textKey);
}

// The record type that a file names, itself or through the files it uses.
const engine::Type* DeclaredType(std::string path) {
    for (int depth = 0; depth < maxUseDepth; ++depth) {
        auto file = ContentFiles::Get(path);
        if (!file->ok() || !file->root.isMapping()) return nullptr;
        // A file's own `type` wins over the one it would get through `use`. The search ends here
        // whatever the lookup gives.
        if (const auto* named = file->root.Find("type")) return engine::Types().Find(named->text);
        const auto* use = file->root.Find("use");
        if (!use) return nullptr;
        path = use->text;
    }
    return nullptr;
}

std::vector<std::string> RecordFiles() {
    std::vector<std::string> paths;
    const engine::Type* record = engine::TypeOf<DBItem>();
    if (!record) return paths;
    for (auto& path : ContentFiles::List(recordFolder)) {
        // DeclaredType follows the links on its own copy of the path, so `path` still names the
        // record file when it is moved into the list.
        const engine::Type* declared = DeclaredType(path);
        if (declared && declared->IsA(*record)) paths.push_back(std::move(path));
    }
    return paths;
}

std::string FileStem(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

Value DerivedLoader() {
    // Keeps Load in step with Exists, which also reports no loader when there are no record files.
    if (RecordFiles().empty()) return {};
    return Value(std::static_pointer_cast<DBLoader>(std::make_shared<DBLoaderResources>()));
}

Value DerivedData() {
    auto data = std::make_shared<DBLoaderResourcesData>();
    for (const auto& path : RecordFiles()) {
        auto description = std::make_shared<DBItemResourceDescription>();
        description->name = FileStem(path);
        description->path = path;
        // The path serves as the guid because names can repeat: "db/a/X" and "db/b/X" are both
        // named "X".
        description->guid = path;
        data->items.push_back(std::move(description));
    }
    return Value(std::move(data));
}

Value LoadText(const std::string& filePath) {
    // Binary mode keeps the bytes as stored, without line-end translation. An empty file still
    // gives an asset, with empty text; one that cannot be opened gives none.
    std::ifstream file(ContentFiles::FullName(filePath + ".json"), std::ios::binary);
    if (!file) return {};
    std::ostringstream text;
    text << file.rdbuf();
    auto asset = std::make_shared<TextAsset>();
    asset->text = text.str();
    return Value(std::move(asset));
}

bool Fits(const Value& value, const engine::Type* type) {
    const engine::Type* held = value.type();
    // A null type accepts everything, even an empty value. With a type given, a value that holds
    // no type is refused.
    return !type || (held && held->IsA(*type));
}

}  // namespace

std::string FilePath(std::string_view path) {
    std::string normal = Normal(path);
    if (!IsTextPath(normal)) return normal;
    // "db/languages/English@Text" has the owner "db/languages/English" and reads "texts/English".
    // The owner's folder is dropped, so records of the same name in different folders share one
    // text file.
    std::string owner = normal.substr(0, normal.size() - std::char_traits<char>::length(textKey));
    return std::string(textFolder) + "/" + FileStem(owner);
}

bool Exists(std::string_view path) {
    const std::string normal = Normal(path);
    if (normal == DBLoader::LoaderPath) return !RecordFiles().empty();
    // Present even without records; the list is then empty.
    if (normal == DBLoaderResources::DataPath) return true;
    const std::string file = FilePath(normal);
    if (IsTextPath(normal)) return ContentFiles::Exists(file + ".json");
    return ContentFiles::Exists(file + ".yaml") || ContentFiles::Exists(file + ".png") ||
           ContentFiles::Exists(file + ".svg");
}

Value Load(const engine::Type* type, std::string_view path) {
    const std::string normal = Normal(path);
    Value value;
    if (normal == DBLoader::LoaderPath)
        value = DerivedLoader();
    else if (normal == DBLoaderResources::DataPath)
        value = DerivedData();
    else if (!Exists(normal))
        return {};
    else if (IsTextPath(normal))
        value = LoadText(FilePath(normal));
    else
        value = engine::Assets::Instance().LoadValue(type, FilePath(normal));
    if (!Fits(value, type)) return {};
    // The store keeps the record made of its file, so the file's parsed form is not read again.
    if (value.AsObject<DBItem>()) ContentFiles::Forget(FilePath(normal));
    // Only an empty name is filled in, so a name the record already has is kept.
    if (auto* record = value.AsObject<DBItem>(); record && record->name().empty())
        record->SetAssetName(FileStem(normal));
    return value;
}

std::vector<Value> LoadAll(std::string_view path) {
    std::vector<Value> assets;
    if (Value asset = Load(nullptr, path); !asset.isNone()) assets.push_back(std::move(asset));
    return assets;
}

Value LoadCopy(const engine::Type* type, std::string_view path) {
    const std::string normal = Normal(path);
    if (IsTextPath(normal)) return LoadText(FilePath(normal));
    if (!Exists(normal)) return {};
    auto file = ContentFiles::Get(FilePath(normal));
    if (!file->ok() || !file->root.isMapping()) return {};
    // Built straight from the parsed mapping, without engine::Assets, so the caller gets an object
    // of its own.
    Value copy = engine::ContentReader().ReadObject(file->root, type);
    // Copies are made as their owners start, far apart: the next one reads the file again.
    ContentFiles::Forget(FilePath(normal));
    return copy;
}

}  // namespace DBResources

}  // namespace mv8k::app
