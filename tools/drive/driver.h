#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "drive/race_run.h"
#include "drive/script.h"
#include "drive/stall_watch.h"
#include "engine/core/time/date_time.h"
#include "engine/scene/time.h"

namespace mv8k::engine {
class FakeClock;
}
namespace mv8k::programs {
class Game;
struct GameOptions;
}  // namespace mv8k::programs

namespace mv8k::drive {

class InputFeed;
struct InputEvent;

// "1920x1080" as a size in points; nothing when it is no sensible size.
std::optional<glm::ivec2> ParseSize(std::string_view text);

// Where the simulated clock starts: on a fixed date in a fresh folder, so that a script plays the same on every run;
// in a folder used before, where the last run on it left the clock, so that runs on one folder go on in time; and no
// earlier than `realNow` when something else has written to the folder since (the game by the real clock, or a run
// that was killed), so that the server's times in it never lie ahead of the clock.
engine::DateTime ClockStart(const std::optional<std::filesystem::path>& folder, engine::DateTime realNow);

struct DriverOptions {
    std::optional<std::filesystem::path> dataFolder;  // else a fresh temporary folder
    glm::ivec2 size{1280, 720};
    std::optional<std::string> scene;  // the first scene; else the script's first `scene` step, else the game's
    std::optional<uint64_t> seed;
    bool allowErrors = false;
    bool window = false;   // a real window on the desktop, with real events through it
    bool tutorial = true;  // false: a new player starts without the menu tutorial
};

// Runs a script against the game on a simulated clock of 50 frames a second, one physics step each.
class Driver {
public:
    explicit Driver(DriverOptions options);
    ~Driver();

    // 0 when every step passed and no error was logged, 1 otherwise (the failing line goes to standard error).
    int Run(const Script& script);
    // Starts the game and prints the race levels, one a line.
    int ListLevels();

private:
    bool Start(const Script& script, std::string& error);
    // The step's failure, or nothing.
    std::optional<std::string> RunStep(const Step& step);
    std::optional<std::string> Wait(const std::string& argument);
    std::optional<std::string> Await(const std::string& text);
    std::optional<std::string> Gone(const std::string& text);
    std::optional<std::string> Notices();
    std::optional<std::string> FileStep(const std::string& argument);
    std::optional<std::string> Click(const std::string& text);
    std::optional<std::string> Highlight();
    std::optional<std::string> Type(const std::string& text);
    std::optional<std::string> KeyStep(const std::string& argument);
    std::optional<std::string> Scroll(const std::string& argument);
    std::optional<std::string> LoadScene(const std::string& name);
    std::optional<std::string> Shot(const std::string& argument);
    std::optional<std::string> Resize(const std::string& argument);
    std::optional<std::string> ServerStep(const std::string& argument);
    // Quits the game as a player would and starts it anew on the same data folder and server database.
    std::optional<std::string> Relaunch();
    std::optional<std::string> Away(const std::string& argument);
    std::optional<std::string> Pause(const std::string& argument);
    // Writes the clock's reading into the data folder that the caller chose, for the next run on it.
    void KeepClock() const;
    std::optional<std::string> Race(const std::string& level);
    std::optional<std::string> Ride(const std::string& argument);
    std::optional<std::string> Pace(const std::string& argument);
    std::optional<std::string> Continued(const std::string& argument);
    std::optional<std::string> Monkey(const std::string& argument);
    void Dump();

    // One frame of game time is one physics step: frames and steps stay in step however long the game runs, so
    // a run plays the same whenever it starts.
    static constexpr double frameSeconds = static_cast<double>(engine::Time::fixedDeltaTime);
    // How long a bike that a mode placed on the track stands there before a ride begins: 4 s of game time.
    static constexpr int64_t settleFrames = 200;
    void Frame();
    // Runs frames until `done` holds or `seconds` of game time have passed; whether it held.
    template <class Done>
    bool FramesUntil(Done done, double seconds);
    std::optional<std::string> Send(const InputEvent& event);
    // Game time that await and scene loads are given.
    static constexpr double awaitSeconds = 30;

    StallWatch _stallWatch;  // first made and last gone: it watches the game's end too
    DriverOptions _options;
    std::filesystem::path _temporaryFolder;
    std::shared_ptr<engine::FakeClock> _clock;
    std::unique_ptr<programs::GameOptions> _gameOptions;  // as the first start had them, for a relaunch
    std::unique_ptr<programs::Game> _game;
    std::unique_ptr<InputFeed> _feed;
    RaceKeys _heldRaceKeys;  // the autopilot's keys that are down
    float _cruise = 9;       // m/s that the autopilot holds
    bool _fresh = true;      // no step has run since the first scene stood
};

template <class Done>
bool Driver::FramesUntil(Done done, double seconds) {
    const auto frames = static_cast<int64_t>(std::ceil(seconds / frameSeconds));
    for (int64_t i = 0; i < frames; ++i) {
        if (done()) return true;
        Frame();
    }
    return done();
}

}  // namespace mv8k::drive
