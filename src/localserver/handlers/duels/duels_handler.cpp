/*
 * Keeps one stored state item per player and turns it into duels against recorded rides. Each
 * command loads that item, changes its copy and puts it back; a refusal returns before the put, so
 * the changes to the copy are dropped. A duel goes through the lists of this state: it is drawn
 * into "records", marked by "active" when started, and on its finish moves to "beaten" after a win
 * or to "revenges" after a loss. The next "get" brings waiting revenges back into "records" and
 * fills the rest with new draws. Draws are hashed from the player and a stored counter.
 */
#include "localserver/handlers/duels/duels_handler.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "localserver/bucket_writer.h"
#include "localserver/handlers/daily_tasks/daily_tasks_handler.h"
#include "localserver/handlers/duels/duel_rules.h"
#include "localserver/handlers/quick_race/quick_race_progress.h"
#include "localserver/handlers/quick_race/quick_race_racer.h"
#include "localserver/handlers/quick_race/quick_race_record.h"
#include "localserver/handlers/quick_race/quick_race_rules.h"
#include "localserver/handlers/quick_race/refill_balance.h"
#include "localserver/handlers/race_meta.h"
#include "localserver/handlers/storyline/storyline_handler.h"
#include "localserver/handlers/wallet.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {
namespace {

using Json = nlohmann::json;

constexpr const char* duelsStateKey = "Duels";
constexpr const char* duelsCoins = "Coins";
constexpr int64_t duelsPlayerRunsLooked = 20;  // other players' runs of a level weighed as opponents
constexpr std::size_t ridesWeighed = 2;        // of the stock rides nearest the division's place, those drawn from
constexpr std::size_t beatenKept = 8;          // won duels that still take the winner's emote
constexpr std::size_t emoteNameLimit = 64;

// The default is only returned here, so it is stored when the caller puts it. "active" and "last"
// are not in it; code that reads them has to allow for their absence.
Item LoadDuelsState(CommandContext& context, const DuelRules& rules) {
    if (std::optional<Item> state = context.transaction.Get(context.player, serverBucket, duelsStateKey)) return *state;
    return {serverBucket,
            duelsStateKey,
            "DuelState",
            {{"next", 0},
             {"score", rules.startScore},
             {"records", Json::array()},
             {"revenges", Json::array()},
             {"beaten", Json::array()},
             {"scores", Json::object()}}};
}

// The pointer leads into the list itself, so a caller can change the entry through it, but must
// not use it after entries are added or erased. Null when no entry has the id.
Json* FindRecord(Json& list, const std::string& id) {
    for (Json& record : list)
        if (record.value("id", "") == id) return &record;
    return nullptr;
}

// Takes just the four fields a duel needs from a stored run. A missing one becomes an empty or
// zero value instead of an error.
Json RunOpponent(const Item& run) {
    return {{"user", run.fields.value("user", Json::object())},
            {"player", run.fields.value("player", Json::object())},
            {"record", run.fields.value("record", "")},
            {"time", run.fields.value("time", 0.0)}};
}

// The opponent of a new duel on the level, one not offered already: another player's checked best run there
// where there is one, else a stock rival's ride near the division's place from slow to fast; none when the
// level has neither.
std::optional<Json> PickOpponent(CommandContext& context, const QuickRaceRules& quickRace, const std::string& level,
                                 uint32_t hash, const Json& offered) {
    // Two opponents count as the same when their "record" texts are equal, whoever the rider is.
    const auto isOffered = [&offered](const Json& opponent) {
        for (const Json& record : offered)
            if (record["opponent"].value("record", "") == opponent.value("record", "")) return true;
        return false;
    };
    // Null for a level the quick race does not know. Other players' runs are then all passed over,
    // since there is no finish to check them against; stock rides can still serve.
    const QuickRaceLevel* info = quickRace.FindLevel(level);
    // A run is served only when it is a ride of the level.
    std::vector<Json> runs;
    for (const Item& run :
         context.transaction.ListOthers(context.player, serverBucket, "run-" + level, duelsPlayerRunsLooked))
        if (Json opponent = RunOpponent(run); !isOffered(opponent) && info &&
                                              IsRideOfLevel(opponent.value("record", ""), opponent.value("time", 0.0),
                                                            {info->finish, quickRace.maxRideSpeed}))
            runs.push_back(std::move(opponent));
    // With three runs left and a hash of 7 the pick is 7 % 3 = 1, the second run.
    if (!runs.empty()) return runs[hash % runs.size()];
    const auto rides = quickRace.rides.find(level);
    if (rides == quickRace.rides.end() || rides->second.empty() || quickRace.riders.empty()) return std::nullopt;
    // The level's position in the rules' list, by the distance of its pointer from the first
    // element; 0 for an unknown level. It shifts which rider goes with which ride, so that levels
    // do not all start at the same rider.
    const std::size_t levelIndex = info ? static_cast<std::size_t>(info - quickRace.levels.data()) : 0;
    const std::size_t count = rides->second.size();
    // The clamp keeps the target inside the list: a place of 0.5 among 5 rides gives 0.5 * 4 = 2,
    // the middle one. The list is known not to be empty here, so count - 1 cannot wrap.
    const double place = std::clamp(quickRace.Division(FindLadderPlace(context).index).opponents, 0.0, 1.0);
    const double target = place * static_cast<double>(count - 1);
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = i;
    // Nearest to the target first; the stable sort leaves equally near rides in their own order.
    // With 4 rides and a target of 1.5 the order is 1, 2, 0, 3.
    std::stable_sort(order.begin(), order.end(), [target](std::size_t a, std::size_t b) {
        return std::abs(static_cast<double>(a) - target) < std::abs(static_cast<double>(b) - target);
    });
    // A stock rider rides several levels: a ride whose rider an offered duel names already goes to the next
    // rider that none names, so that the list names each once.
    const auto isNamed = [&offered](const StockRider& rider) {
        for (const Json& record : offered)
            if (record["opponent"]["user"].value("name", "") == rider.name) return true;
        return false;
    };
    // Walks once round the riders from levelIndex + ride. With level 2, ride 3 and 4 riders it
    // starts at 5 % 4 = 1 and goes on to 2, 3 and 0. When every rider is named already, the one it
    // started from is taken again, so there is a rider in any case. The reference leads into the
    // rules' own list.
    const auto riderOf = [&](std::size_t ride) -> const StockRider& {
        const std::size_t first = levelIndex + ride;
        for (std::size_t next = 0; next < quickRace.riders.size(); ++next)
            if (const StockRider& rider = quickRace.riders[(first + next) % quickRace.riders.size()]; !isNamed(rider))
                return rider;
        return quickRace.riders[first % quickRace.riders.size()];
    };
    std::vector<Json> fresh;
    for (const std::size_t ride : order) {
        const StockRider& rider = riderOf(ride);
        // Level index 2 and ride 3 give the number 204. Numbers of different levels do not meet
        // while a level has at most 100 rides.
        Json opponent = {{"user", StockRiderUser(rider, static_cast<int>(levelIndex * 100 + ride + 1))},
                         {"player", StockRiderPlayer(rider)},
                         {"record", rides->second[ride].record},
                         {"time", rides->second[ride].time}};
        // Rides come in order of nearness, so the first ones not offered yet are kept. A nearest
        // ride that is offered already makes room for the next one.
        if (!isOffered(opponent) && fresh.size() < ridesWeighed) fresh.push_back(std::move(opponent));
    }
    if (fresh.empty()) return std::nullopt;
    // The level was picked with the hash itself; the shift uses its higher bits, so the ride does
    // not simply follow the level. A hash of 768 gives 3, and 3 % 2 = 1 takes the second of two
    // rides.
    return fresh[(hash >> 8) % fresh.size()];
}

// A new duel on a level of the player's that no offered duel rides, where one is left.
std::optional<Json> NewRecord(CommandContext& context, const QuickRaceRules& quickRace,
                              const std::vector<std::string>& levels, Json& state) {
    // Leaves before the counter moves, so no number is used up.
    if (levels.empty()) return std::nullopt;
    // The counter goes up even when no opponent is found below. It makes the id, so a new duel
    // does not share one with a duel that is still in a list, and it makes the next draw differ
    // from this one.
    const int64_t number = state.value("next", int64_t{0}) + 1;
    state["next"] = number;
    const uint32_t hash = MixDraw(MixDraw(drawSeed, context.player), number);
    std::vector<std::string> free;
    for (const std::string& level : levels) {
        bool offered = false;
        for (const Json& record : state["records"]) offered = offered || record.value("level", "") == level;
        if (!offered) free.push_back(level);
    }
    // When every level is already ridden by an offered duel, a level may come twice rather than
    // leave the list short.
    const std::vector<std::string>& pool = free.empty() ? levels : free;
    // The rivals lately beaten are passed over while the levels have others, so that a won duel is not offered
    // again at once.
    Json passedOver = state["records"];
    // Beaten entries have the same shape as offered ones, so one list can serve for both when an
    // opponent is compared by ride and by rider name.
    for (const Json& record : state["beaten"]) passedOver.push_back(record);
    // Two rounds over the same levels: the first avoids offered and beaten rivals, the second only
    // the offered ones. A lately beaten rival thus returns only when no level in the pool has
    // another.
    for (const Json* avoided : {&passedOver, &state["records"]})
        for (std::size_t tried = 0; tried < pool.size(); ++tried) {
            // Starts at a hashed level and goes round once: with 3 levels and a hash of 7 it tries
            // 1, 2, 0. A level without an opponent passes the turn to the next.
            const std::string& level = pool[(hash + tried) % pool.size()];
            if (std::optional<Json> opponent = PickOpponent(context, quickRace, level, hash, *avoided))
                return Json{{"id", "duel-" + std::to_string(number)},
                            {"level", level},
                            {"opponent", std::move(*opponent)},
                            {"isRevenge", false}};
        }
    return std::nullopt;
}

// Offered duels up to the rules' count; revenges waiting come first, each in place of a plain duel.
void FillRecords(CommandContext& context, const DuelRules& rules, const QuickRaceRules& quickRace,
                 const std::vector<std::string>& levels, Json& state) {
    Json& records = state["records"];
    Json& revenges = state["revenges"];
    // Each pass takes one revenge off the queue or stops, so the loop ends. With room for three,
    // records A, B, C and revenges R, S, the first pass gives R, B, C and the second S, R, C: the
    // later revenge stands in front.
    while (!revenges.empty()) {
        const auto plain = std::find_if(records.begin(), records.end(),
                                        [](const Json& record) { return !record.value("isRevenge", false); });
        // A full list that holds only revenges has nothing to give up; the others wait in the
        // state for a later call.
        if (records.size() >= static_cast<std::size_t>(rules.records) && plain == records.end()) break;
        if (records.size() >= static_cast<std::size_t>(rules.records)) records.erase(plain);
        records.insert(records.begin(), revenges.front());
        revenges.erase(revenges.begin());
    }
    // Stops at the first failed draw, so the list can stay shorter than the rules' count.
    while (records.size() < static_cast<std::size_t>(rules.records)) {
        std::optional<Json> record = NewRecord(context, quickRace, levels, state);
        if (!record) break;
        records.push_back(std::move(*record));
    }
}

// Scores are kept by the opponent's user id and not in the duel, so several duels with one rival
// share its score. A rival not met before has the start score.
int64_t OpponentScore(const DuelRules& rules, const Json& state, const Json& opponent) {
    const std::string id = opponent.value("user", Json::object()).value("id", "");
    return state["scores"].value(id, rules.startScore);
}

// The flag changes only the type name the client gets. The energy price is sent as the growing
// kind, the reroll price as the plain one.
Json Price(const std::string& currency, int64_t value, bool growing) {
    return {
        {"type", growing ? "growingCurrencyValuePrice" : "currencyValuePrice"}, {"target", currency}, {"value", value}};
}

// A duel record as the client reads it.
Json RecordItem(CommandContext& context, const DuelRules& rules, const Json& state, const Json& record) {
    // Scores, prices and rewards are filled in from the state and the rules at each answer and are
    // not stored with the duel, so a listed duel shows the scores as they stand now.
    const Json& opponent = record["opponent"];
    Json opponentJson = {{"user", opponent.value("user", Json::object())},
                         {"player", opponent.value("player", Json::object())},
                         {"score", OpponentScore(rules, state, opponent)}};
    Json item = {{"key", record["id"]},
                 {"type", "DuelRecord"},
                 {"duelId", record["id"]},
                 {"opponent", std::move(opponentJson)},
                 {"pretender", {{"score", state.value("score", rules.startScore)}}},
                 {"isRevenge", record.value("isRevenge", false)},
                 {"rewardPoints", rules.winPoints},
                 {"level", record["level"]},
                 {"time", opponent.value("time", 0.0)},
                 {"startPrices", {{"items", {Price(rules.energy, rules.energyPrice, true)}}}},
                 {"rerollPrices", {{"items", {Price(rules.rerollCurrency, rules.rerollPrice, false)}}}},
                 {"rewards", {{"items", {CurrencyRewardItem(context, duelsCoins, rules.winCoins)}}}}};
    // Present only on a duel that was given an emote, such as a revenge.
    if (record.contains("emoji")) item["emoji"] = record["emoji"];
    return item;
}

void AnswerRecords(CommandContext& context, const DuelRules& rules, const Json& state) {
    Json items = Json::array();
    for (const Json& record : state["records"]) items.push_back(RecordItem(context, rules, state, record));
    context.result = {{"items", std::move(items)}};
}

// Accepts 1 to 64 letters, digits or underscores. The characters are taken as unsigned because
// std::isalnum is undefined for negative values, which a plain char can hold.
bool IsEmoteName(const std::string& name) {
    return !name.empty() && name.size() <= emoteNameLimit &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

std::vector<std::string> DuelLevels(CommandContext& context, const QuickRaceRules& quickRace,
                                    const StorylineRules* storyline) {
    std::vector<std::string> levels;
    if (storyline) levels = UnlockedStorylineLevels(context, *storyline);
    // Without divisions there is no ladder place to look up, and the storyline's levels are all
    // there is.
    if (quickRace.divisions.empty()) return levels;
    for (const std::string& level : quickRace.Division(FindLadderPlace(context).index).levels)
        if (std::find(levels.begin(), levels.end(), level) == levels.end()) levels.push_back(level);
    return levels;
}

// The first two rule sets are dereferenced without a check by the commands, so they must not be
// null; AddHandlers sees to that.
DuelsHandler::DuelsHandler(std::shared_ptr<const DuelRules> rules, std::shared_ptr<const QuickRaceRules> quickRace,
                           std::shared_ptr<const StorylineRules> storyline,
                           std::shared_ptr<const DailyTaskRules> dailyTasks)
    : _rules(std::move(rules)),
      _quickRace(std::move(quickRace)),
      _storyline(std::move(storyline)),
      _dailyTasks(std::move(dailyTasks)) {}

// Fills the list before answering, and answers before the state is moved into the transaction.
// With a full list and no waiting revenge a repeated call shows the same duels.
Refusal DuelsHandler::Get(CommandContext& context) const {
    Item state = LoadDuelsState(context, *_rules);
    FillRecords(context, *_rules, *_quickRace, DuelLevels(context, *_quickRace, _storyline.get()), state.fields);
    AnswerRecords(context, *_rules, state.fields);
    context.transaction.Put(context.player, std::move(state));
    return std::nullopt;
}

Refusal DuelsHandler::Reroll(CommandContext& context) const {
    Item state = LoadDuelsState(context, *_rules);
    Json& records = state.fields["records"];
    Json* record = FindRecord(records, context.input.value("duel", ""));
    if (!record) return "This duel is no longer offered.";
    // Finish finds the duel by its id in the list, so the one under way has to stay there until it
    // is judged.
    if (state.fields.value("active", "") == record->value("id", "")) return "This duel is under way.";
    // Drawn before the charge, so that nothing is paid when no duel is left. The old duel is still
    // in the list during the draw, so its ride cannot come back as its own replacement. NewRecord
    // writes only the counter, which leaves the pointer to the old entry valid.
    std::optional<Json> next =
        NewRecord(context, *_quickRace, DuelLevels(context, *_quickRace, _storyline.get()), state.fields);
    if (!next) return "No other duel can be offered now.";
    if (Refusal refused = Charge(context, {{_rules->rerollCurrency, _rules->rerollPrice}})) return refused;
    *record = std::move(*next);
    AnswerRecords(context, *_rules, state.fields);
    context.transaction.Put(context.player, std::move(state));
    return std::nullopt;
}

Refusal DuelsHandler::Start(CommandContext& context) const {
    Item state = LoadDuelsState(context, *_rules);
    const std::string id = context.input.value("duel", "");
    const Json* record = FindRecord(state.fields["records"], id);
    if (!record) return "This duel is no longer offered.";
    // Starting the duel under way again is a restart: it costs nothing.
    if (state.fields.value("active", "") != id) {
        // The change is negative because the price is taken from the balance. When it is refused,
        // the duel is not marked as active.
        if (Refusal refused = ChangeBalance(context, _rules->energy, -_rules->energyPrice)) return refused;
        // Holds one id: starting another duel takes the place of the one before, which can then no
        // longer be finished without a new start.
        state.fields["active"] = id;
    }
    const Json& opponent = (*record)["opponent"];
    // Built before the state is moved away, since the opponent is a reference into it.
    context.result = {{"level", (*record)["level"]},
                      {"tutorial", false},
                      {"canRestart", true},
                      {"canUseCheckpoint", true},
                      {"user", RacerUser(context)},
                      {"player", RacerPlayer(context)},
                      {"opponents",
                       {{{"user", opponent.value("user", Json::object())},
                         {"player", opponent.value("player", Json::object())},
                         {"record", opponent.value("record", "")}}}},
                      {"bonusPosition", -1}};
    context.transaction.Put(context.player, std::move(state));
    return std::nullopt;
}

// Judges a completed race and an abandoned one; the latter is a loss whatever its inputs say. The
// refusals come before the state is put, so a refused result leaves the duel under way and it can
// be sent again.
Refusal DuelsHandler::Finish(CommandContext& context, bool finished) const {
    const std::optional<RaceInputs> inputs = ReadRaceInputs(context.input);
    if (!inputs) return "This race result cannot be read.";
    Item state = LoadDuelsState(context, *_rules);
    Json& fields = state.fields;
    const std::string id = context.input.value("duel", "");
    Json& records = fields["records"];
    Json* found = FindRecord(records, id);
    // The check for an empty id matters because a missing "active" also reads as an empty text and
    // would match it.
    if (id.empty() || fields.value("active", "") != id || !found) {
        // A client that lost the reply sends its result again when the duel is already closed. The
        // remembered "last" lets that succeed without moving scores or paying coins a second time.
        if (ResendRaceResult(context, fields.value("last", Json()), finished, *inputs)) return std::nullopt;
        return "This duel is over.";
    }
    // A copy, because the entry is erased from the list further down while the opponent is still
    // needed for the result.
    const Json record = *found;
    const QuickRaceLevel* level = _quickRace->FindLevel(record.value("level", ""));
    // Only a completed race has to prove its ride; an abandoned one gains nothing by it and skips
    // the check.
    if (finished && (!level || !IsRideOfLevel(inputs->record, inputs->time, {level->finish, _quickRace->maxRideSpeed})))
        return "This race could not be checked.";
    const Json& opponent = record["opponent"];
    // Strictly faster wins: against 31.5 a time of 31.49 is a win and 31.5 a loss.
    const bool win = finished && inputs->time < opponent.value("time", 0.0);
    const std::string rivalId = opponent.value("user", Json::object()).value("id", "");
    const int64_t moved = win ? _rules->winPoints : _rules->losePoints;
    const int64_t rivalScore = OpponentScore(*_rules, fields, opponent);
    const int64_t score = fields.value("score", _rules->startScore);
    // Scores stop at 0. With 10 points and a loss worth 25 the player drops to 0, while the rival
    // below still gains the full 25.
    fields["score"] = win ? score + moved : std::max<int64_t>(score - moved, 0);
    fields["scores"][rivalId] = win ? std::max<int64_t>(rivalScore - moved, 0) : rivalScore + moved;
    if (win) {
        if (Refusal refused = Grant(context, {{duelsCoins, _rules->winCoins}})) return refused;
        Json& beaten = fields["beaten"];
        // New wins go to the end, so the trim drops the oldest. This list is also what Emoji
        // searches and what NewRecord avoids.
        beaten.push_back(record);
        while (beaten.size() > beatenKept) beaten.erase(beaten.begin());
    } else {
        // The rival that won sends its emote; the duel comes back as a revenge.
        Json revenge = record;
        // The revenge keeps the id, level and opponent of the lost duel, so it is started and
        // finished by the same id.
        revenge["isRevenge"] = true;
        if (!_rules->emotes.empty())
            revenge["emoji"] =
                _rules->emotes[MixDraw(drawSeed, fields.value("next", int64_t{0})) % _rules->emotes.size()];
        // Only queued here; FillRecords moves it into the offered list at the next "get".
        fields["revenges"].push_back(std::move(revenge));
    }
    if (finished) CountDailyTaskRace(context, _dailyTasks.get(), win);
    RecordRaceAnalytics(context, "duel", record.value("level", ""), finished, win, *inputs,
                        FindLadderPlace(context).index);
    // Runs after a win and a loss alike. From here on, references into the list are no longer
    // valid, which is why the code below uses the copy.
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [&id](const Json& entry) { return entry.value("id", "") == id; }),
                  records.end());
    // Closes the duel: the same result sent again now takes the path through "last" above.
    fields.erase("active");
    Json me = {{"user", RacerUser(context)}, {"player", RacerPlayer(context)}};
    if (finished) me["time"] = inputs->time;
    // The result waits as an action of its own, keyed by the duel: "duel-4" gives "duel-4-result".
    // "rewardPoints" is the amount without a sign; "win" tells which way it went. An abandoned
    // race has no "time" under "me".
    context.transaction.Put(context.player, {actionsBucket,
                                             id + "-result",
                                             "DuelRace$Result",
                                             {{"group", id},
                                              {"nonConsumable", false},
                                              {"me", me},
                                              {"opponent",
                                               {{"user", opponent.value("user", Json::object())},
                                                {"player", opponent.value("player", Json::object())},
                                                {"time", opponent.value("time", 0.0)}}},
                                              {"win", win},
                                              {"rewardPoints", moved},
                                              {"duel", id}}});
    // Put as a copy, since "fields" refers into the state and is written once more. The second put
    // replaces it with the state that also holds "last".
    context.transaction.Put(context.player, state);
    fields["last"] = RememberRaceResult(context, finished, *inputs);
    context.transaction.Put(context.player, std::move(state));
    return std::nullopt;
}

