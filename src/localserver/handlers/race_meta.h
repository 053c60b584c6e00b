#pragma once

#include "localserver/dispatcher.h"

namespace mv8k::localserver {

// "claimBonus" to a "RaceBonusAction": charges its "claimBonus" price, grants its "bonusRewards" and marks it
// "bonusRewardActivated". A claim that comes again once it succeeded (its reply lost) succeeds without paying
// or granting twice; the game consumes the action afterwards.
Refusal ClaimRaceBonus(CommandContext& context);

}  // namespace mv8k::localserver
