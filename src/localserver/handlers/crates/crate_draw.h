#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "localserver/dispatcher.h"

namespace mv8k::localserver {

struct PartRules;

// One line of a crate's table: an amount of a currency between `min` and `max`, or one part.
struct CrateLine {
    int64_t weight = 0;
    std::string currency;
    int64_t min = 0, max = 0;
    nlohmann::json part;  // the part's main fields; null for a currency line
};

struct Crate {
    std::string title;
    int32_t draws = 0;  // lines drawn, each by weight
    std::vector<CrateLine> table;
};

// content/server/crates.yaml, by crate record name.
struct CrateRules {
    std::map<std::string, Crate> crates;

    const Crate* Find(const std::string& crate) const;
    // None, and the reason, when the file is missing or does not read as expected.
    static std::optional<CrateRules> Load(const std::filesystem::path& content, std::string& error);
};

// Opens a crate for the player: draws its rewards with the player's own random, which the server keeps and
// nobody else sees, grants them, and queues "CrateRewardAction" `key` of `group` with the crate's record,
// title and rewards. Refused for a crate that the rules do not know.
Refusal QueueCrate(CommandContext& context, const CrateRules& rules, const PartRules& parts, const std::string& crate,
                   const std::string& key, const std::string& group);

}  // namespace mv8k::localserver