Refusal DuelsHandler::Emoji(CommandContext& context) const {
    const std::string emote = context.input.value("emoji", "");
    if (!IsEmoteName(emote)) return "This emote cannot be sent.";
    Item state = LoadDuelsState(context, *_rules);
    // Looks only among the kept wins, so a duel that was lost, or whose win has been pushed out by
    // later ones, is refused. A second emote replaces the first.
    Json* record = FindRecord(state.fields["beaten"], context.input.value("duel", ""));
    if (!record) return "This duel was not won.";
    (*record)["emoji"] = emote;
    context.transaction.Put(context.player, std::move(state));
    return std::nullopt;
}

void DuelsHandler::AddHandlers(Dispatcher& dispatcher, std::shared_ptr<const DuelRules> rules,
                               std::shared_ptr<const QuickRaceRules> quickRace,
                               std::shared_ptr<const StorylineRules> storyline,
                               std::shared_ptr<const DailyTaskRules> dailyTasks) {
    // The commands are still registered without rules, so the client gets a plain refusal from
    // each of them.
    if (!rules || !quickRace) {
        const Handler refuse = [](CommandContext&) -> Refusal { return "Duels are not available."; };
        for (const char* command : {"get", "reroll", "start", "complete", "abandon", "emoji"})
            dispatcher.Add(duelFeatureKey, command, refuse);
        return;
    }
    // The command functions below share this one handler, and each holds a reference that keeps it
    // and its rules alive. It has no state of its own; what changes is in the player's item.
    auto handler = std::make_shared<const DuelsHandler>(std::move(rules), std::move(quickRace), std::move(storyline),
                                                        std::move(dailyTasks));
    dispatcher.Add(duelFeatureKey, "get", [handler](CommandContext& context) { return handler->Get(context); });
    dispatcher.Add(duelFeatureKey, "reroll", [handler](CommandContext& context) { return handler->Reroll(context); });
    dispatcher.Add(duelFeatureKey, "start", [handler](CommandContext& context) { return handler->Start(context); });
    // Both ways to end a race go through Finish, so scores, revenge and result are handled in one
    // place; the flag tells them apart.
    dispatcher.Add(duelFeatureKey, "complete",
                   [handler](CommandContext& context) { return handler->Finish(context, true); });
    dispatcher.Add(duelFeatureKey, "abandon",
                   [handler](CommandContext& context) { return handler->Finish(context, false); });
    dispatcher.Add(duelFeatureKey, "emoji", [handler](CommandContext& context) { return handler->Emoji(context); });
}

}  // namespace mv8k::localserver
