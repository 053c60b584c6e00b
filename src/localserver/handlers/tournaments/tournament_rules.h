#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mv8k::localserver {

struct TournamentRewardGroup {
    int32_t count = 0;                       // places; never below 0
    std::map<std::string, int64_t> rewards;  // by currency
    int32_t divisionInc = 0;
};

// content/server/tournaments.yaml.
struct TournamentRules {
    std::string joinLevel;  // the storyline level that "join" needs finished
    int64_t duration = 0;   // s of server time
    int32_t minMembers = 0, maxMembers = 0;
    int64_t startTrophies = 0, trophiesSpread = 0;
    std::string qualificationLevel;
    int64_t qualificationBase = 0, qualificationPerRide = 0;
    std::string energy;
    int64_t energyPrice = 0;
    int64_t winTrophies = 0, defeatTrophies = 0;
    int64_t simulationPeriod = 0, simulationTrophies = 0;
    std::vector<TournamentRewardGroup> rewardGroups;

    // The group of a place (from 1), or none past the last.
    const TournamentRewardGroup* GroupOfPlace(int64_t place) const;

    static std::optional<TournamentRules> Load(const std::filesystem::path& content, std::string& error);
};

}  // namespace mv8k::localserver
