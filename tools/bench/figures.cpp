/*
 * Turns the figures of a run into a table for people and into JSON for another process, and reads
 * that JSON back. All three functions walk the same array of rows, so a key, its field and its
 * target are stated once. A figure that was not measured is NaN in memory and null in the JSON,
 * and merging skips it. The level, the ride's time and the slowest restart appear only in the
 * table's last line.
 */
#include "bench/figures.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "foundation/json/hash.h"
#include "foundation/json/json_text.h"

namespace mv8k::bench {

namespace {

struct Row {
    const char* key;
    // A pointer to a member, so the same row can read a field of one Figures object and write it
    // in another.
    double Figures::*value;
    double target;
    bool atLeast;  // the target is a floor rather than a ceiling
    const char* unit;
};

constexpr Row rows[] = {{"launch_ms", &Figures::launchMs, 400, false, "ms"},
                        {"race_load_ms", &Figures::raceLoadMs, 300, false, "ms"},
                        {"restart_ms", &Figures::restartMs, 33, false, "ms"},
                        {"restart_drawn_ms", &Figures::restartDrawnMs, 400, false, "ms"},
                        {"sim_speedup", &Figures::simSpeedup, 100, true, "x"},
                        {"frame_over_physics", &Figures::frameOverPhysics, 1.5, false, ""},
                        {"allocs_per_frame", &Figures::allocsPerFrame, 0, false, ""},
                        {"fps_720p", &Figures::fps720p, 60, true, "fps"},
                        {"draw_calls", &Figures::drawCalls, 150, false, ""},
                        {"peak_rss_mib", &Figures::peakRssMib, 140, false, "MiB"}};

std::string Number(double value) {
    if (!std::isfinite(value)) return "null";
    // Fewer decimals for larger values: 412.3 prints as 412, 12.34 as 12.3 and 1.5 as 1.50.
    return fmt::format("{:.{}f}", value, std::fabs(value) >= 100 ? 0 : std::fabs(value) >= 10 ? 1 : 2);
}

}  // namespace

std::string FiguresTable(const Figures& figures) {
    std::string out = fmt::format("{:<20}{:>10}  {:<4}{:>10}\n", "key", "value", "", "target");
    for (const Row& row : rows) {
        const double value = figures.*row.value;
        const bool measured = std::isfinite(value);
        // A value equal to its target holds. Comparisons with NaN are false, so `measured` has to
        // be asked first below, or a missing figure would read as missed.
        const bool holds = row.atLeast ? value >= row.target : value <= row.target;
        out += fmt::format("{:<20}{:>10}  {:<4}{:>10}  {}\n", row.key, measured ? Number(value) : "-", row.unit,
                           fmt::format("{}{}", row.atLeast ? ">= " : "<= ", row.target),
                           !measured ? "not measured"
                           : holds   ? "ok"
                                     : "MISSED");
    }
    if (!figures.level.empty()) out += fmt::format("level {}", figures.level);
    if (std::isfinite(figures.rideSeconds)) out += fmt::format(", ghost race of {:.1f} s", figures.rideSeconds);
    if (std::isfinite(figures.restartWorstMs))
        out += fmt::format(", slowest restart {:.1f} ms", figures.restartWorstMs);
    return out + "\n";
}

std::string FiguresJson(const Figures& figures) {
    std::string out = "{";
    for (const Row& row : rows) {
        // The text starts as a single brace, so a length above 1 means that a field already stands
        // before this one.
        if (out.size() > 1) out += ",";
        const double value = figures.*row.value;
        // Written without the table's rounding, so that merging gets the measured value back. JSON
        // has no NaN, hence null.
        out += fmt::format("\"{}\":{}", row.key, std::isfinite(value) ? fmt::format("{}", value) : "null");
    }
    return out + "}";
}

bool MergeFiguresJson(std::string_view json, Figures& figures) {
    const foundation::JsonValue parsed = foundation::JsonText::Read(json);
    const foundation::Hash* object = parsed.object();
    if (!object) return false;
    for (const Row& row : rows) {
        const foundation::JsonValue* value = object->Find(row.key);
        // A number without a fraction may be read as an integer, so both types are accepted. Null,
        // a missing key or text matches neither and leaves the earlier figure alone.
        const double* number = value ? value->TryGet<double>() : nullptr;
        const int64_t* whole = value ? value->TryGet<int64_t>() : nullptr;
        if (!number && !whole) continue;
        const double measured = number ? *number : static_cast<double>(*whole);
        double& into = figures.*row.value;
        // Each process has its own peak, so 135 followed by 120 stays 135, while other figures
        // take the latest value. The finite check is needed because std::max with NaN as its first
        // argument returns the NaN.
        into = row.value == &Figures::peakRssMib && std::isfinite(into) ? std::max(into, measured) : measured;
    }
    return true;
}

}  // namespace mv8k::bench
