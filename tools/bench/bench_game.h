#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace mv8k::engine {
class FakeClock;
}
namespace mv8k::programs {
class Game;
}
namespace mv8k::drive {
class InputFeed;
}

namespace mv8k::bench {

// Real seconds since `start`.
double SecondsSince(std::chrono::steady_clock::time_point start);
// Real seconds since the kernel started this process (to its clock's tick, a hundredth of a second on Linux).
double SecondsSinceProcessStart();

// The whole game with its real content in a data folder of the benchmark's, driven frame by frame. On the
// simulated clock every frame stands for 1/60 s of game time and frames run back to back; on the real clock
// the game sees the time that the frames really took.
class BenchGame {
public:
    static constexpr double frameSeconds = 1.0 / 60;

    BenchGame(const std::filesystem::path& dataFolder, bool simulatedClock, glm::ivec2 size = {1280, 720});
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    // Opens the game's window (off screen) and starts its first scene; false with a reason when it cannot.
    bool Start(std::string& error);
    void SetDrawing(bool drawing);
    void Frame();
    // Frames until `done` holds or `seconds` have passed (of game time, or real time on the real clock);
    // whether it held.
    template <class Done>
    bool FramesUntil(Done done, double seconds);
    drive::InputFeed& feed() { return *_feed; }

    // The menu stands ready for the player: the loader has finished, the menu's scene is the active one and a
    // control on it can be pressed.
    static bool MenuUsable();

private:
    double Elapsed() const;

    std::shared_ptr<engine::FakeClock> _clock;
    std::unique_ptr<programs::Game> _game;
    std::unique_ptr<drive::InputFeed> _feed;
    std::chrono::steady_clock::time_point _started = std::chrono::steady_clock::now();
    int64_t _frames = 0;
};

template <class Done>
bool BenchGame::FramesUntil(Done done, double seconds) {
    const double until = Elapsed() + seconds;
    while (!done()) {
        if (Elapsed() >= until) return done();
        Frame();
    }
    return true;
}

}  // namespace mv8k::bench
