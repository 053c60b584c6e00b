/*
 * Reads the quick race's YAML files into one QuickRaceRules and answers lookups on it. Load calls
 * the readers in a fixed order: levels come before the divisions that name them, and rides come
 * last because they remove levels from divisions. Faults are thrown from any depth and caught in
 * Load alone. Loaded rules therefore have at least one level, one rider and one division, and each
 * division has a level with recorded rides.
 */
#include "localserver/handlers/quick_race/quick_race_rules.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace mv8k::localserver {
namespace {

std::map<std::string, int64_t> ReadAmounts(const YAML::Node& node) {
    std::map<std::string, int64_t> amounts;
    for (const auto& entry : node) amounts[entry.first.as<std::string>()] = entry.second.as<int64_t>();
    return amounts;
}

// "level" becomes a number and every other field text, even when it looks like a number in the
// YAML. "stats" is always an empty array at this stage.
nlohmann::json PartFields(const YAML::Node& node) {
    nlohmann::json part = nlohmann::json::object();
    for (const auto& entry : node) {
        const std::string key = entry.first.as<std::string>();
        if (key == "level")
            part[key] = entry.second.as<int32_t>();
        else
            part[key] = entry.second.as<std::string>();
    }
    part["stats"] = nlohmann::json::array();
    return part;
}

// {type: adCreditPrice, target: PLACEMENT} or {type: currencyValuePrice, target: CURRENCY, value: AMOUNT}.
nlohmann::json BonusPrice(const YAML::Node& node) {
    const std::string type = node["type"].as<std::string>();
    nlohmann::json price = {{"type", type}, {"target", node["target"].as<std::string>()}};
    // Only a currency price carries an amount. An unknown kind fails the load, so it cannot
    // surface later when a player pays.
    if (type == "currencyValuePrice")
        price["value"] = node["value"].as<int64_t>();
    else if (type != "adCreditPrice")
        throw std::runtime_error("the bonus price is of the unknown kind " + type);
    return price;
}

void ReadLevels(const YAML::Node& root, QuickRaceRules& rules) {
    // The rewards fall back to 0, but "finish" has no default and throws when absent, since a
    // ride's end is judged against it.
    for (const auto& node : root["levels"])
        rules.levels.push_back({node["level"].as<std::string>(), node["coins"].as<int64_t>(0),
                                node["exp"].as<int64_t>(0), node["points"].as<int32_t>(0),
                                node["finish"].as<double>()});
    for (const auto& node : root["divisions"]) {
        QuickRaceDivision division{node["levels"].as<std::vector<std::string>>(), node["opponents"].as<double>(0),
                                   node["winsToRise"].as<int32_t>(0), node["coinsMultiplier"].as<double>(0),
                                   node["exp"].as<int64_t>(0)};
        // FindLevel searches the levels read just above, so a mistyped name stops the load.
        for (const std::string& level : division.levels)
            if (!rules.FindLevel(level)) throw std::runtime_error("a division races the unknown level " + level);
        rules.divisions.push_back(std::move(division));
    }
    // Division() needs at least one entry: on an empty list its clamp would have an upper bound of
    // -1.
    if (rules.levels.empty() || rules.divisions.empty()) throw std::runtime_error("no levels or no divisions");
}

void ReadRiders(const YAML::Node& root, QuickRaceRules& rules) {
    for (const auto& node : root["riders"]) {
        StockRider rider{
            node["name"].as<std::string>(), node["icon"].as<std::string>(""), node["suit"].as<std::string>(""), {}};
        for (const auto& part : node["parts"])
            rider.parts[part.first.as<std::string>()] = part.second.as<std::string>();
        rules.riders.push_back(std::move(rider));
    }
    if (rules.riders.empty()) throw std::runtime_error("no riders");
}

// A level without recorded rides is raced by nobody: it is dropped from the divisions.
void ReadRides(const std::filesystem::path& folder, QuickRaceRules& rules) {
    for (const QuickRaceLevel& level : rules.levels) {
        const std::filesystem::path file = folder / (level.level + ".yaml");
        // The index operator creates an entry for each level, so one without a file has an empty
        // list rather than none.
        std::vector<StockRide>& rides = rules.rides[level.level];
        if (std::filesystem::exists(file))
            for (const auto& node : YAML::LoadFile(file.string())["rides"])
                rides.push_back({node["time"].as<double>(), node["record"].as<std::string>()});
        // Descending times put the slowest ride first: 62, 58 and 70 s become 70, 62, 58. Rides of
        // equal time keep their order in the file.
        std::stable_sort(rides.begin(), rides.end(), [](const auto& a, const auto& b) { return a.time > b.time; });
    }
    for (QuickRaceDivision& division : rules.divisions) {
        // The level is dropped from the division only; it stays in `rules.levels` and FindLevel
        // still finds it.
        std::erase_if(division.levels, [&](const std::string& level) { return rules.rides[level].empty(); });
        if (division.levels.empty()) throw std::runtime_error("a division has no level with recorded rides");
    }
}

}  // namespace

