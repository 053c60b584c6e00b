/*
 * Pays the current day of the player's reward track and moves the track on to the next day. The
 * item is read once, checked, changed in memory and written back only at the end, so a refusal on
 * the way leaves the track as it was.
 */
#include "localserver/handlers/track/daily_track.h"

#include <optional>
#include <string>

#include "localserver/bucket_writer.h"
#include "localserver/handlers/json_fields.h"
#include "localserver/handlers/reward_grant.h"
#include "localserver/server_time.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {
namespace {

constexpr int64_t claimWait = 20 * 3600;  // seconds from one claim to the next day's

// The index of the current day in "rewards"; the last one marked wins, as the client reads it.
std::optional<size_t> CurrentDay(const nlohmann::json& days) {
    std::optional<size_t> current;
    for (size_t i = 0; i < days.size(); ++i)
        if (days[i].is_object() && days[i].value("isCurrent", false) == true) current = i;
    return current;
}

}  // namespace

Refusal ClaimTrackReward(CommandContext& context) {
    std::optional<Item> track = context.transaction.Get(context.player, metaBucket, dailyTrackKey);
    if (!track || track->type != dailyTrackKey) return "The daily rewards are not available.";
    nlohmann::json& days = track->fields["rewards"];
    if (!days.is_array()) return "The daily rewards are not available.";
    const std::optional<size_t> current = CurrentDay(days);
    if (!current) return "The daily rewards are not available.";
    // Without a time that can be read there is no wait, and the day can be claimed at once.
    const std::optional<int64_t> rewardAt = ParseRoundTrip(TextOf(track->fields, "rewardAt"));
    if (rewardAt && context.transaction.now() < *rewardAt) return "The next daily reward is not ready yet.";

    nlohmann::json& day = days[*current];
    const std::string actionKey = "daily-" + std::to_string(context.transaction.now());
    if (Refusal refused = GrantAndShowRewards(context, day.value("reward", nlohmann::json::object()), actionKey))
        return refused;
    day["isCurrent"] = false;
    // Of 7 days, index 6 leads to (6 + 1) % 7 = 0, the first again. The old mark is cleared before
    // this one is set, so a track of a single day keeps its day current.
    days[(*current + 1) % days.size()]["isCurrent"] = true;
    track->fields["usedAt"] = FormatRoundTrip(context.transaction.now());
    // The server's time counts in ticks, so the wait in seconds is scaled before it is added.
    track->fields["rewardAt"] = FormatRoundTrip(context.transaction.now() + claimWait * ticksPerSecond);
    // days and day refer into the track's fields, so the move has to come after their last use.
    context.transaction.Put(context.player, std::move(*track));
    return std::nullopt;
}

}  // namespace mv8k::localserver
