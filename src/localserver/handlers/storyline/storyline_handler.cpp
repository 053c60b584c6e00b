/*
 * Runs the storyline map: which levels are open, what a ride earns, and which milestone comes
 * next. The player's progress lives in one state item in the server's bucket, and the level and
 * feature items in the "meta" bucket are derived from it by MapState and PutMap. A race goes
 * through Start, which charges energy and notes the level under way, and then Finish, which checks
 * the ride, pays it and clears that note. A command that changes the state must store it before
 * calling PutMap, since PutMap loads the state again. AddHandlers puts these commands in front of
 * handlers already registered under the same names.
 */
#include "localserver/handlers/storyline/storyline_handler.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "localserver/bucket_writer.h"
#include "localserver/handlers/daily_tasks/daily_tasks_handler.h"
#include "localserver/handlers/price_payment.h"
#include "localserver/handlers/quick_race/quick_race_progress.h"
#include "localserver/handlers/quick_race/quick_race_racer.h"
#include "localserver/handlers/quick_race/quick_race_record.h"
#include "localserver/handlers/quick_race/quick_race_rules.h"
#include "localserver/handlers/quick_race/refill_balance.h"
#include "localserver/handlers/race_meta.h"
#include "localserver/handlers/storyline/storyline_rules.h"
#include "localserver/handlers/tutorial/tutorial.h"
#include "localserver/handlers/wallet.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {
namespace {

constexpr const char* storylineStateKey = "Storyline";
constexpr const char* storylineCoins = "Coins";
constexpr const char* storylineRewardType = "StorylineReward";

// "runs": the player's best run of each level ({time, record}); "bought": levels bought open; "milestone":
// the number of milestones claimed; "race": the level under way ({level, id}); "starts".
Item LoadStorylineState(CommandContext& context) {
    // Until the first change is stored, a new player gets these defaults. The helpers below index
    // "runs" and "bought" on a const json, which cannot add a missing key, so both must be present
    // from the start.
    std::optional<Item> state = context.transaction.Get(context.player, serverBucket, storylineStateKey);
    if (state) return *state;
    return {serverBucket,
            storylineStateKey,
            "StorylineState",
            {{"runs", nlohmann::json::object()}, {"bought", nlohmann::json::array()}, {"milestone", 0}, {"starts", 0}}};
}

// A level without a run gives maxRaceSeconds + 1, so a result above maxRaceSeconds means "never
// finished". A stored run that lacks its "time" gives maxRaceSeconds and still counts as a run.
double BestTime(const nlohmann::json& state, const std::string& level) {
    const nlohmann::json& runs = state["runs"];
    const auto run = runs.find(level);
    return run != runs.end() ? run->value("time", maxRaceSeconds) : maxRaceSeconds + 1;
}

// One star for each task time that is met, ties included: with tasks of 60, 50 and 40 seconds, a
// best of 45 gives 2 stars and a best of 40 gives 3.
int32_t StarsOf(const StorylineLevel& level, double best) {
    return static_cast<int32_t>(
        std::count_if(level.tasks.begin(), level.tasks.end(), [best](double time) { return best <= time; }));
}

bool Bought(const nlohmann::json& state, const std::string& level) {
    const nlohmann::json& bought = state["bought"];
    return std::find(bought.begin(), bought.end(), level) != bought.end();
}

// What the map looks like to the player now.
struct MapState {
    // Both are references, so the rules and the state's fields must outlive the map. `stars` is
    // summed once in the constructor: after a change to "runs", build a new MapState, or the total
    // is stale.
    const StorylineRules& rules;
    const nlohmann::json& state;
    int64_t division = 0;
    int32_t stars = 0;

    MapState(const StorylineRules& rules, const nlohmann::json& state, int64_t division)
        : rules(rules), state(state), division(division) {
        for (const StorylineLevel& level : rules.levels) stars += StarsOf(level, BestTime(state, level.id));
    }

    int32_t Stars(const StorylineLevel& level) const { return StarsOf(level, BestTime(state, level.id)); }

