#pragma once

#include "localserver/dispatcher.h"

namespace mv8k::localserver {

// "claimBonus" to a "RaceBonusAction": charges its "claimBonus" price, grants its "bonusRewards" and marks it
// "bonusRewardActivated". A claim that comes again once it succeeded (its reply lost) succeeds without paying
// or granting twice; the game consumes the action afterwards.
Refusal ClaimRaceBonus(CommandContext& context);

// "applyBonus" to a race's victory action of `type`: pays the price written on it ("applyBonus") and grants its
// "victoryCoins" `multiplier` times in all, then marks it "bonusApplied". Sent again once it succeeded (its reply
// lost), it is only answered.
Refusal ApplyVictoryBonus(CommandContext& context, const char* type, double multiplier);

}  // namespace mv8k::localserver
