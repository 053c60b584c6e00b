/*
 * Reads duels.yaml into one set of rules. A required value that is missing or does not convert
 * throws, and the catch turns that into a reason naming the file, so a caller gets complete rules
 * or none.
 */
#include "localserver/handlers/duels/duel_rules.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace mv8k::localserver {

std::optional<DuelRules> DuelRules::Load(const std::filesystem::path& content, std::string& error) {
    try {
        const YAML::Node root = YAML::LoadFile((content / "duels.yaml").string());
        DuelRules rules;
        rules.energy = root["price"]["target"].as<std::string>();
        rules.energyPrice = root["price"]["value"].as<int64_t>();
        rules.rerollCurrency = root["reroll"]["target"].as<std::string>();
        rules.rerollPrice = root["reroll"]["value"].as<int64_t>();
        // Missing gives 3, and other values are forced into 3 to 5: 1 becomes 3, 9 becomes 5.
        rules.records = std::clamp(root["records"].as<int32_t>(3), 3, 5);
        rules.winCoins = root["win"]["coins"].as<int64_t>();
        rules.winPoints = root["win"]["points"].as<int64_t>();
        rules.losePoints = root["lose"]["points"].as<int64_t>();
        // This and the emotes are optional: without them the score starts at 0 and the list is
        // empty.
        rules.startScore = root["startScore"].as<int64_t>(0);
        rules.emotes = root["emotes"].as<std::vector<std::string>>(std::vector<std::string>{});
        return rules;
    } catch (const std::exception& fault) {
        error = fmt::format("duels.yaml: {}", fault.what());
        return std::nullopt;
    }
}

}  // namespace mv8k::localserver
