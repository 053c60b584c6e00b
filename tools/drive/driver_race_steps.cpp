#include <cstdio>

#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/human_pilot.h"
#include "drive/race_run.h"
#include "engine/scene/scene.h"
#include "foundation/json/json_text.h"

// The race steps: a level started directly, and the autopilot that rides it.
namespace mv8k::drive {

// race LEVEL: starts the race level with the default bike and rider, and waits until the bike stands at its start.
std::optional<std::string> Driver::Race(const std::string& level) {
    // The game's start-up ends in its first scene past the boot; the race goes in after it.
    const auto started = [] {
        const engine::Scene& scene = engine::SceneManager::Instance().activeScene();
        return scene.isLoaded() && scene.name() != "Boot";
    };
    if (!FramesUntil(started, awaitSeconds)) return "the game did not finish starting";
    Frame();
    if (auto failure = RaceRun::Start(level)) return failure;
    if (!FramesUntil([] { return RaceRun::IsRiding(); }, awaitSeconds))
        return fmt::format("the race did not start in time ({})", RaceRun::State());
    // The level's scene was seeded from the shared numbers, which the interface draws from at moments that the
    // server's answers decide; from the bike's placing on, the race draws the same numbers each time.
    if (_options.seed) engine::SceneManager::Instance().activeScene().random().Seed(*_options.seed);
    return std::nullopt;
}

// continued SECONDS: the run under way went on from the checkpoint of the last crash, its clock set to the time
// it had there plus SECONDS.
std::optional<std::string> Driver::Continued(const std::string& argument) {
    const auto seconds = ParseNumber(argument);
    if (!seconds || *seconds < 0 || *seconds > 60) return "expected the penalty in seconds, such as 2";
    return RaceRun::CheckContinued(static_cast<float>(*seconds));
}

// ride [human] [SECONDS]: the autopilot works the five race keys; for SECONDS of game time, or else until the run
// is finished (failing when it is not after two minutes, or four for a person). With `human` it has a person's
// limits (`HumanPilot`). The keys are let go at the end.
std::optional<std::string> Driver::Ride(const std::string& argument) {
    std::string rest = argument;
    const bool human = rest == "human" || rest.starts_with("human ");
    if (human) rest = rest.size() > 5 ? rest.substr(6) : std::string();
    const double untilFinish = human ? 240 : 120;
    std::optional<double> seconds;
    if (!rest.empty()) {
        seconds = ParseNumber(rest);
        if (!seconds || *seconds <= 0 || *seconds > 600) return "expected seconds of game time, such as 5";
    }
    // A race that a mode started was placed on the track whenever the server's answers came, by the real clock.
    // Its run begins after the same time on the track each time, with its scene's random numbers started afresh,
    // so that it rides the same.
    if (!RaceRun::StartedHere()) {
        while (RaceRun::IsRiding() && RaceRun::FramesOnTrack() < settleFrames) Frame();
        if (_options.seed) engine::SceneManager::Instance().activeScene().random().Seed(*_options.seed);
    }
    HumanPilot pilot;
    const auto frames = static_cast<int64_t>(std::ceil(seconds.value_or(untilFinish) / frameSeconds));
    for (int64_t i = 0; i < frames && (seconds || !RaceRun::Finished()); ++i) {
        HoldRaceKeys(*_feed, human ? pilot.Keys(_cruise) : RaceRun::Autopilot(_cruise), _heldRaceKeys);
        Frame();
    }
    HoldRaceKeys(*_feed, {}, _heldRaceKeys);
    Frame();
    if (seconds || RaceRun::Finished()) {
        if (!seconds) {
            std::printf("{\"finished\":true,\"time\":%.3f,\"crashes\":%d,\"record\":%s}\n", RaceRun::FinishTime(),
                        RaceRun::Crashes(), foundation::JsonText::Write(RaceRun::Record()).c_str());
            std::fflush(stdout);
        }
        return std::nullopt;
    }
    return fmt::format("the run was not finished after {} s of game time ({} crashes)", untilFinish,
                       RaceRun::Crashes());
}

// pace M/S: the speed that the autopilot of later rides holds, from 2 to 20 m/s (9 unless set).
std::optional<std::string> Driver::Pace(const std::string& argument) {
    const auto cruise = ParseNumber(argument);
    if (!cruise || *cruise < 2 || *cruise > 20) return "expected a speed in m/s from 2 to 20, such as 7.5";
    _cruise = static_cast<float>(*cruise);
    return std::nullopt;
}

}  // namespace mv8k::drive
