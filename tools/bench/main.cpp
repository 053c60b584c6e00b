// mv8k-bench [--json] [--quick] [--level NAME] [--stage menu|race|drawn|restart]
// Runs the whole game with its real content, off screen, and measures it: the menu's launch as a returning
// player, the first load of a level, a race against a ghost without drawing, crashes and restarts, a drawn
// ride at 1280x720, crashes and restarts as the player sees them, and the peak memory. Prints a table of the figures
// with their targets, or with --json one object of them. Exits with 1 when a stage could not run; a missed target is a
// figure, not a failure.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <stdlib.h>

#include "bench/stages.h"
#include "engine/core/log.h"

namespace {

// A fresh folder for the player's files, removed at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mv8k-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace mv8k::bench;
    // Sound is mixed as on any machine but goes nowhere, unless the caller chose a device.
    setenv("ALSOFT_DRIVERS", "null", 0);
    CLI::App app{"Measures the game: launch, loads, restarts, simulation, drawing and memory.", "mv8k-bench"};
    bool json = false;
    StageOptions options;
    options.level = "SummitPass";
    app.add_flag("--json", json, "Print one JSON object instead of the table");
    app.add_flag("--quick", options.quick, "Short rides and few repeats: shows only that every stage runs");
    app.add_option("--level", options.level, "The level to race (SummitPass, the heaviest)");
    std::string only;
    app.add_option("--stage", only, "Run only this stage after the first run, as for a profiler")
        ->check(CLI::IsMember({"menu", "race", "drawn", "restart"}));
    CLI11_PARSE(app, argc, argv);

    TemporaryFolder data;
    if (data.path.empty()) {
        std::fprintf(stderr, "mv8k-bench: could not make a temporary data folder\n");
        return 1;
    }
    options.dataFolder = data.path;
    // Only what goes wrong reaches the terminal; the game's running commentary would drown the figures.
    mv8k::engine::Log::SetSink([](mv8k::engine::LogLevel level, std::string_view line, const auto*) {
        if (level != mv8k::engine::LogLevel::Info)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });

    Figures figures;
    figures.level = options.level;
    const std::pair<const char*, std::function<std::optional<std::string>()>> stages[] = {
        {"first run", [&] { return FirstRun(options); }},
        {"menu", [&] { return MeasureMenu(options, figures); }},
        {"race", [&] { return MeasureRace(options, figures); }},
        {"drawn", [&] { return MeasureDrawnRide(options, figures); }},
        {"restart", [&] { return MeasureDrawnRestart(options, figures); }},
    };
    int status = 0;
    for (const auto& [name, stage] : stages) {
        if (!only.empty() && name != only && name != std::string("first run")) continue;
        if (auto failure = stage()) {
            std::fprintf(stderr, "mv8k-bench: %s: %s\n", name, failure->c_str());
            status = 1;
            break;
        }
    }
    const std::string out = json ? FiguresJson(figures) + "\n" : FiguresTable(figures);
    std::fputs(out.c_str(), stdout);
    return status;
}
