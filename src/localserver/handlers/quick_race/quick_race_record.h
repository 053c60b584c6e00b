#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace mv8k::localserver {

// What a ride's ghost record holds, as far as the server judges it.
struct GhostRecordSummary {
    int frames = 0;
    float duration = 0;  // s: the time of the last frame
    float start = 0;     // m along the track from the start point: the first frame's
    float end = 0;       // m: the last frame's
    float topSpeed = 0;  // m/s: the most between two frames, their times' rounding allowed for
};

// Where a level's ride ends and how fast a bike can go.
struct RideBounds {
    double finish = 0;    // m along the track from the start gate to the finish gate
    double maxSpeed = 0;  // m/s
};

inline constexpr std::size_t maxGhostRecordText = 256 * 1024;  // characters of base64: about 40 min of ride

// The summary of a record in the race's ghost format (base64 of a version byte 2, a little-endian frame count
// and 20 bytes a frame of half floats, the bike's height along the track a full float); none unless it is
// whole, of at least two frames, with finite values and times that never go back.
std::optional<GhostRecordSummary> CheckGhostRecord(std::string_view base64);

// Whether the record is a finished ride of the level of `time` s: it begins at the start, reaches the finish,
// never moves faster than a bike can, and its last frame is at `time`.
bool IsRideOfLevel(std::string_view base64, double time, const RideBounds& bounds);

inline constexpr double maxRaceSeconds = 3600;

// The four inputs of a race result: "time", "raceProgress", "collectedBonuses" and "record".
struct RaceInputs {
    double time = 0;  // s
    double progress = 0;
    int64_t bonuses = 0;
    std::string record;
};

// The inputs read strictly; none when one is missing, of the wrong kind or out of its range.
std::optional<RaceInputs> ReadRaceInputs(const nlohmann::json& input);

}  // namespace mv8k::localserver
