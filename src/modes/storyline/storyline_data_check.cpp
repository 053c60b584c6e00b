/*
 * Checks the storyline's server content against the game's database and reports each name that
 * can't be resolved at the node where it stands. It walks the file from the general prices through
 * the points to the milestone rewards, and goes on after an error, so one run can report several.
 * Optional parts that are absent are passed over in silence.
 */
#include "modes/storyline/storyline_data_check.h"

#include <string>

#include "app/db/db_list.h"
#include "engine/assets/content_check.h"
#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"
#include "meta/currencies/currency_records.h"
#include "race/core/race_scene_info.h"

namespace mv8k::modes {
namespace {

void CheckCurrency(const engine::ContentNode& at, const std::string& name) {
    if (!app::DBList::GetItem<meta::CurrencyInfo>(name))
        engine::ContentErrors::Report(at, "the currency \"" + name + "\" is not known");
}

void CheckPrice(const engine::ContentNode* price) {
    // A missing price is accepted, and an adCreditPrice is left out because its target is not
    // checked as a currency.
    if (price && price->ScalarText("type") != "adCreditPrice") CheckCurrency(*price, price->ScalarText("target"));
}

// Its tasks come from the level's recorded rides.
void CheckLevel(const engine::ContentNode& at, const std::string& scene) {
    // The rides are looked for only when the scene is known, so an unknown level gives one
    // message, not two.
    if (!app::DBList::GetItem<race::RaceSceneInfo>(scene))
        engine::ContentErrors::Report(at, "the level \"" + scene + "\" is not known");
    else if (!engine::ContentFiles::Exists("server/opponents/" + scene + ".yaml"))
        engine::ContentErrors::Report(at, "the level \"" + scene + "\" has no recorded rides");
}

void CheckStoryline() {
    auto file = engine::ContentFiles::Get("server/storyline");
    // A file that is not ok has no content to check, and this check adds no message of its own
    // about it.
    if (!file->ok()) return;
    const engine::ContentNode& root = file->root;
    CheckPrice(root.Find("price"));
    if (const engine::ContentNode* bonus = root.Find("bonus")) CheckPrice(bonus->Find("price"));
    if (const engine::ContentNode* points = root.Find("points"); points && points->isSequence())
        for (const auto& point : points->items()) {
            CheckLevel(point, point.ScalarText("main"));
            if (const engine::ContentNode* side = point.Find("side")) {
                CheckLevel(*side, side->ScalarText("scene"));
                CheckPrice(side->Find("unlock"));
            }
        }
    // The keys of a rewards mapping are the currency names; the amounts are not looked at.
    if (const engine::ContentNode* milestones = root.Find("milestones"); milestones && milestones->isSequence())
        for (const auto& milestone : milestones->items())
            if (const engine::ContentNode* rewards = milestone.Find("rewards"); rewards && rewards->isMapping())
                for (const auto& key : rewards->keys()) CheckCurrency(key, std::string(key.text));
}

}  // namespace

void AddStorylineDataCheck() {
    // Hands over the function itself, so nothing is checked during this call's own argument
    // evaluation.
    engine::ContentCheck::Add("storyline server data", CheckStoryline, {"server"});
}

}  // namespace mv8k::modes
