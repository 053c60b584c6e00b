#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace mv8k::localserver {

struct QuickRaceLevel {
    std::string level;  // the level's scene record
    int64_t coins = 0;  // a victory's
    int64_t exp = 0;
    int32_t points = 0;  // reward points on the track
    double finish = 0;   // m along the track from the start gate to the finish gate
};

struct QuickRaceDivision {
    std::vector<std::string> levels;
    double opponents = 0;  // 0 the slowest ride of a level, 1 the fastest
    int32_t winsToRise = 0;
    double coinsMultiplier = 0;  // 0: no division bonus
    int64_t exp = 0;
};

// What reaching a player level gives.
struct LevelReward {
    std::map<std::string, int64_t> currencies;
    std::vector<nlohmann::json> parts;  // main fields of a part; the garage rules render the rest
};

// A recorded ride of a level.
struct StockRide {
    double time = 0;  // s to the finish
    std::string record;
};

struct StockRider {
    std::string name, icon, suit;
    std::map<std::string, std::string> parts;  // slot to part record
};

// content/server/quick_race.yaml and the stock opponents of content/server/opponents/.
struct QuickRaceRules {
    std::string energy;  // the refilling currency that a start costs
    int64_t energyPrice = 0;
    double bonusMultiplier = 0;
    nlohmann::json bonusPrice;           // the price item of the victory bonus, such as one rewarded ad
    double maxRideSpeed = 0;             // m/s that no ride's record goes beyond
    std::vector<QuickRaceLevel> levels;  // easiest first
    int64_t pointCoins = 0;
    int64_t defeatCoins = 0;
    int64_t defeatExp = 0;
    std::vector<QuickRaceDivision> divisions;  // by ladder index
    int64_t divisionBonuses = 0;               // division bonuses in each period
    int64_t divisionBonusCooldown = 0;         // s: the period
    int64_t firstLevelExp = 0;
    int64_t levelExpStep = 0;
    std::map<int32_t, LevelReward> levelRewards;
    LevelReward otherLevels;
    std::vector<StockRider> riders;
    std::map<std::string, std::vector<StockRide>> rides;  // by level, slow to fast

    const QuickRaceLevel* FindLevel(const std::string& level) const;
    // The division of this ladder index, or the nearest one.
    const QuickRaceDivision& Division(int64_t index) const;
    // Experience that player level `level` (from 1) needs to rise.
    int64_t ExpToRise(int64_t level) const;
    const LevelReward& RewardOfLevel(int32_t level) const;

    // None, and the reason, when a file is missing or does not read as expected.
    static std::optional<QuickRaceRules> Load(const std::filesystem::path& content, std::string& error);
};

}  // namespace mv8k::localserver
