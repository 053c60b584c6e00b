#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "localserver/dispatcher.h"

namespace mv8k::localserver {

// content/server/ads.yaml.
struct AdRules {
    int64_t watchSeconds = 5;       // s of server time from "watch" to "reward" at the least
    int64_t maxCredits = 1;         // unspent credits kept for one placement
    int64_t interstitialEvery = 0;  // races between two interstitial ads; 0: none
    std::string interstitialPlacement;

    // None, and the reason, when the file is missing or does not read as expected.
    static std::optional<AdRules> Load(const std::filesystem::path& content, std::string& error);
};

inline constexpr const char* adsFeatureKey = "Ads";

// Rewarded ads pay in credits. "watch" with "placement" notes that an ad of the placement has begun;
// "reward" with the same placement, once `watchSeconds` have passed since, gives one credit of it (up to
// `maxCredits`). A price item "adCreditPrice" takes one credit of its "target" placement.
void AddAdsHandlers(Dispatcher& dispatcher, std::shared_ptr<const AdRules> rules);

// Takes one credit of the placement; refused, changing nothing, when the player has none.
Refusal ChargeAdCredit(CommandContext& context, const std::string& placement);

// After the player's `races`-th race, every `interstitialEvery` races: an "InterstitialAction" of the group,
// when the player's "BuildInfo" enables interstitial ads.
void QueueInterstitial(CommandContext& context, const AdRules& rules, int64_t races, const std::string& group);

}  // namespace mv8k::localserver
