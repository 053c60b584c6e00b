/*
 * Keeps a ledger of ad credits for each player: a watch is noted with its start, a reward turns it
 * into a credit once enough server time has passed, and a charge spends the credit. These steps
 * share one item in the server bucket, read and written through the command's transaction, and
 * what it holds enforces their order. Interstitial ads stand apart: they are queued by race count
 * and touch no credits.
 */
#include "localserver/handlers/ads/ads_handler.h"

#include <algorithm>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "localserver/bucket_writer.h"
#include "localserver/server_time.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {
namespace {

// The player's ads state, never sent: "watch" {"placement", "at"} and "credits" by placement.
Item AdsState(CommandContext& context) {
    // A player without the item gets an empty one in memory, which is stored only once a caller
    // puts it.
    return context.transaction.Get(context.player, serverBucket, "ads").value_or(Item{serverBucket, "ads", "Ads"});
}

std::string Placement(const CommandContext& context) {
    const auto placement = context.input.find("placement");
    return placement != context.input.end() && placement->is_string() ? placement->get<std::string>() : "";
}

Refusal BeginWatch(CommandContext& context) {
    const std::string placement = Placement(context);
    if (placement.empty()) return "This ad cannot be shown.";
    Item state = AdsState(context);
    // One watch is held at a time: a second one, of any placement, replaces the first and starts
    // the wait again.
    state.fields["watch"] = {{"placement", placement}, {"at", FormatRoundTrip(context.transaction.now())}};
    context.transaction.Put(context.player, std::move(state));
    return std::nullopt;
}

Refusal Reward(CommandContext& context, const AdRules& rules) {
    const std::string placement = Placement(context);
    Item state = AdsState(context);
    const nlohmann::json watch = state.fields.value("watch", nlohmann::json::object());
    const std::optional<int64_t> at = ParseRoundTrip(watch.value("at", ""));
    // A reward for another placement than the one begun is refused and leaves the watch as it was.
    if (placement.empty() || watch.value("placement", "") != placement || !at) return "This ad was not shown.";
    // The difference is in ticks, hence the factor. With 5 s required, a reward after 4 s is
    // refused but the watch stays, so the same reward succeeds a little later.
    if (context.transaction.now() - *at < rules.watchSeconds * ticksPerSecond)
        return "This ad was not watched to its end.";
    nlohmann::json& credits = state.fields["credits"];
    if (!credits.is_object()) credits = nlohmann::json::object();
    // Capped, not refused: with a maximum of 1 and one credit unspent, min(2, 1) leaves 1. The
    // inner max lets a configured 0 or less still give one credit.
    credits[placement] = std::min(credits.value(placement, int64_t{0}) + 1, std::max<int64_t>(rules.maxCredits, 1));
    // The watch is used up, so a repeated "reward" needs a new "watch" first.
    state.fields.erase("watch");
    context.transaction.Put(context.player, std::move(state));
    return std::nullopt;
}

}  // namespace

std::optional<AdRules> AdRules::Load(const std::filesystem::path& content, std::string& error) {
    try {
        const YAML::Node root = YAML::LoadFile((content / "ads.yaml").string());
        AdRules rules;
        // The one required value: it throws when missing or not a number, while the reads below
        // fall back to their defaults.
        rules.watchSeconds = root["watchSeconds"].as<int64_t>();
        rules.maxCredits = root["maxCredits"].as<int64_t>(1);
        rules.interstitialEvery = root["interstitial"]["every"].as<int64_t>(0);
        rules.interstitialPlacement = root["interstitial"]["placement"].as<std::string>("");
        return rules;
    } catch (const std::exception& fault) {
        error = fmt::format("ads.yaml: {}", fault.what());
        return std::nullopt;
    }
}

void AddAdsHandlers(Dispatcher& dispatcher, std::shared_ptr<const AdRules> rules) {
    // Both commands are registered even without rules, so the player gets a reason in reply.
    if (!rules) {
        const Handler refuse = [](CommandContext&) -> Refusal { return "Ads are not available."; };
        for (const char* command : {"watch", "reward"}) dispatcher.Add(adsFeatureKey, command, refuse);
        return;
    }
    dispatcher.Add(adsFeatureKey, "watch", BeginWatch);
    // The lambda shares ownership of the rules, which keeps them alive as long as the handler.
    dispatcher.Add(adsFeatureKey, "reward", [rules](CommandContext& context) { return Reward(context, *rules); });
}

Refusal ChargeAdCredit(CommandContext& context, const std::string& placement) {
    Item state = AdsState(context);
    nlohmann::json& credits = state.fields["credits"];
    // With no credits yet, the lookup above has left a null here, which is refused. Nothing has
    // been put by then, so the stored item stays unchanged.
    if (!credits.is_object() || credits.value(placement, int64_t{0}) <= 0) return "Watch the ad to its end first.";
    credits[placement] = credits.value(placement, int64_t{0}) - 1;
    context.transaction.Put(context.player, std::move(state));
    return std::nullopt;
}

void QueueInterstitial(CommandContext& context, const AdRules& rules, int64_t races, const std::string& group) {
    // With every = 3, races 3, 6 and 9 pass. Testing for 0 first also keeps the remainder from
    // dividing by zero.
    if (rules.interstitialEvery <= 0 || races <= 0 || races % rules.interstitialEvery != 0) return;
    const std::optional<Item> build = context.transaction.FirstOfType(context.player, metaBucket, "BuildInfo");
    // The empty iterator is a placeholder: without a build, the next condition returns before
    // comparing it.
    const auto enabled = build ? build->fields.find("interstitialAdEnabled") : nlohmann::json::const_iterator{};
    if (!build || enabled == build->fields.end() || !enabled->is_number() || enabled->get<double>() <= 0) return;
    context.transaction.Put(context.player, {actionsBucket,
                                             group + "-ad",
                                             "InterstitialAction",
                                             {{"group", group},
                                              {"nonConsumable", false},
                                              {"placement", rules.interstitialPlacement},
                                              {"source", "quick_race"}}});
}

}  // namespace mv8k::localserver
