/*
 * Holds one timed tournament per player against recorded riders, with everything about it in a
 * single state item. A tournament goes from Join through a qualification ride to races against
 * members, then to a final table and perhaps a reward to claim. The commands load the state,
 * change their copy and put it back as the last write to it; a refusal returns before that. Except
 * for ClaimReward they call Settle first, because nothing else ends a tournament when its time is
 * up. Races among the other members are not run in the background but caught up by Simulate when
 * the table is needed.
 */
#include "localserver/handlers/tournaments/tournament_handler.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/bucket_writer.h"
#include "localserver/handlers/daily_tasks/daily_tasks_handler.h"
#include "localserver/handlers/quick_race/quick_race_progress.h"
#include "localserver/handlers/quick_race/quick_race_racer.h"
#include "localserver/handlers/quick_race/quick_race_record.h"
#include "localserver/handlers/quick_race/quick_race_rules.h"
#include "localserver/handlers/quick_race/refill_balance.h"
#include "localserver/handlers/reward_grant.h"
#include "localserver/handlers/tournaments/tournament_rules.h"
#include "localserver/handlers/wallet.h"
#include "localserver/server_time.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {
namespace {

constexpr const char* tournamentStateKey = "DivisionTournament";
constexpr const char* tournamentType = "FreeForAll";
constexpr const char* tournamentRewardType = "FreeForAll$Reward";
constexpr int64_t othersRunsLooked = 20;  // other players' runs of each level weighed as members

// "number": tournaments made; "tournament": the one held ({id, startedAt, expiredAt, seed, simulated,
// members: [{id, user, player, level, record, time, trophies, joined, local}]}); "race": the race under way
// ({kind, opponent}); "reward": the unclaimed reward of the last one ({id, place}).
Item LoadTournamentState(CommandContext& context) {
    // A player without a state yet gets a fresh one with number 0, which reaches the transaction
    // only when the calling command puts it.
    std::optional<Item> state = context.transaction.Get(context.player, serverBucket, tournamentStateKey);
    if (state) return *state;
    return {serverBucket, tournamentStateKey, "DivisionTournamentState", {{"number", 0}}};
}

bool Held(const nlohmann::json& state) {
    return state.contains("tournament") && state["tournament"].is_object();
}

std::string LocalId(CommandContext& context) {
    return RacerUser(context).value("id", "");
}

// Returns a pointer into the tournament's own members, so changes through it change the state;
// null when no member has the id.
nlohmann::json* FindMember(nlohmann::json& tournament, const std::string& id) {
    for (nlohmann::json& member : tournament["members"])
        if (member.value("id", "") == id) return &member;
    return nullptr;
}

// Join puts exactly one member with `local` set into a tournament, so the throw marks a damaged
// state and not a case for callers to handle.
nlohmann::json& LocalMember(nlohmann::json& tournament) {
    for (nlohmann::json& member : tournament["members"])
        if (member.value("local", false)) return member;
    throw std::logic_error("a tournament without its player");
}

// The riders with recorded runs: the stock riders, each with a ride of the first level that has one of theirs,
// and other players' best runs. A stock rider rides several levels; one table names each once.
std::vector<nlohmann::json> Candidates(CommandContext& context, const QuickRaceRules* riders,
                                       const std::string& local) {
    // Starts from the player's own id, so the player cannot also appear as an opponent. Join
    // shuffles the result, so its order here decides only which ride or run stands for a rider.
    std::vector<nlohmann::json> candidates;
    std::set<std::string> seen{local}, stockNames;
    const auto add = [&](nlohmann::json user, nlohmann::json player, const std::string& level,
                         const std::string& record, double time) {
        const std::string id = user.value("id", "");
        // The record is checked before the id is noted as seen, so a run without a record does not
        // block a later usable run by the same rider.
        if (id.empty() || record.empty() || !seen.insert(id).second) return;
        candidates.push_back(
            {{"id", id}, {"user", user}, {"player", player}, {"level", level}, {"record", record}, {"time", time}});
    };
    // Without stock riders the list stays empty, even if other players have runs, and Join then
    // finds too few members.
    if (!riders || riders->riders.empty()) return candidates;
    for (std::size_t levelIndex = 0; levelIndex < riders->levels.size(); ++levelIndex) {
        const std::string& level = riders->levels[levelIndex].level;
        const auto rides = riders->rides.find(level);
        if (rides != riders->rides.end())
            for (std::size_t i = 0; i < rides->second.size(); ++i) {
                // The level index shifts the start, so different levels begin with different
                // riders: with 5 riders, the first three rides of level index 1 go to riders 1, 2
                // and 3.
                const StockRider& rider = riders->riders[(levelIndex + i) % riders->riders.size()];
                if (!stockNames.insert(rider.name).second) continue;
                // The number differs from ride to ride while a level has at most 100 of them:
                // level index 2, first ride, gives 201.
                add(StockRiderUser(rider, static_cast<int>(levelIndex * 100 + i + 1)), StockRiderPlayer(rider), level,
                    rides->second[i].record, rides->second[i].time);
            }
        // Goes through the same `add`, so a player with runs on several levels is taken once, with
        // the first usable one in level order.
        for (const Item& run :
             context.transaction.ListOthers(context.player, serverBucket, "run-" + level, othersRunsLooked))
            add(run.fields.value("user", nlohmann::json::object()),
                run.fields.value("player", nlohmann::json::object()), level, run.fields.value("record", ""),
                run.fields.value("time", 0.0));
    }
    return candidates;
}

// Trophies high to low; the order the members joined among equals.
std::vector<nlohmann::json*> Table(nlohmann::json& tournament) {
    // The pointers lead into the tournament passed in, so the table is valid only while that
    // object lives and its member list is not changed.
    std::vector<nlohmann::json*> table;
    for (nlohmann::json& member : tournament["members"]) table.push_back(&member);
    std::stable_sort(table.begin(), table.end(), [](const nlohmann::json* a, const nlohmann::json* b) {
        return a->value("trophies", int64_t{0}) > b->value("trophies", int64_t{0});
    });
    return table;
}

// Moves no more than the loser has, so no one falls below 0 and the sum over both stays the same:
// a loser with 3 trophies gives 3 of the 10 asked for. Because of this limit the order of races
// can change the outcome.
void MoveTrophies(nlohmann::json& winner, nlohmann::json& loser, int64_t trophies) {
    const int64_t moved = std::clamp<int64_t>(trophies, 0, loser.value("trophies", int64_t{0}));
    winner["trophies"] = winner.value("trophies", int64_t{0}) + moved;
    loser["trophies"] = loser.value("trophies", int64_t{0}) - moved;
}

// The races of the other members up to `until` (ticks), one each period since the start, each drawn from the
// tournament's seed and its number alone, so that the table comes out the same however often it is looked at.
void Simulate(const TournamentRules& rules, nlohmann::json& tournament, int64_t until) {
    // A start or end that cannot be parsed counts as `until`; an unreadable start thus yields no
    // new races.
    const int64_t started = ParseRoundTrip(tournament.value("startedAt", "")).value_or(until);
    const int64_t expired = ParseRoundTrip(tournament.value("expiredAt", "")).value_or(until);
    // Counts whole periods since the start, and none after the end. With a period of 600 s, 5100 s
    // into the tournament gives 8 steps.
    const int64_t steps = (std::min(until, expired) - started) / (rules.simulationPeriod * ticksPerSecond);
    std::vector<nlohmann::json*> others;
    for (nlohmann::json& member : tournament["members"])
        if (!member.value("local", false)) others.push_back(&member);
    // A race needs two other members; the player's own trophies are changed only by the player's
    // own rides.
    if (others.size() < 2) return;
    // Continues after the last race already counted: with `simulated` at 5 and 8 steps due, races
    // 6, 7 and 8 are run. Starting from 1 again would move the same trophies twice.
    for (int64_t step = tournament.value("simulated", int64_t{0}) + 1; step <= steps; ++step) {
        // A new generator for each step means a race's draws do not depend on how many steps this
        // call runs.
        std::mt19937 random(static_cast<uint32_t>(tournament.value("seed", int64_t{0}) * 7919 + step));
        // The offset lies between 1 and size - 1, so b is never a. With 4 others, a = 3 and a
        // second draw of 2, b is (3 + 1 + 2) % 4 = 2.
        const std::size_t a = random() % others.size();
        const std::size_t b = (a + 1 + random() % (others.size() - 1)) % others.size();
        // The faster rider wins two races of three.
        const bool aFaster = others[a]->value("time", 0.0) <= others[b]->value("time", 0.0);
        // The draw is nonzero two times in three. When a is faster that makes a win; when b is
        // faster the comparison turns it round and a wins only on a zero.
        const bool aWins = (random() % 3 != 0) == aFaster;
        MoveTrophies(aWins ? *others[a] : *others[b], aWins ? *others[b] : *others[a], rules.simulationTrophies);
    }
    // Never goes back, even if `until` lies before a moment already simulated.
    tournament["simulated"] = std::max(steps, tournament.value("simulated", int64_t{0}));
}

// Shown both on the members of a running tournament and as the restart price after a race, and
// built from the same energy rules that StartRace charges by.
nlohmann::json StartPrice(const TournamentRules& rules) {
    return {
        {"items", {{{"type", "growingCurrencyValuePrice"}, {"target", rules.energy}, {"value", rules.energyPrice}}}}};
}

nlohmann::json RewardGroups(CommandContext& context, const TournamentRules& rules) {
    const LadderPlace place = FindLadderPlace(context);
    nlohmann::json groups = nlohmann::json::array();
    // The first place a group covers, moved on by each group's size: groups of 1, 2 and 3 places
    // start at 1, 2 and 4.
    int64_t first = 1;
    for (const TournamentRewardGroup& group : rules.rewardGroups) {
        nlohmann::json items = nlohmann::json::array();
        for (const auto& [currency, value] : group.rewards)
            items.push_back(CurrencyRewardItem(context, currency, value));
        // A promotion is listed only when the player's ladder has a next division, the same
        // condition under which ClaimReward grants it.
        if (group.divisionInc > 0 && !place.next.empty())
            items.push_back({{"type", "leaguesFeatureCurrentDivisionSet"},
                             {"value", place.next},
                             {"divisionInc", group.divisionInc}});
        groups.push_back({{"position", first}, {"count", group.count}, {"rewards", {{"items", items}}}});
        first += group.count;
    }
    return groups;
}

// The tournament as the client reads it: members listed by the table, each with its place.
nlohmann::json TournamentJson(CommandContext& context, const TournamentRules& rules, nlohmann::json tournament,
                              bool withPrices) {
    // An end time that cannot be parsed reads as 0, so the tournament counts as closed.
    const bool open = ParseRoundTrip(tournament.value("expiredAt", "")).value_or(0) > context.transaction.now();
    const bool qualified = LocalMember(tournament).value("joined", false);
    nlohmann::json members = nlohmann::json::array();
    int64_t place = 1;
    for (nlohmann::json* member : Table(tournament)) {
        const bool local = member->value("local", false);
        nlohmann::json entry = {
            {"memberId", member->value("id", "")},
            {"user", local ? RacerUser(context) : member->value("user", nlohmann::json::object())},
            {"player", local ? RacerPlayer(context) : member->value("player", nlohmann::json::object())},
            {"position", place++},
            {"isOnline", false},
            {"trophies", member->value("trophies", int64_t{0})},
            {"canFight", open && qualified && !local},
            {"joined", member->value("joined", false)}};
        if (withPrices) entry["start"] = StartPrice(rules);
        members.push_back(std::move(entry));
    }
    return {{"key", tournament.value("id", "")},
            {"type", tournamentType},
            {"createdAt", tournament.value("startedAt", "")},
            {"startedAt", tournament.value("startedAt", "")},
            {"expiredAt", tournament.value("expiredAt", "")},
            {"membersCountMax", rules.maxMembers},
            {"rewardGroups", RewardGroups(context, rules)},
            {"members", members}};
}

// A tournament whose time is over: its last races are run, the final table is queued and the player's place
// leaves a reward when a group covers it.
void Settle(CommandContext& context, const TournamentRules& rules, nlohmann::json& state) {
    // Does nothing while no tournament is held or its time still runs, which lets commands call it
    // without checking first.
    if (!Held(state)) return;
    nlohmann::json& tournament = state["tournament"];
    const int64_t expired = ParseRoundTrip(tournament.value("expiredAt", "")).value_or(0);
    if (context.transaction.now() < expired) return;
    // Simulated to the end time and not to now, so the final table is the same however late the
    // player comes back.
    Simulate(rules, tournament, expired);
    const std::string id = tournament.value("id", "");
    nlohmann::json table = TournamentJson(context, rules, tournament, false);
    table.erase("key");
    table.erase("type");
    table["nonConsumable"] = false;
    // The key is made from the tournament's id, so settling the same tournament again writes to
    // the same action.
    context.transaction.Put(context.player, {actionsBucket, id + "-results", "FreeForAll$ResultAction", table});
    const std::vector<nlohmann::json*> order = Table(tournament);
    // Places count from 1. A player who never finished or abandoned the qualification is in the
    // table but gets no reward. Only the place is kept; ClaimReward looks up what it pays.
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i]->value("local", false) && order[i]->value("joined", false) &&
            rules.GroupOfPlace(static_cast<int64_t>(i) + 1))
            state["reward"] = {{"id", id + "-reward"}, {"place", i + 1}};
    // Comes last because `tournament` and `order` point into this object. Dropping the race too
    // means its late result no longer matches anything.
    state.erase("tournament");
    state.erase("race");
}

