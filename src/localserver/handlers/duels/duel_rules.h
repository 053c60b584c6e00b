#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mv8k::localserver {

// content/server/duels.yaml: what a duel costs, pays and moves, and how many are offered.
struct DuelRules {
    std::string energy;  // the refilling currency that a start costs
    int64_t energyPrice = 0;
    std::string rerollCurrency;
    int64_t rerollPrice = 0;
    int32_t records = 3;    // duel records offered at once, 3 to 5
    int64_t winCoins = 0;   // a victory's
    int64_t winPoints = 0;  // score a victory adds to the winner and takes from the beaten
    int64_t losePoints = 0;
    int64_t startScore = 0;           // a side's score before its first duel
    std::vector<std::string> emotes;  // emote records a rival sends the player it beat

    static std::optional<DuelRules> Load(const std::filesystem::path& content, std::string& error);
};

}  // namespace mv8k::localserver
