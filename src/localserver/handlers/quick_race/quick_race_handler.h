#pragma once

#include <memory>

#include "localserver/dispatcher.h"

namespace mv8k::localserver {

struct AdRules;
struct DailyTaskRules;
struct MailRules;
struct PartRules;
struct QuickRaceRules;

inline constexpr const char* quickRaceFeatureKey = "QuickRaceFeature";

// The quick race: "join" picks a level and an opponent by the player's division, "start" charges the entry and
// sends what the race needs, "complete" and "abandon" judge the result and queue its actions, "applyBonus"
// (to a victory's action) pays the victory's coins again for the bonus price; a rise to the next division
// leaves a message in the mail box. With ad rules, an interstitial ad comes now and then after a race; with
// daily task rules, a race ridden to its finish counts for them.
class QuickRaceHandler {
public:
    QuickRaceHandler(std::shared_ptr<const QuickRaceRules> rules, std::shared_ptr<const PartRules> parts,
                     std::shared_ptr<const AdRules> ads, std::shared_ptr<const MailRules> mail = nullptr,
                     std::shared_ptr<const DailyTaskRules> dailyTasks = nullptr);

    Refusal Join(CommandContext& context) const;
    Refusal Start(CommandContext& context) const;
    Refusal Complete(CommandContext& context) const { return Finish(context, true); }
    Refusal Abandon(CommandContext& context) const { return Finish(context, false); }
    Refusal ApplyBonus(CommandContext& context) const;

    // The five commands; without rules (content/server/quick_race.yaml unreadable) each is refused.
    static void AddHandlers(Dispatcher& dispatcher, std::shared_ptr<const QuickRaceRules> rules,
                            std::shared_ptr<const PartRules> parts, std::shared_ptr<const AdRules> ads,
                            std::shared_ptr<const MailRules> mail = nullptr,
                            std::shared_ptr<const DailyTaskRules> dailyTasks = nullptr);

private:
    Refusal Finish(CommandContext& context, bool finished) const;

    std::shared_ptr<const QuickRaceRules> _rules;
    std::shared_ptr<const PartRules> _parts;
    std::shared_ptr<const AdRules> _ads;                // none: no interstitial ads
    std::shared_ptr<const MailRules> _mail;             // none: a division rise sends no mail
    std::shared_ptr<const DailyTaskRules> _dailyTasks;  // none: races count for no daily tasks
};

}  // namespace mv8k::localserver
