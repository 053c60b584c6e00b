#pragma once

#include <cmath>
#include <string>
#include <string_view>

namespace mv8k::bench {

// What one benchmark run measured. A figure that was not measured stays NaN and prints as null.
struct Figures {
    double launchMs = NAN;          // the process's start to the first drawn frame of a usable menu, returning player
    double raceLoadMs = NAN;        // first load of the level, from the start request to the bike on the track
    double restartMs = NAN;         // crash to riding again, median, not drawn
    double restartWorstMs = NAN;    // the slowest of those restarts
    double restartDrawnMs = NAN;    // crash to riding again with nothing over the race, median, real clock, drawn
    double simSpeedup = NAN;        // game time over real time of a race with one ghost, not drawn
    double frameOverPhysics = NAN;  // that race's frame time over its time inside the physics library
    double allocsPerFrame = NAN;    // median heap allocations of that race's frames
    double fps720p = NAN;           // mean frames a second of a drawn ride at 1280x720
    double drawCalls = NAN;         // most draw calls in one frame of that ride, scene and interface
    double peakRssMib = NAN;        // the peak resident memory of the stages' processes
    std::string level;              // the level raced
    double rideSeconds = NAN;       // game time of the ghost race
};

// One line a figure, with its target and whether it holds.
std::string FiguresTable(const Figures& figures);
// One JSON object with the keys of the table.
std::string FiguresJson(const Figures& figures);
// Takes the figures that `json` (FiguresJson's, as a stage's process prints it) measured into `figures`; the peak
// memory is the larger of the two. False when the text is not such an object.
bool MergeFiguresJson(std::string_view json, Figures& figures);

}  // namespace mv8k::bench