// A level counts as finished once the storyline state has an entry for it under `runs`; a player
// without that state has finished none.
bool LevelFinished(CommandContext& context, const std::string& level) {
    const std::optional<Item> storyline = context.transaction.Get(context.player, serverBucket, "Storyline");
    if (!storyline) return false;
    const nlohmann::json runs = storyline->fields.value("runs", nlohmann::json::object());
    return runs.contains(level);
}

// What "get" and "join" answer: the tournament held and the unclaimed reward.
void Answer(CommandContext& context, const TournamentRules& rules, const nlohmann::json& state) {
    // At most one of the two entries appears: Join refuses while a reward waits, and a reward is
    // made only when its tournament is removed. With neither, the list is empty.
    nlohmann::json items = nlohmann::json::array();
    if (Held(state)) items.push_back(TournamentJson(context, rules, state["tournament"], true));
    if (state.contains("reward"))
        items.push_back({{"key", state["reward"].value("id", "")}, {"type", tournamentRewardType}});
    context.result = {{"items", items}};
}

// Shared by both kinds of race; the qualification passes an empty opponent list because it is
// ridden alone.
nlohmann::json RaceReply(CommandContext& context, const std::string& level, nlohmann::json opponents) {
    return {{"level", level},
            {"tutorial", false},
            {"canRestart", true},
            {"canUseCheckpoint", true},
            {"user", RacerUser(context)},
            {"player", RacerPlayer(context)},
            {"opponents", std::move(opponents)},
            {"bonusPosition", -1}};
}

