#pragma once

#include <memory>
#include <string>
#include <vector>

#include "localserver/dispatcher.h"

namespace mv8k::localserver {

struct DailyTaskRules;
struct DuelRules;
struct QuickRaceRules;
struct StorylineRules;

inline constexpr const char* duelFeatureKey = "DuelRaceFeature";

// The levels a duel may be ridden on, each once: those the player has unlocked on the storyline's map, then the
// levels of the player's division, which the quick race lets the player ride.
std::vector<std::string> DuelLevels(CommandContext& context, const QuickRaceRules& quickRace,
                                    const StorylineRules* storyline);

// Duels against recorded runs: "get" offers the duel records (a lost duel comes back as a revenge), "reroll"
// replaces one for its price, "start" charges the entry and sends the race, "complete" and "abandon" judge it
// against the opponent's time and queue "DuelRace$Result", "emoji" stores the winner's emote on the beaten
// record.
class DuelsHandler {
public:
    DuelsHandler(std::shared_ptr<const DuelRules> rules, std::shared_ptr<const QuickRaceRules> quickRace,
                 std::shared_ptr<const StorylineRules> storyline, std::shared_ptr<const DailyTaskRules> dailyTasks);

    Refusal Get(CommandContext& context) const;
    Refusal Reroll(CommandContext& context) const;
    Refusal Start(CommandContext& context) const;
    Refusal Finish(CommandContext& context, bool finished) const;
    Refusal Emoji(CommandContext& context) const;

    // The six commands; without rules (duels.yaml or quick_race.yaml unreadable) each is refused.
    static void AddHandlers(Dispatcher& dispatcher, std::shared_ptr<const DuelRules> rules,
                            std::shared_ptr<const QuickRaceRules> quickRace,
                            std::shared_ptr<const StorylineRules> storyline,
                            std::shared_ptr<const DailyTaskRules> dailyTasks);

private:
    std::shared_ptr<const DuelRules> _rules;
    std::shared_ptr<const QuickRaceRules> _quickRace;   // the levels, the stock rivals and their rides
    std::shared_ptr<const StorylineRules> _storyline;   // the levels the player has unlocked; may be null
    std::shared_ptr<const DailyTaskRules> _dailyTasks;  // may be null
};

}  // namespace mv8k::localserver
