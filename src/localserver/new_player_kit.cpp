/*
 * Reads lists of bucket items from YAML and prepares them as the starting kit of a player.
 * LoadBucketItems turns each list entry into an Item through ReadItem and ToJson;
 * NewPlayerKit::Load then passes the fields of parts and rarities to the part rules. A fault in
 * the file or in one entry gives up the whole list, with the reason in the error text, so a kit is
 * never half read.
 */
#include "localserver/new_player_kit.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "localserver/bucket_writer.h"

namespace mv8k::localserver {
namespace {

// Plain scalars keep their kind, so that 1 stays an integer and true a boolean; quoted ones are texts. Only
// true and false are booleans: a country "NO" stays a text.
nlohmann::json ToJson(const YAML::Node& node) {
    if (node.IsMap()) {
        nlohmann::json object = nlohmann::json::object();
        for (const auto& entry : node) object[entry.first.as<std::string>()] = ToJson(entry.second);
        return object;
    }
    if (node.IsSequence()) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& entry : node) list.push_back(ToJson(entry));
        return list;
    }
    // An empty value or ~ becomes null.
    if (!node.IsScalar()) return nullptr;
    const std::string& text = node.Scalar();
    // yaml-cpp tags a quoted scalar "!", so a quoted "1" stays a text.
    if (node.Tag() == "!") return text;
    if (text == "true" || text == "false") return text == "true";
    int64_t integer = 0;
    double number = 0;
    // Integer goes before double, which would take 1 as well: 1 stays an integer, 1.5 fails here
    // and becomes a double, 1.5x fails both and stays a text.
    if (YAML::convert<int64_t>::decode(node, integer)) return integer;
    if (YAML::convert<double>::decode(node, number)) return number;
    return text;
}

Item ReadItem(const std::string& bucket, const YAML::Node& node) {
    Item item{.bucket = bucket, .fields = ToJson(node)};
    if (!item.fields.is_object()) throw std::runtime_error("an item is not a map");
    item.key = item.fields.value("key", "");
    item.type = item.fields.value("type", "");
    if (item.key.empty() || item.type.empty()) throw std::runtime_error("an item has no \"key\" or \"type\"");
    // Both now live in members of the item; Item::ToJson puts them back beside the fields.
    item.fields.erase("key");
    item.fields.erase("type");
    return item;
}

}  // namespace

std::optional<std::vector<Item>> LoadBucketItems(const std::filesystem::path& file, std::string& error) {
    try {
        const YAML::Node root = YAML::LoadFile(file.string());
        std::vector<Item> items;
        for (const char* bucket : {metaBucket, actionsBucket, serverBucket}) {
            const YAML::Node list = root[bucket];
            // A bucket that the file does not name adds nothing; one named without a value is
            // refused below as no list.
            if (!list) continue;
            if (!list.IsSequence()) throw std::runtime_error(fmt::format("\"{}\" is not a list", bucket));
            for (const auto& node : list) items.push_back(ReadItem(bucket, node));
        }
        return items;
    } catch (const std::exception& fault) {
        error = fmt::format("{}: {}", file.string(), fault.what());
        return std::nullopt;
    }
}

std::optional<NewPlayerKit> NewPlayerKit::Load(const std::filesystem::path& file, const PartRules& rules,
                                               std::string& error) {
    std::optional<std::vector<Item>> items = LoadBucketItems(file, error);
    if (!items) return std::nullopt;
    for (Item& item : *items) {
        if (item.type == "InventoryItem") rules.Render(item.fields);
        if (item.type == "InventoryRarity") rules.RenderRarity(item.key, item.fields);
    }
    return NewPlayerKit{std::move(*items)};
}

}  // namespace mv8k::localserver