// Whether a finished run is a ride of the level, by the level's finish and the bike's top speed.
bool IsRide(const QuickRaceRules* riders, const std::string& level, const RaceInputs& inputs) {
    // Without stock riders, or for a level they do not list, there is nothing to check against and
    // the run is not accepted.
    const QuickRaceLevel* info = riders ? riders->FindLevel(level) : nullptr;
    return info && IsRideOfLevel(inputs.record, inputs.time, {info->finish, riders->maxRideSpeed});
}

// The held tournament named by the command's item, with its time still running. One of the player's earlier
// tournaments is over: a race that outlasted its time comes after the final table.
Refusal OpenTournament(CommandContext& context, const nlohmann::json& state) {
    if (Held(state) && state["tournament"].value("id", "") == context.item) return std::nullopt;
    constexpr std::string_view prefix = "tournament-";
    const std::string_view item = context.item;
    int64_t number = 0;
    // The digits must reach the end of the item: with 7 tournaments made, "tournament-7" is over,
    // while "tournament-7x" and "tournament-8" are not held. No digits or too large a number leave
    // `number` at 0, which also fails.
    if (item.starts_with(prefix) &&
        std::from_chars(item.data() + prefix.size(), item.data() + item.size(), number).ptr ==
            item.data() + item.size() &&
        number >= 1 && number <= state.value("number", int64_t{0}))
        return "This tournament is over.";
    return "This tournament is not held.";
}

}  // namespace

