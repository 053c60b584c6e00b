#pragma once

#include <functional>
#include <memory>
#include <string>

#include "race/core/race_params.h"
#include "race/core/race_wrapper.h"
#include "server/transport/game_server_response.h"

namespace mv8k::server {
class ModernRequestBuilder;
}

namespace mv8k::meta {
class IMenuLoaderExtension;
}

namespace mv8k::modes::RaceUtils {

// A text key: the toast after a race scene that did not load.
inline constexpr const char* RACE_LOAD_FAILED_ERROR_TEXT = "RaceLoadFailed";

// The tilt choice, a player record when missing, the stopwatch and checkpoint at the start, and the
// player's current bike and rider.
void FillDefaultParams(race::RaceParams& raceParams);
void FillDefaultPlayerParams(race::RacePlayerParams& playerParams);
// A retry from a checkpoint, which the server does not see.
bool IsRestartParams(const race::RaceParams& raceParams);
// The reply's "result" object; null for a reply without an object or without a result.
std::shared_ptr<foundation::Hash> ResultOf(const server::ServerRequestOutput& requestOutput);
// Reads the reply's "result" object; false, with nothing changed, when the reply has none.
bool FillRaceParamsFromServerResult(race::RaceParams& raceParams, const server::ServerRequestOutput& requestOutput);
// The parameters that a start reply owns. A reply without "user" or "player" keeps the run's own.
void CopyInitialRaceParams(const race::RaceParams& from, race::RaceParams& to);
// "time", "raceProgress", "collectedBonuses" and "record", in this order.
server::ModernRequestBuilder& AddInputFromRaceResult(server::ModernRequestBuilder& builder,
                                                     const race::RaceLocalResult& localResult);
// The complete and abandon replies carry nothing the race reads: always null.
std::shared_ptr<race::RaceResult> CreateRaceResultFromServerResult(const server::ServerRequestOutput& requestOutput);
// Sends the run's result (AddInputFromRaceResult) with `builder`; the reply is read by
// CreateRaceResultFromServerResult.
std::shared_ptr<race::RaceCompleteJob> CreateResultRequestJob(server::ModernRequestBuilder& builder,
                                                              const race::RaceLocalResult& localResult);
// Loads the race scene behind the transition screen, or at once for a run that goes on from a checkpoint; the
// callback learns whether the race was started.
void LoadRace(std::shared_ptr<race::RaceParams> raceParams, std::function<void(bool)> callback);
// The race's finish banner has said its word once the race's result opens over it.
void CloseRaceFinishScreen();
// A race of `loader` and `complete` whose exit goes back to the menu through `menuLoaderExtension` (null: the menu
// as it is) and whose crash restarts at once.
std::shared_ptr<race::SimpleRaceWrapper> CreateRaceWrapper(
    std::shared_ptr<race::IRaceLoader> loader, std::shared_ptr<race::IRaceComplete> complete,
    std::shared_ptr<meta::IMenuLoaderExtension> menuLoaderExtension = nullptr);
// Loads the race that `wrapper` plays, with the default parameters; `source` pays for its start. The callback
// learns whether the race was started.
void StartRace(const std::shared_ptr<race::SimpleRaceWrapper>& wrapper, const char* source,
               std::function<void(bool)> callback);

}  // namespace mv8k::modes::RaceUtils
