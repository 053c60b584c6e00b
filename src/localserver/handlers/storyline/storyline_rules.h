#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace mv8k::localserver {

struct QuickRaceRules;

struct QuickRaceRules;

// A level of the map: a main level (its id is its scene) or a side level.
struct StorylineLevel {
    std::string id;
    std::string scene;
    int32_t point = 0;  // from 0
    bool side = false;
    int32_t stars = 0;           // on the whole map, to unlock; never below 0
    int32_t division = 0;        // the ladder index it needs
    nlohmann::json unlockPrice;  // a price item that buys it open; null: none
    std::vector<double> tasks;   // "AchieveTime" times in s, the easiest first
};

struct StorylineMilestone {
    int32_t stars = 0;
    std::map<std::string, int64_t> rewards;  // by currency
};

// content/server/storyline.yaml, with the tasks derived from the stock rides that the quick race's rules read.
struct StorylineRules {
    std::string energy;
    int64_t energyPrice = 0;
    int64_t firstCoins = 0, againCoins = 0, coinsStep = 0;
    double bonusMultiplier = 0;
    nlohmann::json bonusPrice;
    std::vector<StorylineLevel> levels;  // by point: its main level, then its side level
    std::vector<StorylineMilestone> milestones;

    const StorylineLevel* FindLevel(const std::string& id) const;
    // The main level of the point before a main level, or a side level's own point's main level.
    const StorylineLevel* PreviousLevel(const StorylineLevel& level) const;
    int64_t VictoryCoins(const StorylineLevel& level, bool first) const;

    static std::optional<StorylineRules> Load(const std::filesystem::path& content, const QuickRaceRules& quickRace,
                                              std::string& error);
};

// The three task times of a level's rides (times in s, any order): the slowest, the middle and the fastest
// ride's, each rounded up to a tenth of a second; none without rides.
std::vector<double> TaskTimesOfRides(std::vector<double> times);

}  // namespace mv8k::localserver