    // As the client decides it: bought open, or the previous level has a star, the map's stars reach the
    // level's and the division is high enough.
    bool Unlocked(const StorylineLevel& level) const {
        // A bought level skips the star and division conditions alike. Otherwise all three must
        // hold: a level that asks for 10 stars stays locked at 9, however high the division is.
        if (Bought(state, level.id)) return true;
        const StorylineLevel* previous = rules.PreviousLevel(level);
        return (!previous || Stars(*previous) > 0) && stars >= level.stars && division >= level.division;
    }

    nlohmann::json LevelFields(const StorylineLevel& level) const {
        const double best = BestTime(state, level.id);
        nlohmann::json tasks = nlohmann::json::array();
        for (double time : level.tasks)
            tasks.push_back({{"type", "AchieveTime"}, {"time", time}, {"completed", best <= time ? 1 : 0}});
        nlohmann::json fields = {{"scene", level.scene},
                                 {"forceUnlocked", Bought(state, level.id)},
                                 {"stars", level.stars},
                                 {"minDivisionIndex", level.division},
                                 {"tasks", tasks}};
        // The time is left out for a level without a run, so the placeholder of maxRaceSeconds + 1
        // does not reach the client.
        if (best <= maxRaceSeconds) fields["bestTime"] = best;
        // The price is offered only while it can still be paid: it disappears once the level is
        // bought, and is absent for a level that has none.
        if (!level.unlockPrice.is_null() && !Bought(state, level.id))
            fields["unlock"] = {{"items", {level.unlockPrice}}};
        return fields;
    }

    // Pairs the levels into map points and describes the next milestone to claim.
    nlohmann::json FeatureFields(CommandContext& context) const {
        nlohmann::json points = nlohmann::json::array();
        for (const StorylineLevel& level : rules.levels) {
            if (!level.side)
                points.push_back({{"main", level.id}, {"side", ""}});
            else
                points.back()["side"] = level.id;
        }
        const int64_t claimed = state.value("milestone", int64_t{0});
        nlohmann::json fields = {{"data", points}};
        // "milestone" is a count and so also the index of the next one: after 2 claims,
        // milestones[2], the third, is shown. Once the count reaches the size of the list, -1
        // stars are sent and no reward.
        if (claimed < std::ssize(rules.milestones)) {
            const StorylineMilestone& milestone = rules.milestones[static_cast<std::size_t>(claimed)];
            nlohmann::json rewards = nlohmann::json::array();
            for (const auto& [currency, value] : milestone.rewards)
                rewards.push_back(CurrencyRewardItem(context, currency, value));
            fields["currentMilestone"] = {{"stars", milestone.stars}};
            fields["currentMilestoneReward"] = {{"items", rewards}};
        } else {
            fields["currentMilestone"] = {{"stars", -1}};
        }
        return fields;
    }
};

// Compares the type and the complete fields first, so redrawing the map after a command writes
// just the items that differ.
void PutIfChanged(CommandContext& context, const std::string& key, const std::string& type, nlohmann::json fields) {
    const std::optional<Item> item = context.transaction.Get(context.player, metaBucket, key);
    if (item && item->type == type && item->fields == fields) return;
    context.transaction.Put(context.player, {metaBucket, key, type, std::move(fields)});
}

}  // namespace

// Returns scenes, not level ids. Several levels may share a scene, which is then listed once, in
// the place of the first unlocked level that uses it.
std::vector<std::string> UnlockedStorylineLevels(CommandContext& context, const StorylineRules& rules) {
    const Item state = LoadStorylineState(context);
    const MapState map(rules, state.fields, FindLadderPlace(context).index);
    std::vector<std::string> scenes;
    for (const StorylineLevel& level : rules.levels)
        if (map.Unlocked(level) && std::find(scenes.begin(), scenes.end(), level.scene) == scenes.end())
            scenes.push_back(level.scene);
    return scenes;
}

// `rules` must be set, since the methods use it unchecked; AddHandlers creates no handler without
// it. `divisions` and `tutorial` may be null and are tested before use.
StorylineHandler::StorylineHandler(std::shared_ptr<const StorylineRules> rules,
                                   std::shared_ptr<const QuickRaceRules> divisions,
                                   std::shared_ptr<const DailyTaskRules> dailyTasks,
                                   std::shared_ptr<const Tutorial> tutorial)
    : _rules(std::move(rules)),
      _divisions(std::move(divisions)),
      _dailyTasks(std::move(dailyTasks)),
      _tutorial(std::move(tutorial)) {}

