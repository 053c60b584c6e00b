#include "meta/crates/crate_data_check.h"

#include <string>

#include "app/db/db_list.h"
#include "engine/assets/content_check.h"
#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"
#include "meta/core/quick_race_data_check.h"
#include "meta/crates/crate_records.h"
#include "meta/currencies/currency_records.h"

namespace mv8k::meta {
namespace {

void CheckCrates() {
    auto file = engine::ContentFiles::Get("server/crates");
    if (!file->ok()) return;
    const engine::ContentNode* crates = file->root.Find("crates");
    if (!crates || !crates->isMapping()) return;
    for (std::size_t i = 0; i < crates->keys().size(); ++i) {
        const engine::ContentNode& key = crates->keys()[i];
        // An unknown crate doesn't end its check: the table below is still read, so one run
        // reports both.
        if (!app::DBList::GetItem<CrateInfo>(key.text))
            engine::ContentErrors::Report(key, "the crate \"" + std::string(key.text) + "\" is not in the database");
        const engine::ContentNode* table = crates->items()[i].Find("table");
        if (!table || !table->isSequence()) continue;
        for (const auto& line : table->items()) {
            // A line with a "part" is checked as a part alone; a "currency" beside it is not
            // looked at.
            if (const engine::ContentNode* part = line.Find("part")) {
                CheckServerPart(*part);
                continue;
            }
            const engine::ContentNode* currency = line.Find("currency");
            if (currency && !app::DBList::GetItem<CurrencyInfo>(currency->text))
                engine::ContentErrors::Report(*currency,
                                              "the currency \"" + std::string(currency->text) + "\" is not known");
        }
    }
}

}  // namespace

void AddCrateDataCheck() {
    engine::ContentCheck::Add("crate server data", CheckCrates, {"server"});
}

}  // namespace mv8k::meta