// The rules are required, since the methods use them unchecked. Without riders no opponents are
// found and finished rides are refused.
TournamentHandler::TournamentHandler(std::shared_ptr<const TournamentRules> rules,
                                     std::shared_ptr<const QuickRaceRules> riders,
                                     std::shared_ptr<const DailyTaskRules> dailyTasks)
    : _rules(std::move(rules)), _riders(std::move(riders)), _dailyTasks(std::move(dailyTasks)) {}

// Writes the feature item only if it is absent or differs, so repeated calls cause no needless
// change.
void TournamentHandler::PutFeature(CommandContext& context) const {
    const nlohmann::json fields = {
        {"enabled", true},
        {"join", {{"items", {{{"type", "levelCompletedCondition"}, {"target", _rules->joinLevel}}}}}}};
    const std::optional<Item> item = context.transaction.Get(context.player, metaBucket, divisionTournamentFeatureKey);
    if (item && item->type == divisionTournamentFeatureKey && item->fields == fields) return;
    context.transaction.Put(context.player,
                            {metaBucket, divisionTournamentFeatureKey, divisionTournamentFeatureKey, fields});
}

Refusal TournamentHandler::Get(CommandContext& context) const {
    Item state = LoadTournamentState(context);
    Settle(context, *_rules, state.fields);
    // After settling, so an expired tournament is already gone, and before answering, so the table
    // shows the races up to this moment.
    if (Held(state.fields)) Simulate(*_rules, state.fields["tournament"], context.transaction.now());
    Answer(context, *_rules, state.fields);
    PutFeature(context);
    context.transaction.Put(context.player, std::move(state));
    return std::nullopt;
}

