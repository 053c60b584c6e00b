#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "localserver/handlers/inventory_handler.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {

// The items of the buckets "meta" and "actions" that a YAML file lists, each with its "key" and "type"; none
// and a reason naming the file when it cannot be read.
std::optional<std::vector<Item>> LoadBucketItems(const std::filesystem::path& file, std::string& error);

// What a new player is given at the first login: items of the buckets, read from new_player.yaml. The file names
// the parts and rarities; what the rules decide of them (limits, stats, prices, rewards, fusion) comes from the
// part rules, so that a player is shown what the garage's commands charge.
struct NewPlayerKit {
    std::vector<Item> items;

    // None and a reason naming the file when it cannot be read.
    static std::optional<NewPlayerKit> Load(const std::filesystem::path& file, const PartRules& rules,
                                            std::string& error);
};

}  // namespace mv8k::localserver
