/*
 * Books what a judged race brings besides its own pay: experience, level rises with their rewards,
 * and progress up the divisions. AddRaceProgress drives it: it reads the player's place and level,
 * spends a division bonus if one is left, raises levels, then counts the victory, queuing an
 * action for each result along the way. Items go through the transaction, while the win count and
 * the bonus period live in the quick race state, which is changed in place and left for the caller
 * to store. A refusal from any reward ends the work at once and is handed up.
 */
#include "localserver/handlers/quick_race/quick_race_progress.h"

#include "localserver/bucket_writer.h"
#include "localserver/handlers/inventory_handler.h"
#include "localserver/handlers/json_fields.h"
#include "localserver/handlers/mail/mail_box.h"
#include "localserver/handlers/quick_race/quick_race_rules.h"
#include "localserver/handlers/quick_race/refill_balance.h"
#include "localserver/server_time.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {
namespace {

// A new part of the reward: its key numbered by the inventory's counter, its other fields by the garage rules.
nlohmann::json AddPart(CommandContext& context, const PartRules& parts, const nlohmann::json& fields) {
    // With no counter yet, the part becomes "won-1" and the counter 2. The counter is put back
    // within this call, so that the next part of the same reward gets another key.
    Item feature = InventoryFeature(context);
    const int64_t number = feature.fields.value("nextPart", int64_t{1});
    feature.fields["nextPart"] = number + 1;
    context.transaction.Put(context.player, std::move(feature));
    Item part{metaBucket, "won-" + std::to_string(number), "InventoryItem", fields};
    parts.Render(part.fields);
    // Copied after Render, so that the reward shows the finished fields, and before the part is
    // moved away.
    nlohmann::json shown = part.fields;
    context.transaction.Put(context.player, std::move(part));
    return shown;
}

// The player's level while a race is booked. `exp` counts from the start of the current level, not
// in total, and `next` is what that level takes. A `count` of 0 sets no highest level; a `next` of
// 0 means no further rise.
struct Level {
    Item item;
    int64_t current = 1, count = 0, exp = 0, next = 0;
};

Level ReadLevel(CommandContext& context) {
    // A player without the item starts at level 1 with `next` 0: experience adds up and is stored,
    // but no level is gained.
    Level level{context.transaction.FirstOfType(context.player, metaBucket, "ExpFeature")
                    .value_or(Item{metaBucket, "exp", "ExpFeature"})};
    level.current = level.item.fields.value("currentLevel", int64_t{1});
    level.count = level.item.fields.value("levelsCount", int64_t{0});
    level.exp = level.item.fields.value("value", int64_t{0});
    level.next = level.item.fields.value("nextValue", int64_t{0});
    return level;
}

// Rises as many levels as the experience reaches, each with its reward and its action.
Refusal RiseLevels(CommandContext& context, const QuickRaceRules& rules, const PartRules& parts,
                   const RaceProgress& progress, Level& level, nlohmann::json& rewards) {
    // With 250 experience, 100 needed now and 120 at the following level, two levels are gained
    // and 30 is left over. The check of `next` also ends the loop when the rules give 0 for a
    // level; otherwise it would go on without end where no highest level is set.
    while (level.next > 0 && level.exp >= level.next && (level.count == 0 || level.current < level.count)) {
        level.exp -= level.next;
        ++level.current;
        level.next = rules.ExpToRise(level.current);
        Refusal refusal;
        nlohmann::json items =
            GrantReward(context, parts, rules.RewardOfLevel(static_cast<int32_t>(level.current)), refusal);
        if (refusal) return refusal;
        for (const auto& item : items) rewards.push_back(item);
        // The level is part of the key, so several rises in one race keep separate actions, such
        // as "race7-level3" and "race7-level4".
        context.transaction.Put(context.player,
                                {actionsBucket,
                                 progress.actionPrefix + "-level" + std::to_string(level.current),
                                 "ExpLevelUpAction",
                                 {{"level", {{"level", level.current}}}, {"rewards", {{"items", items}}}}});
    }
    return std::nullopt;
}

// Counts the victory; at the division's count the player rises to the next one (true).
bool CountVictory(CommandContext& context, const QuickRaceRules& rules, const RaceProgress& progress,
                  const LadderPlace& place, nlohmann::json& state) {
    if (!progress.victory) return false;
    const int64_t wins = state.value("wins", int64_t{0}) + 1;
    state["wins"] = wins;
    const int32_t needed = rules.Division(place.index).winsToRise;
    // Where there is no next division or no count to reach, wins simply keep adding up.
    if (needed <= 0 || wins < needed || place.next.empty()) return false;
    std::optional<Item> leagues = context.transaction.FirstOfType(context.player, metaBucket, "LeaguesFeature");
    if (!leagues) return false;
    leagues->fields["currentDivision"] = place.next;
    context.transaction.Put(context.player, std::move(*leagues));
    context.transaction.Put(context.player, {actionsBucket,
                                             progress.actionPrefix + "-division",
                                             "DivisionRelegationAction",
                                             {{"division", place.next}, {"divisionInc", 1}}});
    // Wins count per division, so the new one starts from none.
    state["wins"] = 0;
    state["divisionSince"] = FormatRoundTrip(context.transaction.now());
    return true;
}

}  // namespace

LadderPlace FindLadderPlace(CommandContext& context) {
    LadderPlace place;
    const std::optional<Item> leagues = context.transaction.FirstOfType(context.player, metaBucket, "LeaguesFeature");
    if (!leagues) return place;
    // CountVictory writes this same "currentDivision", so a rise shows from the next lookup on.
    const std::optional<Item> division =
        context.transaction.Get(context.player, metaBucket, TextOf(leagues->fields, "currentDivision"));
    if (!division || division->type != "Division") return place;
    place.division = division->key;
    place.index = division->fields.value("index", int64_t{0});
    place.next = TextOf(division->fields, "nextDivision");
    return place;
}

