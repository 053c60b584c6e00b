/*
 * Tracks points and claimed milestones through periods of fixed length, in one item of the
 * player's meta bucket. Refreshing, counting a race and claiming all begin by loading the state
 * for the current period, which drops the points and claims of an ended one, and finish by
 * rebuilding the item from that state and the rules. Only the start, the points and the claimed
 * flags are read back; the other fields are derived anew. Milestones must rise in points, which
 * the loader enforces.
 */
#include "localserver/handlers/daily_tasks/daily_tasks_handler.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "localserver/bucket_writer.h"
#include "localserver/handlers/quick_race/quick_race_progress.h"
#include "localserver/handlers/quick_race/refill_balance.h"
#include "localserver/server_time.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {
namespace {

// The last milestone has the most points because they ascend. Without milestones the cap is 0, so
// no points collect.
int64_t MaxPoints(const DailyTaskRules& rules) {
    return rules.milestones.empty() ? 0 : rules.milestones.back().points;
}

// The period that holds `now`: the held one while it runs, else the one a whole number of periods after it;
// the first period of all starts now.
int64_t PeriodStart(const nlohmann::json& fields, const DailyTaskRules& rules, int64_t now) {
    // The floor of 1 keeps the division below from dividing by zero for rules that did not come
    // from Load.
    const int64_t length = std::max<int64_t>(rules.periodSeconds, 1) * ticksPerSecond;
    const std::optional<int64_t> held = ParseRoundTrip(fields.value("resetAt", ""));
    // A start that cannot be read, or that lies after now because the clock went back, gives way
    // to a period from now.
    if (!held || *held > now) return now;
    // The division drops the part of a period, so the time of day is kept: with periods of one
    // day, 2.5 days after the held start the new one lies exactly 2 days after it.
    return *held + (now - *held) / length * length;
}

// The item's fields for the period from `start` with `points` and the milestones claimed so far.
nlohmann::json Fields(CommandContext& context, const DailyTaskRules& rules, int64_t start, int64_t points,
                      const std::vector<bool>& claimed) {
    nlohmann::json milestones = nlohmann::json::array();
    for (std::size_t i = 0; i < rules.milestones.size(); ++i) {
        const DailyTaskMilestone& milestone = rules.milestones[i];
        nlohmann::json rewards = nlohmann::json::array();
        for (const auto& [currency, amount] : milestone.rewards)
            rewards.push_back(CurrencyRewardItem(context, currency, amount));
        // The claimed list may be shorter than the rules, as in a new period; a milestone beyond
        // its end counts as unclaimed.
        milestones.push_back({{"points", milestone.points},
                              {"available", points >= milestone.points},
                              {"claimed", i < claimed.size() && claimed[i]},
                              {"rewards", {{"items", std::move(rewards)}}}});
    }
    return {{"points", points},
            {"maxPoints", MaxPoints(rules)},
            {"milestones", std::move(milestones)},
            {"resetAt", FormatRoundTrip(start)},
            {"finishAt", FormatRoundTrip(start + std::max<int64_t>(rules.periodSeconds, 1) * ticksPerSecond)}};
}

// What carries over between commands. Claims go by the milestone's index, so reordering or
// inserting milestones in the rules shifts held claims to others.
struct DailyTaskState {
    int64_t start = 0;
    int64_t points = 0;
    std::vector<bool> claimed;
};

// The held state in the period of now: a new period has no points and nothing claimed.
DailyTaskState LoadState(CommandContext& context, const DailyTaskRules& rules) {
    const std::optional<Item> item = context.transaction.Get(context.player, metaBucket, dailyTaskFeatureKey);
    const nlohmann::json fields = item ? item->fields : nlohmann::json::object();
    DailyTaskState state{PeriodStart(fields, rules, context.transaction.now()), 0, {}};
    // PeriodStart returns the held start itself while its period runs, so equal text means the
    // same period. Otherwise the fresh state goes back with the new start.
    if (!item || fields.value("resetAt", "") != FormatRoundTrip(state.start)) return state;
    // Rules may have changed since the item was written: 120 held points under a top milestone of
    // 100 become 100.
    state.points = std::clamp<int64_t>(fields.value("points", int64_t{0}), 0, MaxPoints(rules));
    // An entry that is no object still adds a false, so the entries after it keep their index.
    for (const auto& milestone : fields.value("milestones", nlohmann::json::array()))
        state.claimed.push_back(milestone.is_object() && milestone.value("claimed", false));
    return state;
}

void PutState(CommandContext& context, const DailyTaskRules& rules, const DailyTaskState& state) {
    nlohmann::json fields = Fields(context, rules, state.start, state.points, state.claimed);
    const std::optional<Item> held = context.transaction.Get(context.player, metaBucket, dailyTaskFeatureKey);
    // Compares the whole content, so a race at the point cap, which changes nothing, causes no
    // write.
    if (held && held->type == dailyTaskFeatureKey && held->fields == fields) return;
    context.transaction.Put(context.player, {metaBucket, dailyTaskFeatureKey, dailyTaskFeatureKey, std::move(fields)});
}

Refusal ClaimMilestone(CommandContext& context, const DailyTaskRules& rules) {
    DailyTaskState state = LoadState(context, rules);
    // Fits the flags to the current rules, cutting extra ones and filling in false, so that the
    // indexing below stays in range.
    state.claimed.resize(rules.milestones.size(), false);
    // The active milestone: the first one reached and not claimed.
    std::size_t index = 0;
    // With milestones at 10, 30 and 60, 40 points and the first claimed, index 1 is paid. The next
    // claim passes all three, ends at index 3 and is refused.
    while (index < rules.milestones.size() && (state.claimed[index] || state.points < rules.milestones[index].points))
        ++index;
    if (index == rules.milestones.size()) return "There is no reward to claim.";
    nlohmann::json rewards = nlohmann::json::array();
    for (const auto& [currency, amount] : rules.milestones[index].rewards) {
        // A refusal can come after earlier currencies were already paid; the rollback of the
        // transaction takes those back.
        if (Refusal refused = ChangeBalance(context, currency, amount)) return refused;
        rewards.push_back(CurrencyRewardItem(context, currency, amount));
    }
    // Stored along with the payment, so a repeated command moves on to the next milestone or is
    // refused, and does not pay this one twice.
    state.claimed[index] = true;
    PutState(context, rules, state);
    // The period's start and the index make the key, so claims of different milestones or periods
    // do not share one.
    context.transaction.Put(context.player, Item{actionsBucket,
                                                 fmt::format("daily-{}-{}", state.start, index),
                                                 "RewardAction",
                                                 {{"consume", {{"items", std::move(rewards)}}}}});
    return std::nullopt;
}

}  // namespace