// Reads the state through the transaction, not from the caller, so a change that the caller has
// not yet stored would be missing from the map.
void StorylineHandler::PutMap(CommandContext& context) const {
    const Item state = LoadStorylineState(context);
    const MapState map(*_rules, state.fields, FindLadderPlace(context).index);
    for (const StorylineLevel& level : _rules->levels) PutIfChanged(context, level.id, "Level", map.LevelFields(level));
    PutIfChanged(context, storylineFeatureKey, "Storyline", map.FeatureFields(context));
}

Refusal StorylineHandler::Start(CommandContext& context) const {
    const std::string id(context.item);
    const StorylineLevel* level = _rules->FindLevel(id);
    if (!level) return "This level is not on the map.";
    Item state = LoadStorylineState(context);
    const MapState map(*_rules, state.fields, FindLadderPlace(context).index);
    if (!map.Unlocked(*level)) return "This level is locked.";
    // A reference into the state: assigning to `race` below changes the item that is stored at the
    // end. It is null when no race is under way.
    nlohmann::json& race = state.fields["race"];
    // Starting again the level under way is a restart: it costs nothing.
    if (!race.is_object() || race.value("level", "") != id) {
        // Energy is taken only when the level differs from the one under way. Starting another
        // level replaces that note, and a result for the earlier level then no longer matches.
        if (Refusal refused = ChangeBalance(context, _rules->energy, -_rules->energyPrice)) return refused;
        // The number grows with each paid start and names the race: after 6 starts this one is 7,
        // and Finish builds the key "story7-reward" from it. A restart keeps its number.
        const int64_t number = state.fields.value("starts", int64_t{0}) + 1;
        state.fields["starts"] = number;
        race = {{"level", id}, {"id", number}};
    }
    nlohmann::json opponents = nlohmann::json::array();
    const nlohmann::json& runs = state.fields["runs"];
    // The opponent is the player's own best run of this level; on a level never finished the list
    // stays empty.
    if (const auto run = runs.find(id); run != runs.end())
        opponents.push_back(
            {{"user", RacerUser(context)}, {"player", RacerPlayer(context)}, {"record", (*run)["record"]}});
    context.result = {{"level", level->scene},    {"tutorial", false},          {"canRestart", true},
                      {"canUseCheckpoint", true}, {"user", RacerUser(context)}, {"player", RacerPlayer(context)},
                      {"opponents", opponents},   {"bonusPosition", -1}};
    context.transaction.Put(context.player, std::move(state));
    PutMap(context);
    return std::nullopt;
}