Refusal TournamentHandler::Join(CommandContext& context) const {
    Item state = LoadTournamentState(context);
    Settle(context, *_rules, state.fields);
    // These checks keep the state to one tournament or one unclaimed reward at a time; Settle may
    // just have turned the first into the second.
    if (Held(state.fields)) return "A tournament is already under way.";
    if (state.fields.contains("reward")) return "Claim the last tournament's reward first.";
    if (!LevelFinished(context, _rules->joinLevel)) return "Tournaments open later in the storyline.";
    const std::string local = LocalId(context);
    std::vector<nlohmann::json> candidates = Candidates(context, _riders.get(), local);
    // The number rises with each tournament made and is never reused, which keeps ids and the
    // action keys built from them apart.
    const int64_t number = state.fields.value("number", int64_t{0}) + 1;
    // Depends only on player and number, so player 1's first tournament gets 1000003 + 1 =
    // 1000004. The unsigned product wraps without undefined behaviour, and the remainder stays
    // positive and fits in 32 bits.
    const int64_t seed =
        static_cast<int64_t>((static_cast<uint64_t>(context.player) * 1000003u + number) % 2147483647u);
    std::mt19937 random(static_cast<uint32_t>(seed));
    std::shuffle(candidates.begin(), candidates.end(), random);
    // The count includes the player and both limits: with 8 and 12 it is 8 + a draw from 0 to 4.
    // It needs maxMembers to be no less than minMembers. The draws follow one another on one
    // generator, so changing their order changes the tournament a seed gives.
    const int32_t wanted =
        _rules->minMembers + static_cast<int32_t>(random() % (_rules->maxMembers - _rules->minMembers + 1));
    if (std::ssize(candidates) < _rules->minMembers - 1) return "There are not enough riders for a tournament.";
    // One place is left for the player. If fewer riders are found than wanted the table is
    // smaller: 12 wanted and 9 candidates make 10 members.
    candidates.resize(std::min<std::size_t>(candidates.size(), static_cast<std::size_t>(wanted - 1)));
    nlohmann::json members = nlohmann::json::array();
    // The player starts with nothing and not joined; FinishQualification sets both. The missing
    // `time` is no loss, as Simulate leaves this member out.
    members.push_back({{"id", local}, {"trophies", 0}, {"joined", false}, {"local", true}});
    for (nlohmann::json& candidate : candidates) {
        // The spread is inclusive: a start of 100 and a spread of 30 give 100 to 130.
        candidate["trophies"] =
            _rules->startTrophies +
            (_rules->trophiesSpread > 0 ? static_cast<int64_t>(random() % (_rules->trophiesSpread + 1)) : 0);
        candidate["joined"] = true;
        members.push_back(std::move(candidate));
    }
    const int64_t now = context.transaction.now();
    state.fields["number"] = number;
    state.fields["tournament"] = {{"id", "tournament-" + std::to_string(number)},
                                  {"startedAt", FormatRoundTrip(now)},
                                  {"expiredAt", FormatRoundTrip(now + _rules->duration * ticksPerSecond)},
                                  {"seed", seed},
                                  {"simulated", 0},
                                  {"members", members}};
    Answer(context, *_rules, state.fields);
    PutFeature(context);
    context.transaction.Put(context.player, std::move(state));
    return std::nullopt;
}

