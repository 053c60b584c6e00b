#pragma once

#include <memory>

#include "localserver/dispatcher.h"

namespace mv8k::localserver {

struct DailyTaskRules;
struct QuickRaceRules;
struct TournamentRules;

inline constexpr const char* divisionTournamentFeatureKey = "DivisionTournamentFeature";

// The division tournament. "DivisionTournamentFeature" "get" answers the player's tournament ("FreeForAll")
// and an unclaimed reward ("FreeForAll$Reward"); "join" makes a new table once the join level is finished.
// To the tournament's key: "calibrationStart", "calibrationComplete" and "calibrationAbandon" ride the
// qualification, which sets the player's trophies; "start", "complete" and "abandon" with "opponent" race a
// member and queue "FreeForAll$FinishRace". At its end the tournament queues "FreeForAll$ResultAction" and
// leaves its reward, which "consume" pays.
class TournamentHandler {
public:
    TournamentHandler(std::shared_ptr<const TournamentRules> rules, std::shared_ptr<const QuickRaceRules> riders,
                      std::shared_ptr<const DailyTaskRules> dailyTasks = nullptr);

    Refusal Get(CommandContext& context) const;
    Refusal Join(CommandContext& context) const;
    Refusal StartQualification(CommandContext& context) const;
    Refusal FinishQualification(CommandContext& context, bool finished) const;
    Refusal StartRace(CommandContext& context) const;
    Refusal FinishRace(CommandContext& context, bool finished) const;
    Refusal ClaimReward(CommandContext& context) const;
    // Writes the feature's item where it differs from what the player has.
    void PutFeature(CommandContext& context) const;

    // The commands; "start", "complete", "abandon" and "consume" to other items go on to the handler
    // registered before. Returns the handler, for "Menu" "open" to write the feature; none without rules.
    static std::shared_ptr<const TournamentHandler> AddHandlers(
        Dispatcher& dispatcher, std::shared_ptr<const TournamentRules> rules,
        std::shared_ptr<const QuickRaceRules> riders, std::shared_ptr<const DailyTaskRules> dailyTasks = nullptr);

private:
    std::shared_ptr<const TournamentRules> _rules;
    std::shared_ptr<const QuickRaceRules> _riders;      // the stock rides; none: other players' runs alone
    std::shared_ptr<const DailyTaskRules> _dailyTasks;  // none: races count for no daily tasks
};

}  // namespace mv8k::localserver