// When `finished` is false, the race is just closed and recorded: no coins, best time, daily task
// or tutorial progress.
Refusal StorylineHandler::Finish(CommandContext& context, bool finished) const {
    const std::optional<RaceInputs> inputs = ReadRaceInputs(context.input);
    if (!inputs) return "This race result cannot be read.";
    const std::string id(context.item);
    const StorylineLevel* level = _rules->FindLevel(id);
    if (!level) return "This level is not on the map.";
    Item state = LoadStorylineState(context);
    // A copy, so that the race's number can still be read after "race" is erased from the state
    // below.
    const nlohmann::json race = state.fields.value("race", nlohmann::json());
    // No matching race under way means the result is late or was sent again. If it is the one
    // remembered in "last", the earlier answer is repeated and nothing is paid; otherwise it is
    // refused.
    if (!race.is_object() || race.value("level", "") != id) {
        if (ResendRaceResult(context, state.fields.value("last", nlohmann::json()), finished, *inputs))
            return std::nullopt;
        return "This race is over.";
    }
    // A finished ride counts only when its record is a ride of the level that a bike can ride.
    const QuickRaceLevel* ridden = _divisions ? _divisions->FindLevel(level->scene) : nullptr;
    // The finish line and top speed come from the division rules, so without them, or for a scene
    // they do not know, a finished ride is refused. An abandoned one passes unchecked.
    if (finished &&
        (!ridden || !IsRideOfLevel(inputs->record, inputs->time, {ridden->finish, _divisions->maxRideSpeed})))
        return "This race could not be checked.";
    state.fields.erase("race");
    if (finished) {
        // Read before the new run is stored; afterwards a first finish could not be told from a
        // repeat, and VictoryCoins depends on that.
        const double before = BestTime(state.fields, id);
        const bool first = before > maxRaceSeconds;
        // Only a strictly faster ride replaces the record; a tie keeps the old one. With 48.2
        // stored, a ride of 50.0 leaves it alone, and the tasks below are judged on 48.2.
        if (inputs->time < before) state.fields["runs"][id] = {{"time", inputs->time}, {"record", inputs->record}};
        const double best = std::min(before, inputs->time);
        const LadderPlace place = FindLadderPlace(context);
        const double multiplier = _divisions ? _divisions->Division(place.index).coinsMultiplier : 0;
        const int64_t victoryCoins = _rules->VictoryCoins(*level, first);
        // The division adds just the part above the base: 200 coins at a multiplier of 1.25 give
        // 50 more, 250 in all. A multiplier of 0 adds nothing.
        const int64_t divisionCoins = multiplier > 0 ? std::llround(victoryCoins * (multiplier - 1)) : 0;
        if (Refusal refused = Grant(context, {{storylineCoins, victoryCoins + divisionCoins}})) return refused;
        nlohmann::json tasks = nlohmann::json::array();
        for (double time : level->tasks)
            tasks.push_back({{"type", "AchieveTime"}, {"time", time}, {"completed", best <= time ? 1 : 0}});
        const std::string prefix = "story" + std::to_string(race.value("id", int64_t{0}));
        // The coins are already granted above; this action shows them. "victoryCoins" stays
        // without the division's share because ApplyVictoryBonus grants from that field, and
        // "applyBonus" carries the price it charges.
        context.transaction.Put(
            context.player,
            {actionsBucket,
             prefix + "-reward",
             storylineRewardType,
             {{"group", prefix},
              {"nonConsumable", false},
              {"level", id},
              {"time", inputs->time},
              {"bestTime", best},
              {"tasks", tasks},
              {"victoryCoins", victoryCoins},
              {"consume", {{"items", {CurrencyRewardItem(context, storylineCoins, victoryCoins + divisionCoins)}}}},
              {"applyBonus", {{"items", {_rules->bonusPrice}}}},
              {"bonusMultiplier", _rules->bonusMultiplier},
              {"bonusApplied", 0},
              {"divisionMultiplier", multiplier},
              {"divisionCoins", divisionCoins},
              {"division", place.division}}});
        CountDailyTaskRace(context, _dailyTasks.get(), true);
        // A refusal from the tutorial refuses the whole result, although coins were already
        // granted, so it has to be returned and not ignored.
        if (_tutorial)
            if (Refusal refused = _tutorial->CountFinishedRace(context)) return refused;
    }
    RecordRaceAnalytics(context, "storyline", level->scene, finished, finished, *inputs,
                        FindLadderPlace(context).index);
    context.result = {{"level", level->scene}, {"finished", finished}};
    // Stored a first time, as a copy, so that PutMap sees the new best time.
    context.transaction.Put(context.player, state);
    PutMap(context);
    // Must come after PutMap: it notes the keys written so far, and the map's items belong to what
    // is sent again. The state is then stored a second time, now with "last".
    state.fields["last"] = RememberRaceResult(context, finished, *inputs);
    context.transaction.Put(context.player, std::move(state));
    return std::nullopt;
}

Refusal StorylineHandler::Unlock(CommandContext& context) const {
    const std::string id(context.item);
    const StorylineLevel* level = _rules->FindLevel(id);
    if (!level || level->unlockPrice.is_null()) return "This level cannot be bought open.";
    Item state = LoadStorylineState(context);
    // Unlocking a level already bought charges nothing and still succeeds, so a repeated command
    // just refreshes the map.
    if (!Bought(state.fields, id)) {
        if (Refusal refused = PayPrice(context, {{"items", {level->unlockPrice}}})) return refused;
        state.fields["bought"].push_back(id);
        context.transaction.Put(context.player, std::move(state));
    }
    PutMap(context);
    return std::nullopt;
}

