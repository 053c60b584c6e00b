#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "bench/figures.h"

namespace mv8k::bench {

struct StageOptions {
    std::filesystem::path dataFolder;  // the player's files, shared by every stage
    std::string level;                 // the level that the race stages ride
    bool quick = false;                // short rides and few repeats: only shows that every stage runs
};

// Each stage boots the whole game afresh and fills its figures; a failure is a one-line reason. Each runs in a
// process of its own, as the game does.

// A first start on the empty data folder, through the first-run notices to the menu, so that the later stages
// start as a returning player.
std::optional<std::string> FirstRun(const StageOptions& options);
// launch_ms, on the real clock and drawn, as the player sees it: from the process's start, its window, the GL
// context and the loader included.
std::optional<std::string> MeasureLaunch(const StageOptions& options, Figures& figures);
// race_load_ms, then a ride for a record, a race against it as a ghost (sim_speedup, frame_over_physics,
// allocs_per_frame), crashes and restarts (restart_ms) and the way back to the menu; nothing is drawn.
std::optional<std::string> MeasureRace(const StageOptions& options, Figures& figures);
// fps_720p and draw_calls: the level ridden and drawn at 1280x720, between the menu drawn before and after.
std::optional<std::string> MeasureDrawnRide(const StageOptions& options, Figures& figures);
// restart_drawn_ms: crashes along the level on the real clock at 1280x720, each until the next run rides and is
// drawn with no transition or loading screen over it, as the player sees it.
std::optional<std::string> MeasureDrawnRestart(const StageOptions& options, Figures& figures);

}  // namespace mv8k::bench
