#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "localserver/dispatcher.h"
#include "localserver/handlers/quick_race/quick_race_record.h"

namespace mv8k::localserver {

// "claimBonus" to a "RaceBonusAction": charges its "claimBonus" price, grants its "bonusRewards" and marks it
// "bonusRewardActivated". A claim that comes again once it succeeded (its reply lost) succeeds without paying
// or granting twice; the game consumes the action afterwards.
Refusal ClaimRaceBonus(CommandContext& context);

// "applyBonus" to a race's victory action of `type`: pays the price written on it ("applyBonus") and grants its
// "victoryCoins" `multiplier` times in all, then marks it "bonusApplied". Sent again once it succeeded (its reply
// lost), it is only answered.
Refusal ApplyVictoryBonus(CommandContext& context, const char* type, double multiplier);

// A race result remembered so that the same result sent again, after its reply was lost, is answered as the
// first time and pays nothing: {"digest", "keys"}, the keys being what the command wrote outside the server's
// own bucket so far.
nlohmann::json RememberRaceResult(CommandContext& context, bool finished, const RaceInputs& inputs);
// When `last` remembers this very result, what its first answer wrote is sent once more, as it stands now.
bool ResendRaceResult(CommandContext& context, const nlohmann::json& last, bool finished, const RaceInputs& inputs);

// A stable draw for a mode's choices: `hash` (start from `drawSeed`) mixed with the eight bytes of `value`, the
// same on every run and machine (32-bit FNV-1a).
constexpr uint32_t drawSeed = 2166136261u;
constexpr uint32_t MixDraw(uint32_t hash, int64_t value) {
    for (int i = 0; i < 8; ++i) hash = (hash ^ static_cast<uint8_t>(value >> (8 * i))) * 16777619u;
    return hash;
}

// The "DiveRecord" of a race judged in `mode` ("quickRace", "storyline", "duel"), for the game's analytics;
// `divisionIndex` is the player's place on the ladder before the race.
void RecordRaceAnalytics(CommandContext& context, const char* mode, const std::string& level, bool finished,
                         bool victory, const RaceInputs& inputs, int64_t divisionIndex);

}  // namespace mv8k::localserver