LevelReward ReadReward(const YAML::Node& node) {
    LevelReward reward;
    if (node["currencies"]) reward.currencies = ReadAmounts(node["currencies"]);
    for (const auto& part : node["parts"]) reward.parts.push_back(PartFields(part));
    return reward;
}

// The pointer leads into `levels` and holds only while that vector is unchanged. Null when no
// level has this name.
const QuickRaceLevel* QuickRaceRules::FindLevel(const std::string& level) const {
    for (const QuickRaceLevel& entry : levels)
        if (entry.level == level) return &entry;
    return nullptr;
}

const QuickRaceDivision& QuickRaceRules::Division(int64_t index) const {
    // With three divisions, index -1 gives the first and 7 the last, so a stored index beyond a
    // shortened ladder still finds a division.
    return divisions[static_cast<std::size_t>(std::clamp<int64_t>(index, 0, std::ssize(divisions) - 1))];
}

int64_t QuickRaceRules::ExpToRise(int64_t level) const {
    // With a first amount of 100 and a step of 50, level 1 needs 100 and level 3 needs 200. Levels
    // below 1 count as level 1.
    return firstLevelExp + levelExpStep * std::max<int64_t>(level - 1, 0);
}

// Levels without an entry of their own share `otherLevels`. The reference lives as long as the
// rules do.
const LevelReward& QuickRaceRules::RewardOfLevel(int32_t level) const {
    const auto found = levelRewards.find(level);
    return found != levelRewards.end() ? found->second : otherLevels;
}

std::optional<QuickRaceRules> QuickRaceRules::Load(const std::filesystem::path& content, std::string& error) {
    try {
        const YAML::Node root = YAML::LoadFile((content / "quick_race.yaml").string());
        // Filled as a local, so a fault halfway through leaves the caller with no rules instead of
        // half of them.
        QuickRaceRules rules;
        rules.energy = root["price"]["target"].as<std::string>();
        rules.energyPrice = root["price"]["value"].as<int64_t>();
        rules.bonusMultiplier = root["bonus"]["multiplier"].as<double>();
        rules.bonusPrice = BonusPrice(root["bonus"]["price"]);
        rules.maxRideSpeed = root["maxRideSpeed"].as<double>();
        // The 0 stands in for an absent key and also for a value that does not convert. It does
        // not cover an absent section: indexing into a missing "defeat", for example, throws.
        rules.pointCoins = root["pointCoins"].as<int64_t>(0);
        rules.defeatCoins = root["defeat"]["coins"].as<int64_t>(0);
        rules.defeatExp = root["defeat"]["exp"].as<int64_t>(0);
        rules.divisionBonuses = root["divisionBonus"]["count"].as<int64_t>(0);
        rules.divisionBonusCooldown = root["divisionBonus"]["cooldown"].as<int64_t>(0);
        rules.firstLevelExp = root["experience"]["first"].as<int64_t>();
        rules.levelExpStep = root["experience"]["step"].as<int64_t>(0);
        for (const auto& node : root["levelRewards"])
            rules.levelRewards[node["level"].as<int32_t>()] = ReadReward(node);
        rules.otherLevels = ReadReward(root["otherLevels"]);
        ReadLevels(root, rules);
        ReadRiders(root, rules);
        ReadRides(content / "opponents", rules);
        return rules;
    } catch (const std::exception& fault) {
        error = fmt::format("quick_race.yaml: {}", fault.what());
        return std::nullopt;
    }
}

}  // namespace mv8k::localserver
