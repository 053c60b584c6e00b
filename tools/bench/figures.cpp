#include "bench/figures.h"

#include <cmath>

#include <fmt/format.h>

namespace mv8k::bench {

namespace {

struct Row {
    const char* key;
    double value;
    double target;
    bool atLeast;  // the target is a floor rather than a ceiling
    const char* unit;
};

std::vector<Row> Rows(const Figures& f) {
    return {{"menu_ms", f.menuMs, 1000, false, "ms"},
            {"race_load_ms", f.raceLoadMs, 300, false, "ms"},
            {"restart_ms", f.restartMs, 33, false, "ms"},
            {"restart_drawn_ms", f.restartDrawnMs, 400, false, "ms"},
            {"sim_speedup", f.simSpeedup, 60, true, "x"},
            {"frame_over_physics", f.frameOverPhysics, 3, false, ""},
            {"allocs_per_frame", f.allocsPerFrame, 5, false, ""},
            {"fps_720p", f.fps720p, 30, true, "fps"},
            {"draw_calls", f.drawCalls, 150, false, ""},
            {"peak_rss_mib", f.peakRssMib, 250, false, "MiB"}};
}

std::string Number(double value) {
    if (!std::isfinite(value)) return "null";
    return fmt::format("{:.{}f}", value, std::fabs(value) >= 100 ? 0 : std::fabs(value) >= 10 ? 1 : 2);
}

}  // namespace

std::string FiguresTable(const Figures& figures) {
    std::string out = fmt::format("{:<20}{:>10}  {:<4}{:>10}\n", "key", "value", "", "target");
    for (const Row& row : Rows(figures)) {
        const bool measured = std::isfinite(row.value);
        const bool holds = row.atLeast ? row.value >= row.target : row.value <= row.target;
        out += fmt::format("{:<20}{:>10}  {:<4}{:>10}  {}\n", row.key, measured ? Number(row.value) : "-", row.unit,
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
    for (const Row& row : Rows(figures)) {
        if (out.size() > 1) out += ",";
        out += fmt::format("\"{}\":{}", row.key, std::isfinite(row.value) ? fmt::format("{}", row.value) : "null");
    }
    return out + "}";
}

}  // namespace mv8k::bench
