#pragma once

#include <memory>
#include <string>
#include <vector>

#include "localserver/dispatcher.h"

namespace mv8k::localserver {

struct DailyTaskRules;
struct QuickRaceRules;
struct StorylineRules;

inline constexpr const char* storylineFeatureKey = "Storyline";

// The race levels (scenes) of the storyline levels the player has unlocked, in map order, each once.
std::vector<std::string> UnlockedStorylineLevels(CommandContext& context, const StorylineRules& rules);

// The storyline: each command goes to a level by its id. "start" charges the energy of a level the player has
// unlocked and sends it, with the player's own best run of it as a ghost to beat; "complete" keeps the best
// time, completes the tasks the run beat, pays the victory's coins and queues "StorylineReward"; "abandon"
// pays nothing; "unlock" buys a level open for its price; "applyBonus" to a "StorylineReward" pays its coins
// again for the bonus price; "consumeMilestone" to "Storyline" pays the current milestone and moves to the
// next. Every command writes the map ("Storyline" and its "Level" items) as it now stands.
class StorylineHandler {
public:
    StorylineHandler(std::shared_ptr<const StorylineRules> rules, std::shared_ptr<const QuickRaceRules> divisions,
                     std::shared_ptr<const DailyTaskRules> dailyTasks);

    Refusal Start(CommandContext& context) const;
    Refusal Complete(CommandContext& context) const { return Finish(context, true); }
    Refusal Abandon(CommandContext& context) const { return Finish(context, false); }
    Refusal Unlock(CommandContext& context) const;
    Refusal ApplyBonus(CommandContext& context) const;
    Refusal ConsumeMilestone(CommandContext& context) const;
    // Writes the map's items where they differ from what the player has.
    void PutMap(CommandContext& context) const;

    // The commands. "start", "complete", "abandon" and "unlock" to items other than a storyline level, and
    // "applyBonus" to other actions, go on to the handler registered before. Without rules the storyline's
    // own commands are refused. Returns the handler, for "Menu" "open" to write the map; none without rules.
    static std::shared_ptr<const StorylineHandler> AddHandlers(Dispatcher& dispatcher,
                                                               std::shared_ptr<const StorylineRules> rules,
                                                               std::shared_ptr<const QuickRaceRules> divisions,
                                                               std::shared_ptr<const DailyTaskRules> dailyTasks);

private:
    Refusal Finish(CommandContext& context, bool finished) const;

    std::shared_ptr<const StorylineRules> _rules;
    std::shared_ptr<const QuickRaceRules> _divisions;   // none: no division bonus
    std::shared_ptr<const DailyTaskRules> _dailyTasks;  // none: no daily tasks
};

}  // namespace mv8k::localserver