Refusal TournamentHandler::StartQualification(CommandContext& context) const {
    Item state = LoadTournamentState(context);
    Settle(context, *_rules, state.fields);
    if (Refusal refused = OpenTournament(context, state.fields)) return refused;
    // The qualification can be started again until its result is in, free of charge, but not after
    // it has set the player's trophies.
    if (LocalMember(state.fields["tournament"]).value("joined", false)) return "The qualification is ridden.";
    state.fields["race"] = {{"kind", "qualification"}};
    context.result = RaceReply(context, _rules->qualificationLevel, nlohmann::json::array());
    context.transaction.Put(context.player, std::move(state));
    return std::nullopt;
}

Refusal TournamentHandler::FinishQualification(CommandContext& context, bool finished) const {
    const std::optional<RaceInputs> inputs = ReadRaceInputs(context.input);
    if (!inputs) return "This race result cannot be read.";
    Item state = LoadTournamentState(context);
    Settle(context, *_rules, state.fields);
    if (Refusal refused = OpenTournament(context, state.fields)) return refused;
    // The result must belong to a qualification that was started; as the race is erased below, a
    // second report of it ends here.
    if (state.fields.value("race", nlohmann::json::object()).value("kind", "") != "qualification")
        return "This race is over.";
    if (finished && !IsRide(_riders.get(), _rules->qualificationLevel, *inputs))
        return "This race could not be checked.";
    // Every player gets the base, even on abandoning. A finished run adds a share for each stock
    // ride it equals or beats: base 100, 10 per ride, rides of 60, 62 and 65 s and a run of 61 s
    // give 120.
    int64_t trophies = _rules->qualificationBase;
    if (finished && _riders)
        if (const auto rides = _riders->rides.find(_rules->qualificationLevel); rides != _riders->rides.end())
            for (const StockRide& ride : rides->second)
                if (inputs->time <= ride.time) trophies += _rules->qualificationPerRide;
    nlohmann::json& local = LocalMember(state.fields["tournament"]);
    local["trophies"] = trophies;
    // From here on races can be started, and Settle will consider the player for a reward.
    local["joined"] = true;
    state.fields.erase("race");
    context.transaction.Put(context.player, std::move(state));
    // An abandoned ride does not count for the daily tasks, and a qualification has no opponent,
    // so it is passed as not won.
    if (finished) CountDailyTaskRace(context, _dailyTasks.get(), false);
    return std::nullopt;
}

Refusal TournamentHandler::StartRace(CommandContext& context) const {
    Item state = LoadTournamentState(context);
    Settle(context, *_rules, state.fields);
    if (Refusal refused = OpenTournament(context, state.fields)) return refused;
    nlohmann::json& tournament = state.fields["tournament"];
    if (!LocalMember(tournament).value("joined", false)) return "Ride the qualification first.";
    const std::string opponent = context.input.value("opponent", "");
    const nlohmann::json* member = FindMember(tournament, opponent);
    // An unknown id and the player's own are refused alike, before any energy is taken.
    if (!member || member->value("local", false)) return "This rider is not in the tournament.";
    const nlohmann::json race = state.fields.value("race", nlohmann::json::object());
    // Starting the race under way again is a restart: it costs nothing.
    if (race.value("kind", "") != "member" || race.value("opponent", "") != opponent) {
        // Charged before the race is noted, so a player who cannot pay keeps the race they had.
        // Choosing another opponent is a new race: it is charged in full and replaces the earlier
        // one, whose result is then refused.
        if (Refusal refused = ChangeBalance(context, _rules->energy, -_rules->energyPrice)) return refused;
        state.fields["race"] = {{"kind", "member"}, {"opponent", opponent}};
    }
    // Built before the state is moved into the transaction, because `member` points into it.
    context.result = RaceReply(context, member->value("level", ""),
                               nlohmann::json::array({{{"user", member->value("user", nlohmann::json::object())},
                                                       {"player", member->value("player", nlohmann::json::object())},
                                                       {"record", member->value("record", "")}}}));
    context.transaction.Put(context.player, std::move(state));
    return std::nullopt;
}

