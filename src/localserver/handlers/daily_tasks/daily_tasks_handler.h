#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "localserver/dispatcher.h"

namespace mv8k::localserver {

inline constexpr const char* dailyTaskFeatureKey = "DailyTaskFeature";

struct DailyTaskMilestone {
    int64_t points = 0;                      // of the period, to make its rewards claimable
    std::map<std::string, int64_t> rewards;  // amounts by currency
};

// content/server/daily_tasks.yaml.
struct DailyTaskRules {
    int64_t racePoints = 0;                      // for each race ridden to its finish
    int64_t winPoints = 0;                       // added for a win
    int64_t periodSeconds = 86400;               // from "resetAt" to "finishAt"
    std::vector<DailyTaskMilestone> milestones;  // by points, ascending

    // None and a reason naming the file when it cannot be read.
    static std::optional<DailyTaskRules> Load(const std::filesystem::path& content, std::string& error);
};

// Brings the player's "DailyTaskFeature" item into the period of the server's now: a period that ended gives
// way to the one that holds now, with no points and nothing claimed. Writes the item only when it changes.
void RefreshDailyTasks(CommandContext& context, const DailyTaskRules& rules);

// A race of any mode ridden to its finish: every mode's "complete" calls this once per judged race. Without
// rules it counts nothing.
void CountDailyTaskRace(CommandContext& context, const DailyTaskRules* rules, bool victory);

// "DailyTaskFeature" "meta" answers with the current state; "consumeMilestone" pays the first milestone that
// is reached and not claimed, and queues a "RewardAction" that shows it. Without rules both are refused.
void AddDailyTaskHandlers(Dispatcher& dispatcher, std::shared_ptr<const DailyTaskRules> rules);

}  // namespace mv8k::localserver
