/*
 * Turns storyline.yaml into an ordered map of levels and milestones and answers lookups on it.
 * Load walks the points in file order, gives a main level and its side level the same point
 * number, and derives the task times from the stock rides in the quick race's rules, which must
 * therefore be read beforehand. A fault in the file throws inside Load, which turns it into an
 * error text and no rules. FindLevel and PreviousLevel return pointers into `levels`, valid only
 * while that vector is unchanged.
 */
#include "localserver/handlers/storyline/storyline_rules.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "localserver/handlers/quick_race/quick_race_rules.h"

namespace mv8k::localserver {
namespace {

// Builds a price item from its node. A currency price must carry a whole `value`, an ad credit
// price is left without one, and another type stops the load.
nlohmann::json PriceItem(const YAML::Node& node) {
    const std::string type = node["type"].as<std::string>();
    nlohmann::json price = {{"type", type}, {"target", node["target"].as<std::string>()}};
    if (type == "currencyValuePrice")
        price["value"] = node["value"].as<int64_t>();
    else if (type != "adCreditPrice")
        throw std::runtime_error("a price is of the unknown kind " + type);
    return price;
}

// The times of the stock rides of a level scene, which the quick race's rules have read.
std::vector<double> RideTimes(const QuickRaceRules& quickRace, const std::string& scene) {
    std::vector<double> times;
    if (const auto rides = quickRace.rides.find(scene); rides != quickRace.rides.end())
        for (const StockRide& ride : rides->second) times.push_back(ride.time);
    return times;
}

}  // namespace

std::vector<double> TaskTimesOfRides(std::vector<double> times) {
    if (times.empty()) return {};
    // Slowest first, so the tasks run from easiest to hardest. Of four rides the middle is index
    // 2; a single ride gives three equal times.
    std::sort(times.begin(), times.end(), std::greater<>());
    // 61.23 gives 612.3, then 613, then 61.3 s. The small subtraction keeps a time that is already
    // a whole tenth from going up by one when the product lands just above the whole number.
    const auto tenth = [](double time) { return std::ceil(time * 10 - 1e-6) / 10; };
    return {tenth(times.front()), tenth(times[times.size() / 2]), tenth(times.back())};
}

const StorylineLevel* StorylineRules::FindLevel(const std::string& id) const {
    for (const StorylineLevel& level : levels)
        if (level.id == id) return &level;
    return nullptr;
}

const StorylineLevel* StorylineRules::PreviousLevel(const StorylineLevel& level) const {
    // Points start at 0, so the first main level looks for point -1, finds nothing and has no
    // previous level.
    const int32_t point = level.side ? level.point : level.point - 1;
    for (const StorylineLevel& other : levels)
        if (!other.side && other.point == point) return &other;
    return nullptr;
}

int64_t StorylineRules::VictoryCoins(const StorylineLevel& level, bool first) const {
    return (first ? firstCoins : againCoins) + coinsStep * level.point;
}

std::optional<StorylineRules> StorylineRules::Load(const std::filesystem::path& content,
                                                   const QuickRaceRules& quickRace, std::string& error) {
    try {
        const YAML::Node root = YAML::LoadFile((content / "storyline.yaml").string());
        StorylineRules rules;
        rules.energy = root["price"]["target"].as<std::string>();
        rules.energyPrice = root["price"]["value"].as<int64_t>();
        rules.firstCoins = root["coins"]["first"].as<int64_t>();
        rules.againCoins = root["coins"]["again"].as<int64_t>();
        rules.coinsStep = root["coins"]["step"].as<int64_t>(0);
        rules.bonusMultiplier = root["bonus"]["multiplier"].as<double>();
        rules.bonusPrice = PriceItem(root["bonus"]["price"]);
        int32_t point = 0;
        // Reads `point` by reference, so a level gets the number the loop below has reached.
        const auto add = [&](const YAML::Node& node, std::string id, std::string scene, bool side) {
            StorylineLevel level{std::move(id),
                                 std::move(scene),
                                 point,
                                 side,
                                 std::max(node["stars"].as<int32_t>(0), 0),
                                 node["division"].as<int32_t>(0),
                                 node["unlock"] ? PriceItem(node["unlock"]) : nlohmann::json(),
                                 {}};
            if (rules.FindLevel(level.id)) throw std::runtime_error("the level " + level.id + " comes twice");
            level.tasks = TaskTimesOfRides(RideTimes(quickRace, level.scene));
            // Without rides there would be no times to derive tasks from, so such a level fails
            // the whole load.
            if (level.tasks.empty()) throw std::runtime_error("the level " + level.id + " has no recorded rides");
            rules.levels.push_back(std::move(level));
        };
        for (const auto& node : root["points"]) {
            const std::string main = node["main"].as<std::string>();
            add(node, main, main, false);
            if (const YAML::Node side = node["side"])
                add(side, side["id"].as<std::string>(), side["scene"].as<std::string>(), true);
            // Counted up after the side level is added, which keeps it on its main level's point.
            ++point;
        }
        for (const auto& node : root["milestones"]) {
            StorylineMilestone milestone{node["stars"].as<int32_t>(), {}};
            for (const auto& reward : node["rewards"])
                milestone.rewards[reward.first.as<std::string>()] = reward.second.as<int64_t>();
            rules.milestones.push_back(std::move(milestone));
        }
        if (rules.levels.empty()) throw std::runtime_error("no points");
        return rules;
    } catch (const std::exception& fault) {
        error = fmt::format("storyline.yaml: {}", fault.what());
        return std::nullopt;
    }
}

}  // namespace mv8k::localserver