Refusal TournamentHandler::FinishRace(CommandContext& context, bool finished) const {
    const std::optional<RaceInputs> inputs = ReadRaceInputs(context.input);
    if (!inputs) return "This race result cannot be read.";
    Item state = LoadTournamentState(context);
    Settle(context, *_rules, state.fields);
    if (Refusal refused = OpenTournament(context, state.fields)) return refused;
    const std::string opponent = context.input.value("opponent", "");
    const nlohmann::json race = state.fields.value("race", nlohmann::json::object());
    // The result must name the opponent the running race was started against. This also means the
    // member exists: StartRace found it, and the list does not change during a tournament.
    if (race.value("kind", "") != "member" || race.value("opponent", "") != opponent) return "This race is over.";
    nlohmann::json& tournament = state.fields["tournament"];
    // The opponent's recorded run sets the level, so the result is checked against that one. An
    // abandoned race has no ride to check.
    if (finished && !IsRide(_riders.get(), FindMember(tournament, opponent)->value("level", ""), *inputs))
        return "This race could not be checked.";
    // The others' races up to now come first, since a transfer is limited by what the loser has at
    // that moment; the player's result then works on the current trophies.
    Simulate(*_rules, tournament, context.transaction.now());
    nlohmann::json& member = *FindMember(tournament, opponent);
    nlohmann::json& local = LocalMember(tournament);
    // An equal time wins for the player. Abandoning counts as a defeat and costs trophies like
    // one, down to 0 at the lowest.
    const bool win = finished && inputs->time <= member.value("time", 0.0);
    if (win)
        MoveTrophies(local, member, _rules->winTrophies);
    else
        MoveTrophies(member, local, _rules->defeatTrophies);
    // Kept beside the tournament and not reset with it, so each race gets its own action key, such
    // as "tournament-3-race17".
    const int64_t races = state.fields.value("races", int64_t{0}) + 1;
    state.fields["races"] = races;
    // Queues what the result screen shows. It reads from `member` and `tournament`, so it must
    // come before the state is moved.
    context.transaction.Put(
        context.player,
        {actionsBucket,
         tournament.value("id", "") + "-race" + std::to_string(races),
         "FreeForAll$FinishRace",
         {{"nonConsumable", false},
          {"me",
           {{"user", RacerUser(context)}, {"player", RacerPlayer(context)}, {"time", finished ? inputs->time : 0.0}}},
          {"opponent",
           {{"user", member.value("user", nlohmann::json::object())},
            {"player", member.value("player", nlohmann::json::object())},
            {"time", member.value("time", 0.0)}}},
          {"win", win},
          {"tournament", tournament.value("id", "")},
          {"tournamentExpiredAt", tournament.value("expiredAt", "")},
          // The race is over: riding it again from the defeat screen is a new start, charged as one.
          {"restartPrices", StartPrice(*_rules)}}});
    // A race pays out once: the same result sent again finds no race and is refused.
    state.fields.erase("race");
    context.transaction.Put(context.player, std::move(state));
    if (finished) CountDailyTaskRace(context, _dailyTasks.get(), win);
    return std::nullopt;
}

// Pays the reward Settle left. The group is looked up by place under the rules in force now; if
// none covers the place, the reward is removed with nothing paid.
Refusal TournamentHandler::ClaimReward(CommandContext& context) const {
    Item state = LoadTournamentState(context);
    const nlohmann::json reward = state.fields.value("reward", nlohmann::json::object());
    const TournamentRewardGroup* group = _rules->GroupOfPlace(reward.value("place", int64_t{0}));
    if (group) {
        nlohmann::json items = nlohmann::json::array();
        for (const auto& [currency, value] : group->rewards)
            items.push_back(CurrencyRewardItem(context, currency, value));
        // The reward is erased only further down, so a refused grant leaves it to be claimed
        // again.
        if (Refusal refused = GrantAndShowRewards(context, {{"items", items}}, reward.value("id", "") + "-shown"))
            return refused;
        const LadderPlace place = FindLadderPlace(context);
        std::optional<Item> leagues = context.transaction.FirstOfType(context.player, metaBucket, "LeaguesFeature");
        // The promotion needs a next division and a stored leagues item to write it to; otherwise
        // the currencies alone are paid.
        if (group->divisionInc > 0 && !place.next.empty() && leagues) {
            leagues->fields["currentDivision"] = place.next;
            context.transaction.Put(context.player, std::move(*leagues));
            context.transaction.Put(context.player, {actionsBucket,
                                                     reward.value("id", "") + "-division",
                                                     "DivisionRelegationAction",
                                                     {{"division", place.next}, {"divisionInc", 1}}});
        }
    }
    state.fields.erase("reward");
    context.transaction.Put(context.player, std::move(state));
    return std::nullopt;
}

