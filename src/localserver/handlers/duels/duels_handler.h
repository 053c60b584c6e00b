#pragma once

#include <memory>
#include <string>
#include <vector>

#include "localserver/dispatcher.h"

namespace mv8k::localserver {

struct DuelRules;
struct QuickRaceRules;

inline constexpr const char* duelFeatureKey = "DuelRaceFeature";

// The levels a duel may be ridden on: those the player has unlocked, for now the levels of the player's
// division as the quick race rides them.
std::vector<std::string> DuelLevels(CommandContext& context, const QuickRaceRules& quickRace);

// Duels against recorded runs: "get" offers the duel records (a lost duel comes back as a revenge), "reroll"
// replaces one for its price, "start" charges the entry and sends the race, "complete" and "abandon" judge it
// against the opponent's time and queue "DuelRace$Result", "emoji" stores the winner's emote on the beaten
// record.
class DuelsHandler {
public:
    DuelsHandler(std::shared_ptr<const DuelRules> rules, std::shared_ptr<const QuickRaceRules> quickRace);

    Refusal Get(CommandContext& context) const;
    Refusal Reroll(CommandContext& context) const;
    Refusal Start(CommandContext& context) const;
    Refusal Finish(CommandContext& context, bool finished) const;
    Refusal Emoji(CommandContext& context) const;

    // The six commands; without rules (duels.yaml or quick_race.yaml unreadable) each is refused.
    static void AddHandlers(Dispatcher& dispatcher, std::shared_ptr<const DuelRules> rules,
                            std::shared_ptr<const QuickRaceRules> quickRace);

private:
    std::shared_ptr<const DuelRules> _rules;
    std::shared_ptr<const QuickRaceRules> _quickRace;  // the levels, the stock rivals and their rides
};

}  // namespace mv8k::localserver
