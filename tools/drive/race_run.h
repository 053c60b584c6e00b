#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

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
    // Keeps the result of every run that ends from now on, so that a race entered through the menu reports its
    // time and record too; once after each start of the game.
    static void WatchResults();
    // The local racer's bike is on the track and the race has not ended.
    static bool IsRiding();
    // Whether the race in the scene is the one that `Start` started, rather than one that a mode started.
    static bool StartedHere();
    // Counts the frames that the riding bike has stood on the track since it was placed there (at the start, or
    // again after a crash); called once after each frame.
    static void CountFrame();
    static int64_t FramesOnTrack();
    // Where the riding bike's body is; none when nothing rides.
    static std::optional<glm::vec3> BikePosition();
    // How far the race got, for messages.
    static std::string State();
    // The run since the level was started crossed the finish line; without a level started here, the race in
    // the scene (one a mode started) has ended.
    static bool Finished();
    static float FinishTime();  // s on the stopwatch of the finished run
    static int Crashes();
    // The local racer's ghost record as base64, as it stood when the finish line was crossed or the run was left;
    // empty before.
    static std::string Record();
    // Whether the run now under way went on from the checkpoint the last crash reached, with `penalty` seconds
    // added to the time it had there; a message saying what differs when not.
    static std::optional<std::string> CheckContinued(float penalty);
    // Where the keys should stand in this frame, from the bike's pitch, speed and the ground ahead; `cruise` is
    // the speed it holds, m/s along the track, except on the run-up to a gap, which it takes at full throttle
    // and jumps at the edge. It looks at the ground no farther than `reach` metres ahead.
    static RaceKeys Autopilot(float cruise = defaultCruise, float reach = std::numeric_limits<float>::infinity());
    static constexpr float defaultCruise = 9;
};

}  // namespace mv8k::drive
