/*
 * Checks the quick race rules of the server against the client's own content and reports each
 * mismatch at the node that holds it. CheckQuickRace walks the rules file and passes levels,
 * rewards and riders to the helpers, which look names up in the database or open further files
 * such as recorded rides, level geometry and the new player's kit. Missing optional sections are
 * mostly skipped without a report. The helpers share no state; results go to ContentErrors.
 */
#include "meta/core/quick_race_data_check.h"

#include <cmath>
#include <optional>
#include <set>
#include <string>

#include <fmt/format.h>

#include "app/db/db_list.h"
#include "app/db/db_text_utils.h"
#include "engine/assets/content_check.h"
#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"
#include "meta/core/rarity_info.h"
#include "meta/currencies/currency_records.h"
#include "meta/vehicles/vehicle_items.h"
#include "meta/vehicles/vehicle_record_lookup.h"
#include "race/core/race_scene_info.h"
#include "race/ghosts/ghost_reader_classic.h"
#include "race/ghosts/ghost_utils.h"
#include "vehicles/data/character_data.h"

namespace mv8k::meta {
namespace {

// Given without ".yaml", as ContentFiles::Get is called throughout; ContentFiles::Exists is called
// with the extension.
constexpr const char* rulesFile = "server/quick_race";
constexpr float recordTimeSlack = 0.1f;  // s between a ride's time and its record's last frame (half floats)

// The caller does the lookup and passes its outcome as `known`; the key is read here only for the
// message and its place. If the key is absent, the report falls on the whole node.
void ExpectQuickRace(const engine::ContentNode& node, std::string_view key, bool known, const char* what) {
    const std::string name = node.ScalarText(key);
    if (known) return;
    const engine::ContentNode* at = node.Find(key);
    engine::ContentErrors::Report(at ? *at : node, std::string(what) + " \"" + name + "\" is not known");
}

bool IsCurrency(const std::string& name) {
    return app::DBList::GetItem<CurrencyInfo>(name) != nullptr;
}

bool IsLevel(const std::string& name) {
    return app::DBList::GetItem<race::RaceSceneInfo>(name) != nullptr;
}

// Both sections are optional. In "currencies" the keys are the currency names and are what is
// tested; the amounts beside them are not looked at.
void CheckReward(const engine::ContentNode& reward) {
    if (const engine::ContentNode* currencies = reward.Find("currencies"); currencies && currencies->isMapping())
        for (const auto& key : currencies->keys())
            if (!IsCurrency(std::string(key.text)))
                engine::ContentErrors::Report(key, "the currency \"" + std::string(key.text) + "\" is not known");
    if (const engine::ContentNode* parts = reward.Find("parts"); parts && parts->isSequence())
        for (const auto& part : parts->items()) CheckServerPart(part);
}

void CheckRider(const engine::ContentNode& rider) {
    ExpectQuickRace(rider, "suit",
                    VehicleRecordLookup::FindRider<vehicles::CharacterSuitInfo>(rider.ScalarText("suit")) != nullptr,
                    "the suit");
    const engine::ContentNode* parts = rider.Find("parts");
    if (!parts || !parts->isMapping()) return;
    // keys() and items() run in parallel: entry i pairs a slot with the part worn in it. Each side
    // is looked up on its own, so one entry can give two reports, and whether the part fits the
    // slot is not tested.
    for (std::size_t i = 0; i < parts->keys().size(); ++i) {
        if (!VehicleRecordLookup::Find<vehicles::VehiclePartTypeInfo>(parts->keys()[i].text))
            engine::ContentErrors::Report(parts->keys()[i],
                                          "the slot \"" + std::string(parts->keys()[i].text) + "\" is not known");
        if (!VehicleRecordLookup::Find<vehicles::VehiclePartInfo>(parts->items()[i].text))
            engine::ContentErrors::Report(parts->items()[i],
                                          "the part \"" + std::string(parts->items()[i].text) + "\" is not known");
    }
}

// Every avatar is a picture that the server hosts; a stock rider's is its own, so that no two rivals and no rival
// and a player look alike.
void CheckAvatars(const engine::ContentNode& riders) {
    const auto isPicture = [](const std::string& name) {
        // Without the test for empty, a blank name would ask for the file "server/avatars/.png".
        return !name.empty() && engine::ContentFiles::Exists("server/avatars/" + name + ".png");
    };
    // Names that players can be given. It is filled before the riders are looked at, since each
    // rider is compared with the full set; if the list cannot be read the set stays empty and that
    // comparison finds nothing.
    std::set<std::string> handedOut;
    auto file = engine::ContentFiles::Get("server/avatars");
    if (const engine::ContentNode* list = file->ok() ? file->root.Find("avatars") : nullptr; list && list->isSequence())
        for (const auto& avatar : list->items()) {
            const std::string name(avatar.text);
            if (!isPicture(name))
                engine::ContentErrors::Report(
                    avatar, "the avatar \"" + name + "\" has no picture server/avatars/" + name + ".png");
            handedOut.insert(name);
        }
    std::set<std::string> worn;
    for (const auto& rider : riders.items()) {
        const std::string icon = rider.ScalarText("icon");
        // Points at the icon itself when there is one, otherwise at the rider.
        const engine::ContentNode& at = rider.Find("icon") ? *rider.Find("icon") : rider;
        // The tests form a chain, so a rider gets at most one report, and only an icon that passes
        // the first two is entered in `worn`. If two riders both have "fox", the first insert
        // succeeds and the second returns false, so the second rider is reported.
        if (!isPicture(icon))
            engine::ContentErrors::Report(at,
                                          "the avatar \"" + icon + "\" has no picture server/avatars/" + icon + ".png");
        else if (handedOut.contains(icon))
            engine::ContentErrors::Report(at, "the avatar \"" + icon + "\" is one that players are handed");
        else if (!worn.insert(icon).second)
            engine::ContentErrors::Report(at, "the avatar \"" + icon + "\" is another rider's");
    }
}

// Each ride's record reads as a ghost and ends at the ride's time.
void CheckRides(const std::string& level, const engine::ContentNode& at) {
    const std::string path = "server/opponents/" + level;
    if (!engine::ContentFiles::Exists(path + ".yaml")) {
        engine::ContentErrors::Report(at, "the level \"" + level + "\" has no recorded rides (" + path + ".yaml)");
        return;
    }
    auto file = engine::ContentFiles::Get(path);
    if (!file->ok()) return;  // the parse error is reported elsewhere
    // A wrong level name does not end the check; the rides below are still read.
    if (file->root.ScalarText("level") != level)
        engine::ContentErrors::Report(file->root, "the rides are not of the level \"" + level + "\"");
    const engine::ContentNode* rides = file->root.Find("rides");
    // An empty list counts as an error too: a listed level needs at least one ride.
    if (!rides || !rides->isSequence() || rides->items().empty()) {
        engine::ContentErrors::Report(file->root, "expected a list of rides under \"rides\"");
        return;
    }
    for (const auto& ride : rides->items()) {
        race::GhostReaderClassic reader;
        const auto bytes = race::GhostUtils::StringToBytes(ride.ScalarText("record"));
        // strtof returns 0 for text that is not a number, so such a time fails the comparison
        // below unless the record itself ends near 0.
        const float time = std::strtof(ride.ScalarText("time").c_str(), nullptr);
        // The order matters: the bytes must decode and parse, and there must be at least two
        // frames, before back() is used in the next branch.
        if (!bytes || !reader.FromBytes(*bytes) || reader.framesCount() < 2)
            engine::ContentErrors::Report(ride, "the record does not read as a ghost");
        else if (std::fabs(reader.frames()->back()->time() - time) > recordTimeSlack)
            engine::ContentErrors::Report(ride, "the record does not end at the ride's time");
    }
}

// The z of an object of the level: its position's third value.
double AlongTrack(const engine::ContentNode& object) {
    const engine::ContentNode* position = object.Find("position");
    // An object without a list of exactly three values counts as standing at 0.
    if (!position || !position->isSequence() || position->items().size() != 3) return 0;
    return std::strtod(std::string(position->items()[2].text).c_str(), nullptr);
}

// The server judges rides by the level's finish and pays for its reward points: both must be the level's.
void CheckGeometry(const std::string& level, const engine::ContentNode& entry) {
    const std::string path = "race/levels/" + level;
    // A level without a geometry file of this name is left unchecked rather than reported.
    if (!engine::ContentFiles::Exists(path + ".yaml")) return;
    auto file = engine::ContentFiles::Get(path);
    const engine::ContentNode* children = file->ok() ? file->root.Find("children") : nullptr;
    if (!children || !children->isSequence()) return;
    // Left unset until the gate is met, so that a gate at z 0 differs from no gate. If a template
    // occurs more than once, the last one counts.
    std::optional<double> start, finish;
    int points = 0;
    for (const auto& object : children->items()) {
        const std::string use = object.ScalarText("use");
        if (use == "levels/templates/StartGate") start = AlongTrack(object);
        if (use == "levels/templates/FinishGate") finish = AlongTrack(object);
        // The comparison adds 1 for a coin and 0 for anything else. Only direct children of the
        // root are counted.
        points += use == "levels/templates/RewardCoin";
    }
    // Needs both gates. With the start at z 20 and the finish at z 420 the distance is 400, so a
    // "finish" of 400.005 passes and 400.02 is reported.
    if (start && finish &&
        std::fabs(std::strtod(entry.ScalarText("finish").c_str(), nullptr) - (*finish - *start)) > 0.01)
        engine::ContentErrors::Report(entry.Find("finish") ? *entry.Find("finish") : entry,
                                      fmt::format("\"finish\" is not {} m, the distance from the start gate to the "
                                                  "finish gate of {}",
                                                  *finish - *start, path));
    // Compared as text, so for twelve coins "12" passes but "12.0" does not.
    if (entry.ScalarText("points") != std::to_string(points))
        engine::ContentErrors::Report(entry.Find("points") ? *entry.Find("points") : entry,
                                      fmt::format("\"points\" is not {}, the reward points of {}", points, path));
}

// The kit tells the client the first level's experience and the price of a start; they must be the rules'.
void CheckKit(const engine::ContentNode& rules) {
    auto kit = engine::ContentFiles::Get("server/new_player");
    const engine::ContentNode* meta = kit->ok() ? kit->root.Find("meta") : nullptr;
    // A kit that cannot be read or has no "meta" list ends the check without a report.
    if (!meta || !meta->isSequence()) return;
    const engine::ContentNode* experience = rules.Find("experience");
    const engine::ContentNode* price = rules.Find("price");
    for (const auto& item : meta->items()) {
        const std::string type = item.ScalarText("type");
        // Text is compared here as well: "100" and "100.0" would count as different.
        if (type == "ExpFeature" && experience && item.ScalarText("nextValue") != experience->ScalarText("first"))
            engine::ContentErrors::Report(item, "\"nextValue\" is not the first level's experience of quick_race.yaml");
        // From here on only the quick race item matters, and without a price in the rules there is
        // nothing to compare it with.
        if (type != "QuickRaceFeature" || !price) continue;
        const engine::ContentNode* start = item.Find("start");
        const engine::ContentNode* items = start ? start->Find("items") : nullptr;
        // The start must cost exactly one item. The size is tested before items()[0] is read, and
        // || stops at the first failure, so a missing or empty list is reported and never indexed.
        if (!items || !items->isSequence() || items->items().size() != 1 ||
            items->items()[0].ScalarText("target") != price->ScalarText("target") ||
            items->items()[0].ScalarText("value") != price->ScalarText("value"))
            engine::ContentErrors::Report(item, "the start's price is not the price of quick_race.yaml");
    }
}

void CheckQuickRace() {
    auto file = engine::ContentFiles::Get(rulesFile);
    // Without a parsed root there is nothing to walk, so the kit is not checked either.
    if (!file->ok()) return;
    const engine::ContentNode& root = file->root;
    for (const char* key : {"price"})
        if (const engine::ContentNode* price = root.Find(key))
            ExpectQuickRace(*price, "target", IsCurrency(price->ScalarText("target")), "the currency");
    // The bonus costs an ad of a placement, which is any name, or a currency.
    if (const engine::ContentNode* bonus = root.Find("bonus"); bonus && bonus->Find("price")) {
        const engine::ContentNode& price = *bonus->Find("price");
        if (price.ScalarText("type") != "adCreditPrice")
            ExpectQuickRace(price, "target", IsCurrency(price.ScalarText("target")), "the currency");
    }
    // Collects the names under "levels" for the divisions, which may refer only to these.
    std::set<std::string> levels;
    if (const engine::ContentNode* list = root.Find("levels"); list && list->isSequence())
        for (const auto& level : list->items()) {
            const std::string name = level.ScalarText("level");
            ExpectQuickRace(level, "level", IsLevel(name), "the level");
            // An unknown level is reported once, above; its rides, geometry and title are not
            // checked, which avoids follow-on reports for the same mistake.
            if (IsLevel(name)) {
                CheckRides(name, level);
                CheckGeometry(name, level);
            }
            // The screens name the level by its record's title.
            if (IsLevel(name) &&
                !app::DBTextUtils::HasLocale(*app::DBList::GetItem<race::RaceSceneInfo>(name), "Title"))
                engine::ContentErrors::Report(level, "the level \"" + name + "\" has no text \"" + name + "@Title\"");
            // Unknown names go in too, so a division that uses one is not reported a second time
            // for it.
            levels.insert(name);
        }
    // Must come after the loop over "levels", because it tests against the finished set.
    if (const engine::ContentNode* divisions = root.Find("divisions"); divisions && divisions->isSequence())
        for (const auto& division : divisions->items())
            if (const engine::ContentNode* list = division.Find("levels"); list && list->isSequence())
                for (const auto& level : list->items())
                    if (!levels.contains(std::string(level.text)))
                        engine::ContentErrors::Report(
                            level, "the level \"" + std::string(level.text) + "\" is not under \"levels\"");
    if (const engine::ContentNode* rewards = root.Find("levelRewards"); rewards && rewards->isSequence())
        for (const auto& reward : rewards->items()) CheckReward(reward);
    // A single reward, where "levelRewards" is a list of them; both go through the same check.
    if (const engine::ContentNode* other = root.Find("otherLevels")) CheckReward(*other);
    if (const engine::ContentNode* riders = root.Find("riders"); riders && riders->isSequence()) {
        // Riders are first checked one by one, then together, because a shared avatar shows only
        // across the whole list.
        for (const auto& rider : riders->items()) CheckRider(rider);
        CheckAvatars(*riders);
    }
    CheckKit(root);
}

}  // namespace

// Tests five references of a part, each on its own, so one part can give up to five reports. It
// stands outside the unnamed namespace, so code beyond this one can call it; CheckReward uses it
// for the parts of a reward.
void CheckServerPart(const engine::ContentNode& part) {
    ExpectQuickRace(part, "rarity", app::DBList::GetItem<RarityInfo>(part.ScalarText("rarity")) != nullptr,
                    "the rarity");
    ExpectQuickRace(part, "logo", app::DBList::GetItem<VehicleLogoInfo>(part.ScalarText("logo")) != nullptr,
                    "the logo");
    ExpectQuickRace(part, "itemType",
                    VehicleRecordLookup::Find<vehicles::VehiclePartTypeInfo>(part.ScalarText("itemType")) != nullptr,
                    "the slot");
    ExpectQuickRace(part, "info",
                    VehicleRecordLookup::Find<vehicles::VehiclePartInfo>(part.ScalarText("info")) != nullptr,
                    "the part");
    ExpectQuickRace(part, "mainStat",
                    VehicleRecordLookup::Find<vehicles::VehicleStatInfo>(part.ScalarText("mainStat")) != nullptr,
                    "the stat");
}

void AddQuickRaceDataCheck() {
    // Passes CheckQuickRace on as a callback; no content is read by this call itself.
    engine::ContentCheck::Add("quick race server data", CheckQuickRace, {"server"});
}

}  // namespace mv8k::meta