std::shared_ptr<const TournamentHandler> TournamentHandler::AddHandlers(
    Dispatcher& dispatcher, std::shared_ptr<const TournamentRules> rules, std::shared_ptr<const QuickRaceRules> riders,
    std::shared_ptr<const DailyTaskRules> dailyTasks) {
    // Stays null without rules. The commands are registered all the same, so that "get" and "join"
    // answer with a refusal and the item commands pass on to earlier handlers.
    std::shared_ptr<const TournamentHandler> handler;
    if (rules)
        handler = std::make_shared<const TournamentHandler>(std::move(rules), std::move(riders), std::move(dailyTasks));
    const auto feature = [&](const char* command, auto call) {
        // Captures copies, because the dispatcher calls this after AddHandlers has returned; the
        // shared pointer keeps the handler alive.
        dispatcher.Add(divisionTournamentFeatureKey, command, [handler, call](CommandContext& context) -> Refusal {
            if (!handler) return "Tournaments are not available.";
            return call(*handler, context);
        });
    };
    feature("get", [](const TournamentHandler& self, CommandContext& context) { return self.Get(context); });
    feature("join", [](const TournamentHandler& self, CommandContext& context) { return self.Join(context); });
    // Commands to a tournament's key; others go to the handler registered before.
    const auto chain = [&](const char* command, auto owns, auto call) {
        // The earlier handler is copied before the new one is registered for the same command.
        // Those that should receive other items must therefore be registered before this call.
        const Handler* found = dispatcher.Find("-", command);
        Handler before = found ? *found : Handler();
        dispatcher.AddForItems(command, [handler, before, owns, call](CommandContext& context) -> Refusal {
            if (handler && owns(context)) return call(*handler, context);
            if (before) return before(context);
            return "Nothing answers this command.";
        });
    };
    // The tournament held, or the last one, whose late results are still refused by its own handler.
    const auto tournament = [](CommandContext& context) {
        const std::optional<Item> state = context.transaction.Get(context.player, serverBucket, tournamentStateKey);
        if (!state) return false;
        const int64_t number = state->fields.value("number", int64_t{0});
        // With 4 tournaments made, "tournament-4" is handled here whether held or settled, while
        // "tournament-3" goes on to the earlier handler.
        return number > 0 && context.item == "tournament-" + std::to_string(number);
    };
    // Matches only the reward now waiting, so "consume" for other items, or for one already
    // claimed, goes on.
    const auto reward = [](CommandContext& context) {
        const std::optional<Item> state = context.transaction.Get(context.player, serverBucket, tournamentStateKey);
        return state && state->fields.contains("reward") && state->fields["reward"].value("id", "") == context.item;
    };
    using Self = const TournamentHandler&;
    chain("calibrationStart", tournament, [](Self self, CommandContext& c) { return self.StartQualification(c); });
    chain("calibrationComplete", tournament,
          [](Self self, CommandContext& c) { return self.FinishQualification(c, true); });
    chain("calibrationAbandon", tournament,
          [](Self self, CommandContext& c) { return self.FinishQualification(c, false); });
    chain("start", tournament, [](Self self, CommandContext& c) { return self.StartRace(c); });
    chain("complete", tournament, [](Self self, CommandContext& c) { return self.FinishRace(c, true); });
    chain("abandon", tournament, [](Self self, CommandContext& c) { return self.FinishRace(c, false); });
    chain("consume", reward, [](Self self, CommandContext& c) { return self.ClaimReward(c); });
    return handler;
}

}  // namespace mv8k::localserver
