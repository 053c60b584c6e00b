#pragma once

#include "localserver/dispatcher.h"

namespace mv8k::localserver {

// The daily reward track: the "meta" item "SubscriptionFeature" with its days ("rewards": [{"stage",
// "isCurrent", "reward": {"items"}}]) and the wait before the current day can be claimed ("usedAt" to
// "rewardAt"; no "rewardAt" at the start: claimable at once).
inline constexpr const char* dailyTrackKey = "SubscriptionFeature";

// "SubscriptionFeature" "consumeReward": pays the current day once its wait is over, queues a "RewardAction"
// showing it, makes the next day current (after the last, the first again) and starts the wait for it.
Refusal ClaimTrackReward(CommandContext& context);

}  // namespace mv8k::localserver
