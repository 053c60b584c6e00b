/*
 * Draws crate rewards from weighted tables in crates.yaml, using a random sequence kept for each
 * player. Opening a crate takes up the stored generator state, makes the draws, stores the
 * advanced state, grants everything drawn in one go and then queues the action that shows it. The
 * drawing code divides by weight totals and amount spans without checking them; it relies on the
 * loader, which accepts only positive weights, valid ranges and tables with at least one line.
 */
#include "localserver/handlers/crates/crate_draw.h"

#include <stdexcept>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "localserver/bucket_writer.h"
#include "localserver/handlers/quick_race/quick_race_progress.h"
#include "localserver/handlers/quick_race/quick_race_rules.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {
namespace {

// splitmix64: the state moves on by a constant, the output mixes it.
uint64_t NextRandom(uint64_t& state) {
    // The caller's state moves on through the reference, so each call continues the sequence. The
    // unsigned arithmetic wraps at 64 bits, as the algorithm needs.
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// A whole number in [0, bound), bound above 0.
uint64_t Below(uint64_t& state, uint64_t bound) {
    // A bound of 1 gives 0 but still moves the state on.
    return NextRandom(state) % bound;
}

// Each line owns a stretch of [0, total) as long as its weight. With weights 70, 25 and 5, a roll
// of 80 passes the first line, becomes 10 and falls in the second. `total` must be the sum of this
// table's weights; then the loop always returns, and the last line is only a fallback.
const CrateLine& Pick(const Crate& crate, int64_t total, uint64_t& state) {
    int64_t roll = static_cast<int64_t>(Below(state, static_cast<uint64_t>(total)));
    for (const CrateLine& line : crate.table) {
        if (roll < line.weight) return line;
        roll -= line.weight;
    }
    return crate.table.back();
}

CrateLine ReadLine(const YAML::Node& node) {
    CrateLine line;
    line.weight = node["weight"].as<int64_t>();
    // A line of weight 0 could not be drawn, and a negative weight would upset the running
    // subtraction in Pick.
    if (line.weight <= 0) throw std::runtime_error("a line without weight");
    // A part makes this a part line: any currency keys beside it are not read.
    if (node["part"]) {
        line.part = nlohmann::json::object();
        for (const auto& field : node["part"]) {
            const std::string key = field.first.as<std::string>();
            // YAML scalars are converted by the type asked for: "level" becomes a number, while a
            // 3 under another key becomes the text "3".
            if (key == "level")
                line.part[key] = field.second.as<int32_t>();
            else
                line.part[key] = field.second.as<std::string>();
        }
        // Set after the loop, so the part starts with an empty list whatever the node held.
        line.part["stats"] = nlohmann::json::array();
        return line;
    }
    line.currency = node["currency"].as<std::string>();
    line.min = node["min"].as<int64_t>();
    // Without "max" the amount is fixed at "min".
    line.max = node["max"].as<int64_t>(line.min);
    // Keeps the span max - min + 1 at 1 or more, which Below needs as its bound.
    if (line.min <= 0 || line.max < line.min)
        throw std::runtime_error("a line of " + line.currency + " without amounts");
    return line;
}

}  // namespace

// The pointer leads into the map, so it is valid only while the rules live and keep that entry.
const Crate* CrateRules::Find(const std::string& crate) const {
    const auto found = crates.find(crate);
    return found != crates.end() ? &found->second : nullptr;
}

std::optional<CrateRules> CrateRules::Load(const std::filesystem::path& content, std::string& error) {
    try {
        const YAML::Node root = YAML::LoadFile((content / "crates.yaml").string());
        CrateRules rules;
        for (const auto& entry : root["crates"]) {
            Crate crate;
            crate.title = entry.second["title"].as<std::string>("");
            crate.draws = entry.second["draws"].as<int32_t>();
            for (const auto& line : entry.second["table"]) crate.table.push_back(ReadLine(line));
            // Leaves the loop by exception, so one bad crate rejects the whole file.
            if (crate.draws <= 0 || crate.table.empty()) throw std::runtime_error("a crate that holds nothing");
            rules.crates[entry.first.as<std::string>()] = std::move(crate);
        }
        return rules;
    } catch (const std::exception& fault) {
        error = fmt::format("crates.yaml: {}", fault.what());
        return std::nullopt;
    }
}

Refusal QueueCrate(CommandContext& context, const CrateRules& rules, const PartRules& parts, const std::string& crate,
                   const std::string& key, const std::string& group) {
    const Crate* found = rules.Find(crate);
    if (!found) return "This crate is not available.";
    Item state = context.transaction.Get(context.player, serverBucket, "crates")
                     .value_or(Item{serverBucket, "crates", "Crates"});
    // Seeded once for each player, then carried on from draw to draw.
    uint64_t random = state.fields.contains("random") ? state.fields["random"].get<uint64_t>()
                                                      : 0x5EED0000ull ^ static_cast<uint64_t>(context.player) << 20;
    int64_t total = 0;
    for (const CrateLine& line : found->table) total += line.weight;
    LevelReward reward;
    for (int32_t draw = 0; draw < found->draws; ++draw) {
        const CrateLine& line = Pick(*found, total, random);
        // Draws are independent and a line can come up again: parts are then listed twice,
        // currency amounts add up. For min 50 and max 100 the bound is 51, so 0 to 50 is added to
        // 50.
        if (line.part.is_object())
            reward.parts.push_back(line.part);
        else
            reward.currencies[line.currency] +=
                line.min + static_cast<int64_t>(Below(random, static_cast<uint64_t>(line.max - line.min + 1)));
    }
    state.fields["random"] = random;
    // Stored before the grant; if the grant is refused, the rollback of the transaction undoes
    // this step as well.
    context.transaction.Put(context.player, std::move(state));
    Refusal refusal;
    const nlohmann::json items = GrantReward(context, parts, reward, refusal);
    if (refusal) return refusal;
    context.transaction.Put(context.player, {actionsBucket,
                                             key,
                                             "CrateRewardAction",
                                             {{"group", group},
                                              {"nonConsumable", false},
                                              {"info", crate},
                                              {"title", found->title},
                                              {"consume", {{"items", items}}}}});
    return std::nullopt;
}

}  // namespace mv8k::localserver
