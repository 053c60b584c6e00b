#include "localserver/handlers/quick_race/quick_race_handler.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "localserver/bucket_writer.h"
#include "localserver/handlers/ads/ads_handler.h"
#include "localserver/handlers/daily_tasks/daily_tasks_handler.h"
#include "localserver/handlers/inventory_handler.h"
#include "localserver/handlers/price_payment.h"
#include "localserver/handlers/quick_race/quick_race_progress.h"
#include "localserver/handlers/quick_race/quick_race_racer.h"
#include "localserver/handlers/quick_race/quick_race_record.h"
#include "localserver/handlers/quick_race/quick_race_rules.h"
#include "localserver/handlers/quick_race/refill_balance.h"
#include "localserver/handlers/race_meta.h"
#include "localserver/handlers/wallet.h"
#include "localserver/server_time.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {
namespace {

constexpr const char* quickRaceStateKey = "QuickRace";
constexpr const char* quickRaceCoins = "Coins";
constexpr int64_t quickRacePlayerRunsLooked = 50;  // other players' runs of a level that are weighed as opponents
constexpr std::size_t rivalsWeighed = 3;           // of the rides nearest the player's time, the ones drawn from
constexpr std::size_t rivalsRemembered = 4;        // recent rivals that are not drawn again while others are weighed

struct Opponent {
    nlohmann::json user, player;
    std::string record;
    double time = 0;
    bool stock = false;  // a recorded ride of a stock rider, who rides every level under one name
};

Item LoadQuickRaceState(CommandContext& context) {
    std::optional<Item> state = context.transaction.Get(context.player, serverBucket, quickRaceStateKey);
    if (state) return *state;
    return {serverBucket,
            quickRaceStateKey,
            "QuickRaceState",
            {{"races", 0}, {"starts", 0}, {"wins", 0}, {"divisionSince", FormatRoundTrip(context.transaction.now())}}};
}

// The stock rides of the level and the best runs of other players on it, slow to fast.
std::vector<Opponent> Candidates(CommandContext& context, const QuickRaceRules& rules, const std::string& level) {
    std::vector<Opponent> candidates;
    const auto rides = rules.rides.find(level);
    const QuickRaceLevel* info = rules.FindLevel(level);
    const std::size_t levelIndex = info ? static_cast<std::size_t>(info - rules.levels.data()) : 0;
    if (rides != rules.rides.end())
        for (std::size_t i = 0; i < rides->second.size(); ++i) {
            const int number = static_cast<int>(levelIndex * 100 + i + 1);
            const StockRider& rider = rules.riders[(levelIndex + i) % rules.riders.size()];
            candidates.push_back({StockRiderUser(rider, number), StockRiderPlayer(rider), rides->second[i].record,
                                  rides->second[i].time, true});
        }
    const RideBounds bounds{info ? info->finish : 0, rules.maxRideSpeed};
    for (const Item& run :
         context.transaction.ListOthers(context.player, serverBucket, "run-" + level, quickRacePlayerRunsLooked)) {
        Opponent opponent{run.fields.value("user", nlohmann::json::object()),
                          run.fields.value("player", nlohmann::json::object()), run.fields.value("record", ""),
                          run.fields.value("time", 0.0)};
        // A run kept before records were held against their level is never served.
        if (info && IsRideOfLevel(opponent.record, opponent.time, bounds)) candidates.push_back(std::move(opponent));
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Opponent& a, const Opponent& b) { return a.time > b.time; });
    return candidates;
}

std::string RivalId(const Opponent& opponent) {
    return opponent.user.value("id", "");
}

std::string RivalName(const Opponent& opponent) {
    return opponent.user.value("name", "");
}

// A level of the division by the hash, but not the last race's while the division has another.
std::string PickLevel(const QuickRaceDivision& division, uint32_t hash, const std::string& last) {
    const std::size_t count = division.levels.size();
    std::size_t index = hash % count;
    if (count > 1 && division.levels[index] == last) index = (index + 1 + (hash >> 4) % (count - 1)) % count;
    return division.levels[index];
}

