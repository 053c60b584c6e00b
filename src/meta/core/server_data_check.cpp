/*
 * Reads the server's mail and new-player kit files and reports names that lead nowhere, either to
 * no database record or to no other item of the same kit. AddServerDataCheck hands CheckServerKit
 * to the content checks. That goes through the mail first, then the kit's rewards, then the kit's
 * items by their type. A report does not stop the walk, so one run can list several errors.
 */
#include "meta/core/server_data_check.h"

#include <set>
#include <string>

#include "app/db/db_list.h"
#include "engine/assets/content_check.h"
#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"
#include "meta/currencies/currency_records.h"
#include "meta/ranks/rank_data.h"

namespace mv8k::meta {
namespace {

constexpr const char* kitFile = "server/new_player";
constexpr const char* mailFile = "server/mail";

// An empty name passes without a lookup. The report falls on the field's own node, or on the whole
// item when the field has no node.
template <class T>
void ExpectRecord(const engine::ContentNode& item, std::string_view key, const std::string& name, const char* what) {
    if (name.empty() || app::DBList::GetItem<T>(name)) return;
    const engine::ContentNode* at = item.Find(key);
    engine::ContentErrors::Report(at ? *at : item, std::string(what) + " \"" + name + "\" is not in the database");
}

// The name must be the text of that same field, because the report dereferences the node that Find
// returns for it.
void ExpectKey(const engine::ContentNode& item, std::string_view key, const std::string& name,
               const std::set<std::string>& keys) {
    if (name.empty() || keys.contains(name)) return;
    engine::ContentErrors::Report(*item.Find(key), "no item of the kit has the key \"" + name + "\"");
}

// Every currency reward under the node pays a currency of the database; `defaultType` is the type of an entry
// that names none.
void CheckRewardTargets(const engine::ContentNode& node, std::string_view defaultType) {
    if (node.isMapping()) {
        // An entry without a type is judged by the default: in the mail file a bare target is
        // checked as a currency, while in the kit, where the default is empty, it is passed over.
        const std::string type = node.Find("type") ? node.ScalarText("type") : std::string(defaultType);
        if (node.Find("target") && (type == "currencyValueReward" || type == "growingCurrencyValueReward"))
            ExpectRecord<CurrencyInfo>(node, "target", node.ScalarText("target"), "the currency");
    }
    // The recursion carries the same default down, so rewards nested at any depth are reached.
    for (const auto& child : node.items()) CheckRewardTargets(child, defaultType);
}

void CheckMail() {
    auto file = engine::ContentFiles::Get(mailFile);
    if (file->ok()) CheckRewardTargets(file->root, "currencyValueReward");
}

void CheckServerKit() {
    CheckMail();
    auto file = engine::ContentFiles::Get(kitFile);
    if (!file->ok()) return;  // the database check reports files that do not parse
    CheckRewardTargets(file->root, "");
    const engine::ContentNode* meta = file->root.Find("meta");
    if (!meta || !meta->isSequence()) return;
    // The keys of the whole kit are collected before an item is checked, so a division may name a
    // nextDivision that stands further down the list.
    std::set<std::string> keys;
    for (const auto& item : meta->items()) keys.insert(item.ScalarText("key"));
    for (const auto& item : meta->items()) {
        const std::string type = item.ScalarText("type");
        if (type == "Currency" || type == "GrowingCurrency")
            ExpectRecord<CurrencyInfo>(item, "key", item.ScalarText("key"), "the currency");
        if (type == "League") {
            ExpectRecord<LeagueInfo>(item, "info", item.ScalarText("info"), "the league");
            // The entries here are plain texts and not fields, so they are compared directly and
            // the report falls on the entry itself.
            if (const engine::ContentNode* divisions = item.Find("divisions"); divisions && divisions->isSequence())
                for (const auto& division : divisions->items())
                    if (!keys.contains(std::string(division.text)))
                        engine::ContentErrors::Report(
                            division, "no item of the kit has the key \"" + std::string(division.text) + "\"");
        }
        if (type == "Division") {
            ExpectKey(item, "league", item.ScalarText("league"), keys);
            ExpectKey(item, "nextDivision", item.ScalarText("nextDivision"), keys);
            ExpectRecord<app::IDBItem>(item, "tournamentLevel", item.ScalarText("tournamentLevel"), "the level");
        }
        if (type == "LeaguesFeature") ExpectKey(item, "currentDivision", item.ScalarText("currentDivision"), keys);
    }
}

}  // namespace

void AddServerDataCheck() {
    engine::ContentCheck::Add("server data", CheckServerKit, {"server"});
}

}  // namespace mv8k::meta