// Only describes a reward and changes no balance. The type follows the player's own item of that
// currency; without one it is the plain "currencyValueReward".
nlohmann::json CurrencyRewardItem(CommandContext& context, const std::string& currency, int64_t value) {
    const std::optional<Item> item = context.transaction.Get(context.player, metaBucket, currency);
    const bool refills = item && item->type == "GrowingCurrency";
    return {{"type", refills ? "growingCurrencyValueReward" : "currencyValueReward"},
            {"target", currency},
            {"value", value}};
}

// Pays the currencies, then adds the parts, and returns what was given. Check `refusal` before
// using the list: after a refusal it holds only what was paid until then.
nlohmann::json GrantReward(CommandContext& context, const PartRules& parts, const LevelReward& reward,
                           Refusal& refusal) {
    nlohmann::json items = nlohmann::json::array();
    for (const auto& [currency, amount] : reward.currencies) {
        if (amount <= 0) continue;
        if ((refusal = ChangeBalance(context, currency, amount))) return items;
        items.push_back(CurrencyRewardItem(context, currency, amount));
    }
    for (const nlohmann::json& part : reward.parts)
        items.push_back({{"type", "createItem"}, {"template", AddPart(context, parts, part)}});
    return items;
}

// The division's experience bonus, given a number of times in each period: how many are used, of how many,
// since when. A period that has run out starts afresh at `now`.
struct DivisionBonus {
    int64_t used = 0;
    int64_t since = 0;  // UTC ticks
    // Whether this very race got a bonus, not whether any are left.
    bool given = false;
};

DivisionBonus UseDivisionBonus(const QuickRaceRules& rules, bool wanted, int64_t now, nlohmann::json& state) {
    DivisionBonus bonus{state.value("divisionBonusesUsed", int64_t{0}), 0, false};
    const auto since = state.find("divisionBonusesSince");
    std::optional<int64_t> at;
    if (since != state.end() && since->is_string()) at = ParseRoundTrip(since->get<std::string>());
    // A new period starts with the first race after the old one ends, not at fixed times: with a
    // cooldown of 3600 seconds and a period begun at 10:00, a race at 11:20 opens one running from
    // 11:20. A race that wants no bonus opens it too.
    if (!at || now - *at >= rules.divisionBonusCooldown * ticksPerSecond) {
        bonus.used = 0;
        at = now;
    }
    bonus.since = *at;
    if (wanted && bonus.used < rules.divisionBonuses) {
        ++bonus.used;
        bonus.given = true;
    }
    state["divisionBonusesUsed"] = bonus.used;
    state["divisionBonusesSince"] = FormatRoundTrip(bonus.since);
    return bonus;
}

Refusal AddRaceProgress(CommandContext& context, const QuickRaceRules& rules, const PartRules& parts,
                        const MailRules* mail, const RaceProgress& progress, nlohmann::json& state) {
    // Read before CountVictory can change the division, so the bonus count and the action belong
    // to the division the race was ridden in.
    const LadderPlace place = FindLadderPlace(context);
    Level level = ReadLevel(context);
    const DivisionBonus bonus = UseDivisionBonus(rules, progress.divisionExp > 0, context.transaction.now(), state);
    const int64_t divisionExp = bonus.given ? progress.divisionExp : 0;
    // A division whose victories bring no experience has no bonuses to count: none of none used.
    const int64_t bonusesHere = rules.Division(place.index).exp > 0 ? rules.divisionBonuses : 0;
    // Level and experience are taken here as they stood before this race is added.
    nlohmann::json action = {{"group", progress.group},
                             {"nonConsumable", false},
                             {"level", {{"level", level.current}, {"exp", level.next}}},
                             {"prevExp", level.exp},
                             {"fixedExp", progress.raceExp},
                             {"division", place.division},
                             {"divisionExp", divisionExp},
                             {"divisionRewardActivated", bonus.given},
                             {"divisionRewardCounter",
                              {{"value", bonusesHere > 0 ? bonus.used : 0},
                               {"maxValue", bonusesHere},
                               {"resetAt", FormatRoundTrip(bonus.since)},
                               {"cooldown", rules.divisionBonusCooldown}}}};
    const int64_t levelBefore = level.current;
    // At 80 of 100, a race worth 30 with a division bonus of 10 makes 120: one level up, with 20
    // carried over.
    level.exp += progress.raceExp + divisionExp;
    nlohmann::json rewards = nlohmann::json::array();
    // The action goes first, so that its screen comes before the level-up's.
    context.transaction.Put(context.player, {actionsBucket, progress.actionPrefix + "-exp", "ExpRewardAction", action});
    if (Refusal refusal = RiseLevels(context, rules, parts, progress, level, rewards)) return refusal;
    level.item.fields["currentLevel"] = level.current;
    level.item.fields["value"] = level.exp;
    level.item.fields["nextValue"] = level.next;
    context.transaction.Put(context.player, std::move(level.item));

    // `place` still holds the old division, so its `next` is the one just reached.
    if (CountVictory(context, rules, progress, place, state)) PostDivisionRiseMail(context, mail, place.next);
    action["rewardActivated"] = level.current > levelBefore;
    action["rewards"] = {{"items", rewards}};
    // Put again under the same key, now that the rises and their rewards are known.
    context.transaction.Put(context.player, {actionsBucket, progress.actionPrefix + "-exp", "ExpRewardAction", action});
    return std::nullopt;
}

}  // namespace mv8k::localserver