// The rival: of the few rides nearest the player's own best on the level, those no faster than it first (or,
// before there is one, the ride at the division's place from slow to fast), one by the hash that the player met
// not lately; when the player met all of those lately, one of them not met in the last race. A rival met lately
// is passed over for another near one, never for a ride far off the player's pace. A stock rider rides many
// levels, each ride with an id of its own: one is known again by the name, too (players may share a name: a
// player's run only by its id).
const Opponent& PickRival(const std::vector<Opponent>& candidates, std::optional<double> best, double place,
                          uint32_t hash, const nlohmann::json& recent, const nlohmann::json& recentNames) {
    const double target =
        best ? *best
             : candidates[static_cast<std::size_t>(
                              std::lround(std::clamp(place, 0.0, 1.0) * static_cast<double>(candidates.size() - 1)))]
                   .time;
    // Once the player has a best, the rides no faster than it come first: a rival that riding one's best beats.
    std::vector<const Opponent*> nearest;
    for (const Opponent& candidate : candidates) nearest.push_back(&candidate);
    std::stable_sort(nearest.begin(), nearest.end(), [target, &best](const Opponent* a, const Opponent* b) {
        const bool aFaster = best && a->time < target, bFaster = best && b->time < target;
        if (aFaster != bFaster) return bFaster;
        return std::abs(a->time - target) < std::abs(b->time - target);
    });
    nearest.resize(std::min(nearest.size(), rivalsWeighed));
    const auto metIn = [](const nlohmann::json& list, const std::string& value, bool lastOnly) {
        if (list.empty() || value.empty()) return false;
        return lastOnly ? list.back() == value : std::find(list.begin(), list.end(), value) != list.end();
    };
    const auto met = [&](const Opponent* opponent, bool lastOnly) {
        return metIn(recent, RivalId(*opponent), lastOnly) ||
               (opponent->stock && metIn(recentNames, RivalName(*opponent), lastOnly));
    };
    for (const bool lastOnly : {false, true}) {
        std::vector<const Opponent*> fresh;
        for (const Opponent* opponent : nearest)
            if (!met(opponent, lastOnly)) fresh.push_back(opponent);
        if (!fresh.empty()) return *fresh[(hash >> 8) % fresh.size()];
    }
    return *nearest[(hash >> 8) % nearest.size()];
}

// Picks the level and the opponent of the next race: the first race of all is the easiest level with its
// tutorial; later ones a level of the division, against a rival near the player's own best there.
nlohmann::json PickRace(CommandContext& context, const QuickRaceRules& rules, const nlohmann::json& state) {
    const LadderPlace place = FindLadderPlace(context);
    const QuickRaceDivision& division = rules.Division(place.index);
    const int64_t races = state.value("races", int64_t{0});
    const uint32_t hash = MixDraw(MixDraw(drawSeed, context.player), state.value("starts", int64_t{0}));
    const bool first = races == 0;
    const std::string level =
        first ? rules.levels.front().level : PickLevel(division, hash, state.value("lastLevel", ""));
    const std::vector<Opponent> candidates = Candidates(context, rules, level);
    nlohmann::json race = {{"level", level}, {"tutorial", first}, {"started", false}};
    if (!candidates.empty()) {
        std::optional<double> best;
        if (std::optional<Item> run = context.transaction.Get(context.player, serverBucket, "run-" + level))
            best = run->fields.value("time", maxRaceSeconds);
        const Opponent& opponent =
            PickRival(candidates, best, division.opponents, hash, state.value("rivals", nlohmann::json::array()),
                      state.value("rivalNames", nlohmann::json::array()));
        race["opponent"] = {{"user", opponent.user},
                            {"player", opponent.player},
                            {"record", opponent.record},
                            {"time", opponent.time},
                            {"stock", opponent.stock}};
    }
    const QuickRaceLevel* info = rules.FindLevel(level);
    race["point"] = info && info->points > 0 ? static_cast<int32_t>((hash >> 16) % info->points) : -1;
    return race;
}

// The next race, remembered with its level and rival so that the race after it differs.
void SetRace(CommandContext& context, const QuickRaceRules& rules, nlohmann::json& state) {
    state["race"] = PickRace(context, rules, state);
    const nlohmann::json& race = state["race"];
    state["lastLevel"] = race["level"];
    if (!race.contains("opponent")) return;
    const auto remember = [&state](const char* list, const std::string& value) {
        nlohmann::json rivals = state.value(list, nlohmann::json::array());
        rivals.push_back(value);
        while (rivals.size() > rivalsRemembered) rivals.erase(rivals.begin());
        state[list] = std::move(rivals);
    };
    const nlohmann::json& opponent = race["opponent"];
    remember("rivals", opponent["user"].value("id", ""));
    if (opponent.value("stock", false)) remember("rivalNames", opponent["user"].value("name", ""));
}

