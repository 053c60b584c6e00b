#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "localserver/dispatcher.h"
#include "localserver/handlers/quick_race/quick_race_rules.h"

namespace mv8k::localserver {

struct PartRules;

// One tutorial: its steps ("TutorialMessageAction" and "TutorialClickAction" items without their keys), queued
// under `id` as their group.
struct TutorialSteps {
    std::string id;
    std::vector<nlohmann::json> steps;
};

// The menu tutorial, read from tutorial.yaml: the welcome of a new player, and what follows the first race with
// the part it wins.
struct TutorialRules {
    TutorialSteps welcome;
    TutorialSteps firstRace;
    LevelReward firstRacePrize;

    // None and a reason naming the file when it cannot be read.
    static std::optional<TutorialRules> Load(const std::filesystem::path& content, std::string& error);
};

// Only a player whose kit marks the tutorial as waiting gets it: the item "Tutorial" of the bucket "server",
// {"welcome", "firstRace"}: "waiting", then "won" (the first race's prize only), then "queued".
class Tutorial {
public:
    Tutorial(std::shared_ptr<const TutorialRules> rules, std::shared_ptr<const PartRules> parts);

    // At a login: the welcome's steps, once.
    Refusal QueueWelcome(CommandContext& context) const;
    // When a race is ridden to its finish: the first one grants the prize.
    Refusal CountFinishedRace(CommandContext& context) const;
    // When the menu opens after the prize was won: the steps that lead to it. Not with the race's own reply,
    // whose actions the race plays before it gives the menu back.
    void QueueAfterFirstRace(CommandContext& context) const;

private:
    std::shared_ptr<const TutorialRules> _rules;
    std::shared_ptr<const PartRules> _parts;
};

}  // namespace mv8k::localserver