Refusal StorylineHandler::ApplyBonus(CommandContext& context) const {
    // The multiplier is taken from the rules in force now, not from the "bonusMultiplier" written
    // on the action.
    return ApplyVictoryBonus(context, storylineRewardType, _rules->bonusMultiplier);
}

Refusal StorylineHandler::ConsumeMilestone(CommandContext& context) const {
    Item state = LoadStorylineState(context);
    const int64_t claimed = state.fields.value("milestone", int64_t{0});
    if (claimed >= std::ssize(_rules->milestones)) return "There is no milestone left.";
    const StorylineMilestone& milestone = _rules->milestones[static_cast<std::size_t>(claimed)];
    const MapState map(*_rules, state.fields, FindLadderPlace(context).index);
    // Stars are compared, not spent, and milestones are claimed strictly in order. If they need 5
    // and 10 stars, a player with 12 claims both with two commands.
    if (map.stars < milestone.stars) return "This milestone needs more stars.";
    if (Refusal refused = Grant(context, milestone.rewards)) return refused;
    // Raised before PutMap, which then shows the following milestone, and which keeps the same
    // reward from being claimed twice.
    state.fields["milestone"] = claimed + 1;
    context.transaction.Put(context.player, std::move(state));
    PutMap(context);
    return std::nullopt;
}

std::shared_ptr<const StorylineHandler> StorylineHandler::AddHandlers(Dispatcher& dispatcher,
                                                                      std::shared_ptr<const StorylineRules> rules,
                                                                      std::shared_ptr<const QuickRaceRules> divisions,
                                                                      std::shared_ptr<const DailyTaskRules> dailyTasks,
                                                                      std::shared_ptr<const Tutorial> tutorial) {
    std::shared_ptr<const StorylineHandler> handler;
    if (rules)
        handler = std::make_shared<const StorylineHandler>(std::move(rules), std::move(divisions),
                                                           std::move(dailyTasks), std::move(tutorial));
    using Member = Refusal (StorylineHandler::*)(CommandContext&) const;
    // Wraps the handler that the command has at this moment, so other modules sharing these
    // commands must register before this call to stay reachable. The storyline answers when `owns`
    // accepts the item; otherwise the earlier handler does, if there is one.
    const auto chain = [&](const char* command, Member member, auto owns) {
        const Handler* found = dispatcher.Find("-", command);
        // Held by value in the lambda, so the earlier handler stays usable after the command is
        // registered anew.
        Handler before = found ? *found : Handler();
        dispatcher.AddForItems(command, [handler, before, member, owns](CommandContext& context) -> Refusal {
            if (handler && owns(*handler, context)) return ((*handler).*member)(context);
            if (before) return before(context);
            return "Nothing answers this command.";
        });
    };
    // Levels are recognised by their id in the rules, rewards by the type of the stored action, so
    // "applyBonus" on another mode's action goes to the earlier handler.
    const auto level = [](const StorylineHandler& self, CommandContext& context) {
        return self._rules->FindLevel(std::string(context.item)) != nullptr;
    };
    const auto reward = [](const StorylineHandler&, CommandContext& context) {
        const std::optional<Item> action = context.transaction.Get(context.player, actionsBucket, context.item);
        return action && action->type == storylineRewardType;
    };
    chain("start", &StorylineHandler::Start, level);
    chain("complete", &StorylineHandler::Complete, level);
    chain("abandon", &StorylineHandler::Abandon, level);
    chain("unlock", &StorylineHandler::Unlock, level);
    chain("applyBonus", &StorylineHandler::ApplyBonus, reward);
    // Registered even without rules, so that the command gets a clear refusal; the chained
    // commands then pass straight to the earlier handlers, and the returned pointer is null.
    dispatcher.Add(storylineFeatureKey, "consumeMilestone", [handler](CommandContext& context) -> Refusal {
        if (!handler) return "The storyline is not available.";
        return handler->ConsumeMilestone(context);
    });
    return handler;
}

}  // namespace mv8k::localserver
