#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mv8k::drive {

class InputFeed;

// The five race keys as the autopilot holds them in one frame.
struct RaceKeys {
    bool throttle = false, brake = false, tiltLeft = false, tiltRight = false, jump = false;
};

// Presses and lets go of race keys through `feed` so that they stand as `wanted`; `held` says how they stood
// and is brought up to date.
void HoldRaceKeys(InputFeed& feed, const RaceKeys& wanted, RaceKeys& held);

// A level started straight from the driver with the default bike and rider: no server, a crash goes on from
// the last checkpoint, and leaving the race goes to an empty scene.
class RaceRun {
public:
    // The race levels (their scene records), by name.
    static std::vector<std::string> Levels();
    // Starts the level, with a ghost opponent for each record; a message when there is no such level.
    static std::optional<std::string> Start(const std::string& level, const std::vector<std::string>& opponents = {});
    // The local racer's bike is on the track and the race has not ended.
    static bool IsRiding();
    // How far the race got, for messages.
    static std::string State();
    // A finished run was reported since the level was started.
    static bool Finished();
    static float FinishTime();    // s on the stopwatch of the finished run
    static std::string Record();  // the ghost record (base64) of the run that ended last
    static int Crashes();
    // Where the keys should stand in this frame, from the bike's pitch, speed and the ground ahead.
    static RaceKeys Autopilot();
};

}  // namespace mv8k::drive
