/*
 * Checks that names in the server's new-player kit and garage rules belong to known records, and
 * reports those that don't as content errors. Each check walks a list in its file, looks a name up
 * in the matching kind of record and hands the outcome to one reporting helper. A file that can't
 * be read, or that lacks the expected list, is passed over without a report here.
 */
#include "meta/inventory/garage_data_check.h"

#include <string>

#include "app/db/db_list.h"
#include "engine/assets/content_check.h"
#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"
#include "meta/core/rarity_info.h"
#include "meta/vehicles/vehicle_items.h"
#include "meta/vehicles/vehicle_record_lookup.h"
#include "vehicles/data/character_data.h"

namespace mv8k::meta {
namespace {

// The caller has already done the lookup and passes its outcome as known. An absent or empty name
// is accepted, so these fields are optional as far as this check goes.
void ExpectGarage(const engine::ContentNode& node, std::string_view key, bool known, const char* what) {
    const std::string name = node.ScalarText(key);
    if (name.empty() || known) return;
    // Points the error at the value itself where it can be found, otherwise at the enclosing node.
    const engine::ContentNode* at = node.Find(key);
    engine::ContentErrors::Report(at ? *at : node, std::string(what) + " \"" + name + "\" is not known");
}

// For records kept in the app database; Record below asks the vehicle record lookup instead.
// Choosing the wrong one would report valid names as unknown.
template <class T>
bool InDatabase(const engine::ContentNode& node, std::string_view key) {
    return app::DBList::GetItem<T>(node.ScalarText(key)) != nullptr;
}

template <class T>
bool Record(const engine::ContentNode& node, std::string_view key) {
    return VehicleRecordLookup::Find<T>(node.ScalarText(key)) != nullptr;
}

// Every field is checked even after one has failed, so a part with a wrong rarity and a wrong logo
// gives two reports. The stats list may be missing.
void CheckPart(const engine::ContentNode& part) {
    ExpectGarage(part, "rarity", InDatabase<RarityInfo>(part, "rarity"), "the rarity");
    ExpectGarage(part, "logo", InDatabase<VehicleLogoInfo>(part, "logo"), "the logo");
    ExpectGarage(part, "itemType", Record<vehicles::VehiclePartTypeInfo>(part, "itemType"), "the slot");
    ExpectGarage(part, "info", Record<vehicles::VehiclePartInfo>(part, "info"), "the part");
    ExpectGarage(part, "mainStat", Record<vehicles::VehicleStatInfo>(part, "mainStat"), "the stat");
    if (const engine::ContentNode* stats = part.Find("stats"); stats && stats->isSequence())
        for (const auto& stat : stats->items())
            ExpectGarage(stat, "stat", Record<vehicles::VehicleStatInfo>(stat, "stat"), "the stat");
}

void CheckGarageKit() {
    auto file = engine::ContentFiles::Get("server/new_player");
    const engine::ContentNode* meta = file->ok() ? file->root.Find("meta") : nullptr;
    if (!meta || !meta->isSequence()) return;
    // An item's type decides which field holds the name: "InventoryRarity" is checked by its key,
    // "Vehicle" by its info. Other types are skipped.
    for (const auto& item : meta->items()) {
        const std::string type = item.ScalarText("type");
        if (type == "InventoryItem") CheckPart(item);
        if (type == "InventoryRarity") ExpectGarage(item, "key", InDatabase<RarityInfo>(item, "key"), "the rarity");
        if (type == "VehicleItemStat")
            ExpectGarage(item, "key", Record<vehicles::VehicleStatInfo>(item, "key"), "the stat");
        if (type == "Vehicle") ExpectGarage(item, "info", Record<vehicles::VehicleInfo>(item, "info"), "the bike");
        if (type == "Character")
            ExpectGarage(
                item, "info",
                VehicleRecordLookup::FindRider<vehicles::CharacterSuitInfo>(item.ScalarText("info")) != nullptr,
                "the suit");
    }
}

void CheckRules() {
    auto file = engine::ContentFiles::Get("server/garage");
    const engine::ContentNode* rarities = file->ok() ? file->root.Find("rarities") : nullptr;
    if (!rarities || !rarities->isSequence()) return;
    for (const auto& rarity : rarities->items())
        ExpectGarage(rarity, "key", InDatabase<RarityInfo>(rarity, "key"), "the rarity");
}

}  // namespace

// Only adds the check to the list; the files are read when the check runs.
void AddGarageDataCheck() {
    engine::ContentCheck::Add("garage server data",
                              [] {
                                  CheckGarageKit();
                                  CheckRules();
                              },
                              {"server"});
}

}  // namespace mv8k::meta
