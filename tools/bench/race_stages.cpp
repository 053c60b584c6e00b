#include <algorithm>
#include <chrono>
#include <vector>

#include "app/components/app_component_registry.h"
#include "bench/allocation_count.h"
#include "bench/bench_game.h"
#include "bench/stages.h"
#include "drive/interface_view.h"
#include "drive/race_run.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_pipeline.h"
#include "engine/ui/canvas_renderer.h"
#include "meta/core/menu_loader_interfaces.h"
#include "race/manager/race_manager.h"

namespace mv8k::bench {

namespace {

using drive::RaceRun;
constexpr double patience = 30;       // s of game time that a load or restart may take before it fails
constexpr double longestRide = 120;   // s of game time that a ride to the finish may take
constexpr double quickRide = 1;       // s of game time that a quick ride takes
constexpr int restarts = 10;          // crashes and restarts that the median is taken over
constexpr double beforeCrash = 0.75;  // s ridden before each crash

double Median(std::vector<double> values) {
    if (values.empty()) return NAN;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The game booted to the menu as a returning player.
std::optional<std::string> BootToMenu(BenchGame& game, bool drawn = false) {
    std::string error;
    if (!game.Start(error)) return error;
    game.SetDrawing(drawn);
    if (!game.FramesUntil(BenchGame::MenuUsable, patience)) return "the menu did not come up";
    return std::nullopt;
}

// Starts the level and waits until the bike stands on the track; the real seconds that took.
// The race starts as the driver's `race` step starts it, loaded as a race mode loads it, until the menu offers a
// quick race of its own.
std::optional<std::string> StartRace(BenchGame& game, const StageOptions& options,
                                     const std::vector<std::string>& opponents, double& seconds) {
    const auto started = std::chrono::steady_clock::now();
    if (auto failure = RaceRun::Start(options.level, opponents)) return failure;
    if (!game.FramesUntil(RaceRun::IsRiding, patience)) return "the race did not start: " + RaceRun::State();
    seconds = SecondsSince(started);
    return std::nullopt;
}

// What a ride measured.
struct Ride {
    int64_t frames = 0;
    double seconds = 0;               // real time inside the frames
    double physicsSeconds = 0;        // of those, inside the physics library
    std::vector<double> allocations;  // heap allocations of each frame
    int maxDrawCalls = 0;
};

// The autopilot rides for `seconds` of game time, or to the finish when none are given.
std::optional<std::string> RideOn(BenchGame& game, std::optional<double> seconds, Ride& ride) {
    drive::RaceKeys held;
    const auto frames = static_cast<int64_t>(std::ceil(seconds.value_or(longestRide) / BenchGame::frameSeconds));
    for (int64_t i = 0; i < frames && (seconds || !RaceRun::Finished()); ++i) {
        drive::HoldRaceKeys(game.feed(), RaceRun::Autopilot(), held);
        // The autopilot's own looks at the ground stay out of the figures.
        const double physicsBefore = engine::PhysicsWorld::Instance().librarySeconds();
        const uint64_t allocationsBefore = AllocationsOnThisThread();
        const auto started = std::chrono::steady_clock::now();
        game.Frame();
        ride.seconds += SecondsSince(started);
        ride.physicsSeconds += engine::PhysicsWorld::Instance().librarySeconds() - physicsBefore;
        ride.allocations.push_back(static_cast<double>(AllocationsOnThisThread() - allocationsBefore));
        const int drawCalls =
            engine::RenderPipeline::Instance().stats().drawCalls + engine::CanvasRenderer::Instance().stats().drawCalls;
        ride.maxDrawCalls = std::max(ride.maxDrawCalls, drawCalls);
        ++ride.frames;
    }
    drive::HoldRaceKeys(game.feed(), {}, held);
    game.Frame();
    if (!seconds && !RaceRun::Finished()) return "the autopilot did not finish the level: " + RaceRun::State();
    return std::nullopt;
}

// A screen that covers the race while a scene is swapped or something loads is up (or still fading).
bool RaceCovered() {
    for (const char* screen : {"TransitionScreen", "LoadingScreen", "LoadingOpaqueScreen"})
        if (drive::InterfaceView::ObjectRect(screen)) return true;
    return false;
}

// Crashes the bike and waits for the next run to ride; the real seconds from the crash. `seen`: until the player
// sees it, with nothing over the race, and the frame that shows it.
std::optional<std::string> CrashAndRestart(BenchGame& game, double& seconds, bool seen = false) {
    auto crashed = app::AppComponentRegistry::Get<race::RaceManager>();
    if (!crashed) return "no race to crash in";
    const auto started = std::chrono::steady_clock::now();
    crashed->InvokeCrash();
    const auto ridingAgain = [&] {
        return app::AppComponentRegistry::Get<race::RaceManager>() != crashed && RaceRun::IsRiding() &&
               !(seen && RaceCovered());
    };
    if (!game.FramesUntil(ridingAgain, patience)) return "the race did not start again: " + RaceRun::State();
    if (seen) game.Frame();
    seconds = SecondsSince(started);
    return std::nullopt;
}

// Leaves the race and goes back to the menu, as the menu's own races will.
std::optional<std::string> BackToMenu(BenchGame& game) {
    auto run = app::AppComponentRegistry::Get<race::RaceManager>();
    if (run) run->ExitRace();
    game.FramesUntil([] { return !app::AppComponentRegistry::Get<race::RaceManager>(); }, patience);
    auto loader = app::AppComponentRegistry::Get<meta::IMenuLoader>();
    if (!loader) return "no menu loader";
    auto job = loader->CrateSceneLoadingJob("Race", nullptr);
    job->Start();
    const bool back = game.FramesUntil([&] { return job->done() && BenchGame::MenuUsable(); }, patience);
    job->Dispose();
    if (!back) return "the menu did not come back after the race";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> MeasureRace(const StageOptions& options, Figures& figures) {
    BenchGame game(options.dataFolder, true);
    if (auto failure = BootToMenu(game)) return failure;
    const std::optional<double> rideLength = options.quick ? std::optional<double>(quickRide) : std::optional<double>();

    // The first load of the level, then a ride for the record that the ghost will replay.
    double seconds = 0;
    if (auto failure = StartRace(game, options, {}, seconds)) return failure;
    figures.raceLoadMs = seconds * 1000;
    Ride first;
    if (auto failure = RideOn(game, rideLength, first)) return failure;
    if (auto run = app::AppComponentRegistry::Get<race::RaceManager>(); options.quick && run) run->ExitRace();
    game.FramesUntil([] { return !RaceRun::Record().empty(); }, patience);
    const std::string record = RaceRun::Record();
    if (record.empty()) return "the ride left no ghost record";

    // The race against that ghost.
    if (auto failure = StartRace(game, options, {record}, seconds)) return failure;
    Ride ghostRace;
    if (auto failure = RideOn(game, rideLength, ghostRace)) return failure;
    const double gameSeconds = static_cast<double>(ghostRace.frames) * BenchGame::frameSeconds;
    figures.rideSeconds = gameSeconds;
    figures.simSpeedup = gameSeconds / ghostRace.seconds;
    figures.frameOverPhysics = ghostRace.seconds / ghostRace.physicsSeconds;
    figures.allocsPerFrame = Median(ghostRace.allocations);

    // Crashes along the level, each followed by the restart from the last checkpoint.
    if (auto failure = StartRace(game, options, {record}, seconds)) return failure;
    std::vector<double> restartSeconds;
    for (int i = 0; i < (options.quick ? 2 : restarts); ++i) {
        Ride before;
        if (auto failure = RideOn(game, beforeCrash, before)) return failure;
        if (auto failure = CrashAndRestart(game, seconds)) return failure;
        restartSeconds.push_back(seconds * 1000);
    }
    figures.restartMs = Median(restartSeconds);
    figures.restartWorstMs = *std::max_element(restartSeconds.begin(), restartSeconds.end());

    return BackToMenu(game);
}

std::optional<std::string> MeasureDrawnRide(const StageOptions& options, Figures& figures) {
    BenchGame game(options.dataFolder, true, {1280, 720});
    if (auto failure = BootToMenu(game, true)) return failure;
    double seconds = 0;
    if (auto failure = StartRace(game, options, {}, seconds)) return failure;
    Ride ride;
    if (auto failure = RideOn(game, options.quick ? std::optional<double>(quickRide) : std::nullopt, ride))
        return failure;
    figures.fps720p = static_cast<double>(ride.frames) / ride.seconds;
    figures.drawCalls = ride.maxDrawCalls;
    return BackToMenu(game);
}

std::optional<std::string> MeasureDrawnRestart(const StageOptions& options, Figures& figures) {
    BenchGame game(options.dataFolder, false, {1280, 720});
    if (auto failure = BootToMenu(game)) return failure;
    double seconds = 0;
    if (auto failure = StartRace(game, options, {}, seconds)) return failure;
    game.SetDrawing(true);
    std::vector<double> restartSeconds;
    for (int i = 0; i < (options.quick ? 2 : restarts); ++i) {
        Ride before;
        if (auto failure = RideOn(game, beforeCrash, before)) return failure;
        if (auto failure = CrashAndRestart(game, seconds, true)) return failure;
        restartSeconds.push_back(seconds * 1000);
    }
    figures.restartDrawnMs = Median(restartSeconds);
    return std::nullopt;
}

}  // namespace mv8k::bench
