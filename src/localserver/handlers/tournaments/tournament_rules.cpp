/*
 * Reads the tournament's rules from tournaments.yaml into one TournamentRules and finds the reward
 * group of a finishing place. Load fills the fields, then checks the periods and the member
 * counts, so a caller gets either a whole set of rules or none and a reason. The groups keep their
 * order from the file, which GroupOfPlace depends on: a group holds only a count, and its places
 * follow from the groups before it.
 */
#include "localserver/handlers/tournaments/tournament_rules.h"

#include <algorithm>
#include <stdexcept>

#include <yaml-cpp/yaml.h>

namespace mv8k::localserver {

const TournamentRewardGroup* TournamentRules::GroupOfPlace(int64_t place) const {
    int64_t first = 1;
    // With counts 1, 2 and 3 the groups cover place 1, places 2 to 3 and places 4 to 6. Place 3
    // misses the first group, which moves first to 2, and matches the second, as 3 < 2 + 2. A
    // group of count 0 matches no place.
    for (const TournamentRewardGroup& group : rewardGroups) {
        if (place >= first && place < first + group.count) return &group;
        first += group.count;
    }
    return nullptr;
}

std::optional<TournamentRules> TournamentRules::Load(const std::filesystem::path& content, std::string& error) {
    try {
        const YAML::Node root = YAML::LoadFile((content / "tournaments.yaml").string());
        TournamentRules rules;
        rules.joinLevel = root["joinLevel"].as<std::string>();
        rules.duration = root["duration"].as<int64_t>();
        rules.minMembers = root["members"]["min"].as<int32_t>();
        rules.maxMembers = root["members"]["max"].as<int32_t>();
        rules.startTrophies = root["trophies"]["start"].as<int64_t>();
        rules.trophiesSpread = std::max<int64_t>(root["trophies"]["spread"].as<int64_t>(0), 0);
        rules.qualificationLevel = root["qualification"]["level"].as<std::string>();
        rules.qualificationBase = root["qualification"]["base"].as<int64_t>();
        rules.qualificationPerRide = root["qualification"]["perRide"].as<int64_t>(0);
        rules.energy = root["price"]["target"].as<std::string>();
        rules.energyPrice = root["price"]["value"].as<int64_t>();
        rules.winTrophies = root["win"].as<int64_t>();
        rules.defeatTrophies = root["defeat"].as<int64_t>();
        rules.simulationPeriod = root["simulation"]["period"].as<int64_t>();
        rules.simulationTrophies = root["simulation"]["trophies"].as<int64_t>();
        for (const YAML::Node& node : root["rewardGroups"]) {
            // A negative count becomes 0, as it would move first backwards in GroupOfPlace and
            // make the later groups overlap earlier places.
            TournamentRewardGroup group{
                std::max(node["count"].as<int32_t>(), 0), {}, node["divisionInc"].as<int32_t>(0)};
            for (const auto& reward : node["rewards"])
                group.rewards[reward.first.as<std::string>()] = reward.second.as<int64_t>();
            rules.rewardGroups.push_back(std::move(group));
        }
        if (rules.duration <= 0 || rules.simulationPeriod <= 0) throw std::runtime_error("a period is not positive");
        if (rules.minMembers < 2 || rules.maxMembers < rules.minMembers)
            throw std::runtime_error("the member counts do not make a table");
        return rules;
    } catch (const std::exception& problem) {
        // A missing or mistyped required field throws from as() and ends here too, like the two
        // checks above.
        error = std::string("tournaments.yaml: ") + problem.what();
        return std::nullopt;
    }
}

}  // namespace mv8k::localserver
