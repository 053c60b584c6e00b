#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "localserver/dispatcher.h"

namespace mv8k::localserver {

struct LevelReward;
struct MailRules;
struct PartRules;
struct QuickRaceRules;

// The player's place on the ladder: the current "Division" item.
struct LadderPlace {
    std::string division;  // its key; empty when the player has none
    int64_t index = 0;
    std::string next;  // the key of the one above; empty at the top
};
LadderPlace FindLadderPlace(CommandContext& context);

// What a finished race adds to the player's level and division.
struct RaceProgress {
    std::string actionPrefix;  // keys of the queued actions start with it
    std::string group;         // the actions' group
    int64_t raceExp = 0;
    int64_t divisionExp = 0;
    bool victory = false;  // counts toward the next division
};

// Adds the experience (the division's bonus as often as its period allows), rises levels with their rewards
// and, after enough victories, the division; queues "ExpRewardAction" and, as they happen, "ExpLevelUpAction"
// and "DivisionRelegationAction", with a message of the rise in the mail box (by `mail`, when given). `state` keeps
// "wins" (victories in the division), "divisionSince" (when it was reached) and the bonuses used in the current period.
Refusal AddRaceProgress(CommandContext& context, const QuickRaceRules& rules, const PartRules& parts,
                        const MailRules* mail, const RaceProgress& progress, nlohmann::json& state);

// Grants the reward and returns its items as a reward command lists them; a won part joins the inventory.
nlohmann::json GrantReward(CommandContext& context, const PartRules& parts, const LevelReward& reward,
                           Refusal& refusal);

// {"type": "currencyValueReward" or "growingCurrencyValueReward", "target", "value"}, by the currency's kind.
nlohmann::json CurrencyRewardItem(CommandContext& context, const std::string& currency, int64_t value);

}  // namespace mv8k::localserver