nlohmann::json OpponentsOf(const nlohmann::json& race, bool withRecord) {
    nlohmann::json opponents = nlohmann::json::array();
    const auto opponent = race.find("opponent");
    if (opponent == race.end()) return opponents;
    nlohmann::json entry = {{"user", opponent->value("user", nlohmann::json::object())},
                            {"player", opponent->value("player", nlohmann::json::object())}};
    if (withRecord) entry["record"] = opponent->value("record", "");
    opponents.push_back(std::move(entry));
    return opponents;
}

// The feature's item tells the client the price of "start".
void PutFeature(CommandContext& context, const QuickRaceRules& rules) {
    const nlohmann::json price = {
        {"type", "growingCurrencyValuePrice"}, {"target", rules.energy}, {"value", rules.energyPrice}};
    const nlohmann::json fields = {{"start", {{"items", {price}}}}};
    const std::optional<Item> item = context.transaction.Get(context.player, metaBucket, quickRaceFeatureKey);
    if (item && item->type == quickRaceFeatureKey && item->fields == fields) return;
    context.transaction.Put(context.player, {metaBucket, quickRaceFeatureKey, quickRaceFeatureKey, fields});
}

// Keeps the player's best run of each level, for others to race against.
void KeepRun(CommandContext& context, const std::string& level, const RaceInputs& inputs) {
    const std::string key = "run-" + level;
    const std::optional<Item> best = context.transaction.Get(context.player, serverBucket, key);
    if (best && best->fields.value("time", maxRaceSeconds) <= inputs.time) return;
    context.transaction.Put(context.player, {serverBucket,
                                             key,
                                             "QuickRaceRun",
                                             {{"level", level},
                                              {"time", inputs.time},
                                              {"record", inputs.record},
                                              {"user", RacerUser(context)},
                                              {"player", RacerPlayer(context)}}});
}

nlohmann::json OpponentTimes(const nlohmann::json& race) {
    nlohmann::json opponents = nlohmann::json::array();
    if (const auto opponent = race.find("opponent"); opponent != race.end())
        opponents.push_back(
            {{"user", opponent->value("user", nlohmann::json::object())}, {"time", opponent->value("time", 0.0)}});
    return opponents;
}

}  // namespace

QuickRaceHandler::QuickRaceHandler(std::shared_ptr<const QuickRaceRules> rules, std::shared_ptr<const PartRules> parts,
                                   std::shared_ptr<const AdRules> ads, std::shared_ptr<const MailRules> mail,
                                   std::shared_ptr<const DailyTaskRules> dailyTasks)
    : _rules(std::move(rules)),
      _parts(std::move(parts)),
      _ads(std::move(ads)),
      _mail(std::move(mail)),
      _dailyTasks(std::move(dailyTasks)) {}

Refusal QuickRaceHandler::Join(CommandContext& context) const {
    Item state = LoadQuickRaceState(context);
    // A race started and never finished is given up.
    SetRace(context, *_rules, state.fields);
    const nlohmann::json& race = state.fields["race"];
    const QuickRaceLevel* level = _rules->FindLevel(race["level"]);
    nlohmann::json rewards = nlohmann::json::array();
    if (level) {
        rewards.push_back(CurrencyRewardItem(context, quickRaceCoins, level->coins));
        rewards.push_back({{"type", "expCurrencyValueReward"}, {"value", level->exp}});
    }
    context.result = {{"level", race["level"]},
                      {"tutorial", race["tutorial"]},
                      {"opponents", OpponentsOf(race, false)},
                      {"rewards", {{"items", rewards}}}};
    PutFeature(context, *_rules);
    context.transaction.Put(context.player, std::move(state));
    return std::nullopt;
}

