/*
 * Adds a content check that looks up the currencies and emotes named in the duel server data and
 * reports the names the database lacks. Each error is tied to the node that holds the name, and
 * checking goes on after it, so one run can report several.
 */
#include "modes/duels/duel_data_check.h"

#include <string>

#include "app/db/db_list.h"
#include "engine/assets/content_check.h"
#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"
#include "meta/currencies/currency_records.h"
#include "modes/duels/emotes.h"

namespace mv8k::modes {
namespace {

// A missing price node or a price without "target" passes in silence; only a name that is present
// and unknown is reported.
void CheckCurrency(const engine::ContentNode& root, const char* price) {
    const engine::ContentNode* node = root.Find(price);
    const engine::ContentNode* target = node ? node->Find("target") : nullptr;
    if (target && !app::DBList::GetItem<meta::CurrencyInfo>(target->text))
        engine::ContentErrors::Report(*target, "the currency \"" + std::string(target->text) + "\" is not known");
}

void CheckDuels() {
    auto file = engine::ContentFiles::Get("server/duels");
    // A file that did not load is left without a report from this check.
    if (!file->ok()) return;
    CheckCurrency(file->root, "price");
    CheckCurrency(file->root, "reroll");
    const engine::ContentNode* emotes = file->root.Find("emotes");
    if (!emotes || !emotes->isSequence()) return;
    for (const auto& emote : emotes->items())
        if (!app::DBList::GetItem<EmoteInfo>(emote.text))
            engine::ContentErrors::Report(emote,
                                          "the emote \"" + std::string(emote.text) + "\" is not in the database");
}

}  // namespace

void AddDuelDataCheck() {
    engine::ContentCheck::Add("duel server data", CheckDuels, {"server"});
}

}  // namespace mv8k::modes
