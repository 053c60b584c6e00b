/*
 * Queues the menu tutorial's steps as action items and grants the first race's prize, each once
 * per player. The player's state item decides what happens: the welcome goes from waiting to
 * queued, the first race from waiting to won and then to queued. Each method acts only on the one
 * state it expects and writes the next, so repeated calls do nothing more. CountFinishedRace has
 * to come before QueueAfterFirstRace, which looks for the won state.
 */
#include "localserver/handlers/tutorial/tutorial.h"

#include <stdexcept>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "localserver/bucket_writer.h"
#include "localserver/handlers/quick_race/quick_race_progress.h"
#include "localserver/new_player_kit.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {
namespace {

constexpr const char* tutorialStateKey = "Tutorial";
constexpr const char* waiting = "waiting";
constexpr const char* won = "won";
constexpr const char* queued = "queued";

// Throws on a step of another type and on a missing or empty list, which Load turns into its
// error, so that QueueSteps can rely on each step having a known type.
TutorialSteps ReadSteps(const YAML::Node& node) {
    TutorialSteps tutorial{node["id"].as<std::string>(), {}};
    for (const auto& step : node["steps"]) {
        nlohmann::json fields = YamlToJson(step);
        const std::string type = fields.is_object() ? fields.value("type", "") : "";
        if (type != "TutorialMessageAction" && type != "TutorialClickAction")
            throw std::runtime_error(fmt::format("a step of \"{}\" is no tutorial action", tutorial.id));
        tutorial.steps.push_back(std::move(fields));
    }
    if (tutorial.steps.empty()) throw std::runtime_error(fmt::format("\"{}\" has no steps", tutorial.id));
    return tutorial;
}

// Fields that are no object count as no state, because value() in the callers would throw on them.
// A player without the item gets no tutorial.
std::optional<Item> LoadTutorialState(CommandContext& context) {
    std::optional<Item> state = context.transaction.Get(context.player, serverBucket, tutorialStateKey);
    if (state && !state->fields.is_object()) return std::nullopt;
    return state;
}

// The steps in order, one action each, all of one group: "stepId" counts from 0 and "stepsCount" is the whole.
void QueueSteps(CommandContext& context, const TutorialSteps& tutorial) {
    const auto count = static_cast<int64_t>(tutorial.steps.size());
    for (int64_t index = 0; index < count; ++index) {
        // A copy, as the rules are shared between requests and the step is changed below.
        nlohmann::json fields = tutorial.steps[static_cast<std::size_t>(index)];
        const std::string type = fields["type"].get<std::string>();
        // The type goes into the item itself, so it is taken out of the fields once it has been
        // read.
        fields.erase("type");
        fields["group"] = tutorial.id;
        fields["nonConsumable"] = false;
        fields["stepId"] = index;
        fields["stepsCount"] = count;
        // The keys count from 1 while "stepId" counts from 0: of three steps in a group "a", the
        // first has the key "tutorial-a-1" and "stepId" 0, the last "tutorial-a-3" and "stepId" 2.
        context.transaction.Put(context.player, {actionsBucket, fmt::format("tutorial-{}-{}", tutorial.id, index + 1),
                                                 type, std::move(fields)});
    }
}

}  // namespace

std::optional<TutorialRules> TutorialRules::Load(const std::filesystem::path& content, std::string& error) {
    const std::filesystem::path file = content / "tutorial.yaml";
    try {
        const YAML::Node root = YAML::LoadFile(file.string());
        TutorialRules rules;
        rules.welcome = ReadSteps(root["welcome"]);
        rules.firstRace = ReadSteps(root["firstRace"]);
        rules.firstRacePrize = ReadReward(root["firstRace"]["prize"]);
        return rules;
    } catch (const std::exception& fault) {
        error = fmt::format("{}: {}", file.string(), fault.what());
        return std::nullopt;
    }
}

Tutorial::Tutorial(std::shared_ptr<const TutorialRules> rules, std::shared_ptr<const PartRules> parts)
    : _rules(std::move(rules)), _parts(std::move(parts)) {}

Refusal Tutorial::QueueWelcome(CommandContext& context) const {
    std::optional<Item> state = LoadTutorialState(context);
    if (!state || state->fields.value("welcome", "") != waiting) return std::nullopt;
    QueueSteps(context, _rules->welcome);
    state->fields["welcome"] = queued;
    context.transaction.Put(context.player, std::move(*state));
    return std::nullopt;
}

Refusal Tutorial::CountFinishedRace(CommandContext& context) const {
    std::optional<Item> state = LoadTutorialState(context);
    if (!state || state->fields.value("firstRace", "") != waiting) return std::nullopt;
    Refusal refusal;
    GrantReward(context, *_parts, _rules->firstRacePrize, refusal);
    // Returning before the state is written leaves the race as waiting, so the prize is not marked
    // as won without having been granted.
    if (refusal) return refusal;
    state->fields["firstRace"] = won;
    context.transaction.Put(context.player, std::move(*state));
    return std::nullopt;
}

void Tutorial::QueueAfterFirstRace(CommandContext& context) const {
    std::optional<Item> state = LoadTutorialState(context);
    // Both waiting and queued end here: before the prize there is nothing to show, and afterwards
    // the steps have been queued already.
    if (!state || state->fields.value("firstRace", "") != won) return;
    QueueSteps(context, _rules->firstRace);
    state->fields["firstRace"] = queued;
    context.transaction.Put(context.player, std::move(*state));
}

}  // namespace mv8k::localserver