std::optional<DailyTaskRules> DailyTaskRules::Load(const std::filesystem::path& content, std::string& error) {
    try {
        const YAML::Node root = YAML::LoadFile((content / "daily_tasks.yaml").string());
        DailyTaskRules rules;
        rules.racePoints = root["racePoints"].as<int64_t>();
        rules.winPoints = root["winPoints"].as<int64_t>(0);
        rules.periodSeconds = root["periodSeconds"].as<int64_t>();
        // A length of 0 or less would leave no period to count in, so the file is rejected.
        if (rules.periodSeconds <= 0) throw std::runtime_error("the period must last a while");
        for (const auto& node : root["milestones"]) {
            DailyTaskMilestone milestone{node["points"].as<int64_t>(), {}};
            // Equal points are rejected too: 10, 30, 30 fails. MaxPoints relies on this order, and
            // so does the claim, which takes the first open milestone as the lowest.
            if (!rules.milestones.empty() && milestone.points <= rules.milestones.back().points)
                throw std::runtime_error("milestones must rise in points");
            for (const auto& reward : node["rewards"])
                milestone.rewards[reward.first.as<std::string>()] = reward.second.as<int64_t>();
            rules.milestones.push_back(std::move(milestone));
        }
        return rules;
    } catch (const std::exception& fault) {
        error = fmt::format("daily_tasks.yaml: {}", fault.what());
        return std::nullopt;
    }
}

void RefreshDailyTasks(CommandContext& context, const DailyTaskRules& rules) {
    // Besides a new period, changed rules also lead to a write here, since PutState builds the
    // fields from them.
    PutState(context, rules, LoadState(context, rules));
}

void CountDailyTaskRace(CommandContext& context, const DailyTaskRules* rules, bool victory) {
    if (!rules) return;
    // Loaded before adding, so a race finished after the period's end counts toward the new one.
    DailyTaskState state = LoadState(context, *rules);
    // Points beyond the last milestone are dropped: with 10 for a race, 5 for a win and a cap of
    // 100, a win at 95 gives 100, not 110.
    state.points = std::min(state.points + rules->racePoints + (victory ? rules->winPoints : 0), MaxPoints(*rules));
    PutState(context, *rules, state);
}

void AddDailyTaskHandlers(Dispatcher& dispatcher, std::shared_ptr<const DailyTaskRules> rules) {
    if (!rules) {
        const Handler refuse = [](CommandContext&) -> Refusal { return "Daily tasks are not available."; };
        // Registered without rules as well, so both commands answer with a reason.
        for (const char* command : {"meta", "consumeMilestone"}) dispatcher.Add(dailyTaskFeatureKey, command, refuse);
        return;
    }
    // The captured shared pointer keeps the rules alive for as long as the handler exists.
    dispatcher.Add(dailyTaskFeatureKey, "meta", [rules](CommandContext& context) -> Refusal {
        RefreshDailyTasks(context, *rules);
        return std::nullopt;
    });
    dispatcher.Add(dailyTaskFeatureKey, "consumeMilestone",
                   [rules](CommandContext& context) { return ClaimMilestone(context, *rules); });
}

}  // namespace mv8k::localserver