Refusal QuickRaceHandler::Start(CommandContext& context) const {
    Item state = LoadQuickRaceState(context);
    if (!state.fields.contains("race") || !state.fields["race"].is_object()) SetRace(context, *_rules, state.fields);
    nlohmann::json& race = state.fields["race"];
    // Starting the race under way again is a restart: it costs nothing.
    if (!race.value("started", false)) {
        if (Refusal refused = ChangeBalance(context, _rules->energy, -_rules->energyPrice)) return refused;
        const int64_t number = state.fields.value("starts", int64_t{0}) + 1;
        state.fields["starts"] = number;
        race["id"] = number;
        race["started"] = true;
    }
    context.result = {{"level", race["level"]},
                      {"tutorial", race.value("tutorial", false)},
                      {"canRestart", true},
                      {"canUseCheckpoint", true},
                      {"user", RacerUser(context)},
                      {"player", RacerPlayer(context)},
                      {"opponents", OpponentsOf(race, true)},
                      {"bonusPosition", race.value("point", -1)}};
    PutFeature(context, *_rules);
    context.transaction.Put(context.player, std::move(state));
    return std::nullopt;
}

Refusal QuickRaceHandler::Finish(CommandContext& context, bool finished) const {
    const std::optional<RaceInputs> inputs = ReadRaceInputs(context.input);
    if (!inputs) return "This race result cannot be read.";
    Item state = LoadQuickRaceState(context);
    const auto raceField = state.fields.find("race");
    if (raceField == state.fields.end() || !raceField->is_object() || !raceField->value("started", false)) {
        const nlohmann::json last = state.fields.value("last", nlohmann::json::object());
        if (ResendRaceResult(context, last, finished, *inputs)) return std::nullopt;
        return "This race is over.";
    }
    const nlohmann::json race = *raceField;
    const QuickRaceLevel none;
    const QuickRaceLevel* found = _rules->FindLevel(race.value("level", ""));
    const QuickRaceLevel& level = found ? *found : none;
    // A finished ride pays and is kept only when its record is a ride of the level that a bike can ride.
    if (finished && (!found || !IsRideOfLevel(inputs->record, inputs->time, {level.finish, _rules->maxRideSpeed})))
        return "This race could not be checked.";
    RaceInputs counted = *inputs;
    counted.bonuses = std::min<int64_t>(counted.bonuses, level.points);  // the level holds no more
    const double opponentTime = race.contains("opponent") ? race["opponent"].value("time", 0.0) : 0;
    const bool victory = finished && (!race.contains("opponent") || inputs->time <= opponentTime);
    const std::string prefix = "race" + std::to_string(race.value("id", int64_t{0}));
    RaceProgress progress{prefix, prefix, finished ? _rules->defeatExp : 0, 0, victory};
    const LadderPlace place = FindLadderPlace(context);
    const QuickRaceDivision& division = _rules->Division(place.index);
    if (victory) {
        const int64_t lit = race.value("point", -1) >= 0 ? 1 : 0;
        const int64_t pointCoins = std::min(counted.bonuses, lit) * _rules->pointCoins;
        const int64_t victoryCoins = level.coins + pointCoins;
        const int64_t divisionCoins =
            division.coinsMultiplier > 0 ? std::llround(victoryCoins * (division.coinsMultiplier - 1)) : 0;
        if (Refusal refused = Grant(context, {{quickRaceCoins, victoryCoins + divisionCoins}})) return refused;
        progress.raceExp = level.exp;
        progress.divisionExp = division.exp;
        context.transaction.Put(
            context.player,
            {actionsBucket,
             prefix + "-reward",
             "QuickRace$Reward",
             {{"group", prefix},
              {"nonConsumable", false},
              {"level", race.value("level", "")},
              {"time", inputs->time},
              {"opponents", OpponentTimes(race)},
              {"victoryCoins", victoryCoins},
              {"pointCoins", pointCoins},  // of the victory's quickRaceCoins, those of the lit reward point
              {"consume", {{"items", {CurrencyRewardItem(context, quickRaceCoins, victoryCoins + divisionCoins)}}}},
              {"applyBonus", {{"items", {_rules->bonusPrice}}}},
              {"bonusMultiplier", _rules->bonusMultiplier},
              {"bonusApplied", 0},
              {"divisionMultiplier", division.coinsMultiplier},
              {"divisionCoins", divisionCoins},
              {"division", place.division}}});
    } else {
        nlohmann::json rewards = nlohmann::json::array();
        if (finished && _rules->defeatCoins > 0) {
            if (Refusal refused = Grant(context, {{quickRaceCoins, _rules->defeatCoins}})) return refused;
            rewards.push_back(CurrencyRewardItem(context, quickRaceCoins, _rules->defeatCoins));
        }
        context.transaction.Put(context.player, {actionsBucket,
                                                 prefix + "-fail",
                                                 "QuickRace$Fail",
                                                 {{"group", prefix},
                                                  {"nonConsumable", false},
                                                  {"level", race.value("level", "")},
                                                  {"time", finished ? inputs->time : 0.0},  // none for a race left
                                                  {"opponents", OpponentTimes(race)},
                                                  {"rewards", {{"items", rewards}}}}});
    }
    if (Refusal refused = AddRaceProgress(context, *_rules, *_parts, _mail.get(), progress, state.fields))
        return refused;
    if (finished) {
        KeepRun(context, race.value("level", ""), *inputs);
        CountDailyTaskRace(context, _dailyTasks.get(), victory);
    }
    const int64_t races = state.fields.value("races", int64_t{0}) + 1;
    if (_ads) QueueInterstitial(context, *_ads, races, prefix);
    RecordRaceAnalytics(context, "quickRace", race.value("level", ""), finished, victory, *inputs, place.index);

    state.fields.erase("race");
    state.fields["races"] = races;
    state.fields["last"] = RememberRaceResult(context, finished, *inputs);
    context.transaction.Put(context.player, std::move(state));
    return std::nullopt;
}

Refusal QuickRaceHandler::ApplyBonus(CommandContext& context) const {
    std::optional<Item> action = context.transaction.Get(context.player, actionsBucket, context.item);
    if (!action || action->type != "QuickRace$Reward") return "This bonus is not available.";
    // Sent again after its reply was lost: already paid, so it is only answered.
    if (action->fields.value("bonusApplied", 0) > 0) {
        context.transaction.Put(context.player, std::move(*action));
        return std::nullopt;
    }
    // The price written on the action when the race was judged.
    if (Refusal refused = PayPrice(context, action->fields.value("applyBonus", nlohmann::json::object())))
        return refused;
    const int64_t victoryCoins = action->fields.value("victoryCoins", int64_t{0});
    const int64_t extra = std::llround(static_cast<double>(victoryCoins) * std::max(_rules->bonusMultiplier - 1, 0.0));
    if (Refusal refused = Grant(context, {{quickRaceCoins, extra}})) return refused;
    action->fields["bonusApplied"] = 1;
    context.transaction.Put(context.player, std::move(*action));
    return std::nullopt;
}

void QuickRaceHandler::AddHandlers(Dispatcher& dispatcher, std::shared_ptr<const QuickRaceRules> rules,
                                   std::shared_ptr<const PartRules> parts, std::shared_ptr<const AdRules> ads,
                                   std::shared_ptr<const MailRules> mail,
                                   std::shared_ptr<const DailyTaskRules> dailyTasks) {
    if (!rules) {
        const Handler refuse = [](CommandContext&) -> Refusal { return "Quick races are not available."; };
        for (const char* command : {"join", "start", "complete", "abandon"})
            dispatcher.Add(quickRaceFeatureKey, command, refuse);
        dispatcher.AddForItems("applyBonus", refuse);
        return;
    }
    auto handler = std::make_shared<const QuickRaceHandler>(std::move(rules), std::move(parts), std::move(ads),
                                                            std::move(mail), std::move(dailyTasks));
    dispatcher.Add(quickRaceFeatureKey, "join", [handler](CommandContext& context) { return handler->Join(context); });
    dispatcher.Add(quickRaceFeatureKey, "start",
                   [handler](CommandContext& context) { return handler->Start(context); });
    dispatcher.Add(quickRaceFeatureKey, "complete",
                   [handler](CommandContext& context) { return handler->Complete(context); });
    dispatcher.Add(quickRaceFeatureKey, "abandon",
                   [handler](CommandContext& context) { return handler->Abandon(context); });
    dispatcher.AddForItems("applyBonus", [handler](CommandContext& context) { return handler->ApplyBonus(context); });
}

}  // namespace mv8k::localserver
