// mv8k-bench [--json] [--quick] [--level NAME] [--stage launch|race|drawn|restart]
// Runs the whole game with its real content, off screen, and measures it: the launch to a drawn menu as a
// returning player, the first load of a level, a race against a ghost without drawing, crashes and restarts, a
// drawn ride at 1280x720, crashes and restarts as the player sees them, and the peak memory. A first start fills a data
// folder; then each stage runs in a process of its own on that folder, as the game would. Prints a table of the figures
// with their targets, or with
// --json one object of them. Exits with 1 when a stage could not run; a missed target is a figure, not a failure.
//
// mv8k-bench --run STAGE --data-dir DIR runs one stage in this process on a data folder that a first start filled,
// and prints its figures as JSON: the benchmark's own stage processes, and the command to give a profiler.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/stages.h"
#include "engine/core/log.h"

extern char** environ;

namespace {

using namespace mv8k::bench;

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

constexpr int launches = 3;  // launches that launch_ms is the median of

double PeakRssMib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // ru_maxrss is in KiB
}

std::optional<std::string> RunStage(const std::string& stage, const StageOptions& options, Figures& figures) {
    if (stage == "launch") return MeasureLaunch(options, figures);
    if (stage == "race") return MeasureRace(options, figures);
    if (stage == "drawn") return MeasureDrawnRide(options, figures);
    return MeasureDrawnRestart(options, figures);
}

// Runs `stage` in a process of its own and takes in its figures; a one-line reason when it failed.
std::optional<std::string> SpawnStage(const std::string& stage, const StageOptions& options, Figures& figures) {
    std::vector<std::string> arguments = {
        "/proc/self/exe", "--run", stage, "--data-dir", options.dataFolder.string(), "--level", options.level};
    if (options.quick) arguments.push_back("--quick");
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) return "no pipe for the stage's process";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        return "the stage's process could not start";
    }
    std::string printed;
    char buffer[4096];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, got);
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "its process failed";
    if (!MergeFiguresJson(printed, figures)) return "its process printed no figures";
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    // Sound is mixed as on any machine but goes nowhere, unless the caller chose a device.
    setenv("ALSOFT_DRIVERS", "null", 0);
    StageOptions options;
    CLI::App app{"Measures the game: launch, loads, restarts, simulation, drawing and memory.", "mv8k-bench"};
    bool json = false;
    options.level = "SummitPass";
    app.add_flag("--json", json, "Print one JSON object instead of the table");
    app.add_flag("--quick", options.quick, "Short rides and few repeats: shows only that every stage runs");
    app.add_option("--level", options.level, "The level to race (SummitPass, the heaviest)");
    std::string only, run, dataFolder;
    const std::vector<std::string> stageNames = {"launch", "race", "drawn", "restart"};
    app.add_option("--stage", only, "Run only this stage after the first start")->check(CLI::IsMember(stageNames));
    app.add_option("--run", run, "Run this stage in this process and print its figures as JSON, as for a profiler")
        ->check(CLI::IsMember(stageNames))
        ->needs(app.add_option("--data-dir", dataFolder, "The data folder of a first start, for --run"));
    CLI11_PARSE(app, argc, argv);

    // Only what goes wrong reaches the terminal; the game's running commentary would drown the figures.
    mv8k::engine::Log::SetSink([](mv8k::engine::LogLevel level, std::string_view line, const auto*) {
        if (level != mv8k::engine::LogLevel::Info)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });

    Figures figures;
    figures.level = options.level;
    if (!run.empty()) {
        options.dataFolder = dataFolder;
        if (auto failure = RunStage(run, options, figures)) {
            std::fprintf(stderr, "mv8k-bench: %s: %s\n", run.c_str(), failure->c_str());
            return 1;
        }
        figures.peakRssMib = PeakRssMib();
        std::printf("%s\n", FiguresJson(figures).c_str());
        return 0;
    }

    TemporaryFolder data;
    if (data.path.empty()) {
        std::fprintf(stderr, "mv8k-bench: could not make a temporary data folder\n");
        return 1;
    }
    options.dataFolder = data.path;
    int status = 0;
    if (auto failure = FirstRun(options)) {
        std::fprintf(stderr, "mv8k-bench: first run: %s\n", failure->c_str());
        status = 1;
    }
    for (const std::string& stage : stageNames) {
        if (status != 0 || (!only.empty() && stage != only)) continue;
        std::vector<double> launchMs;
        for (int i = 0; i < (stage == "launch" && !options.quick ? launches : 1); ++i) {
            if (auto failure = SpawnStage(stage, options, figures)) {
                std::fprintf(stderr, "mv8k-bench: %s: %s\n", stage.c_str(), failure->c_str());
                status = 1;
                break;
            }
            launchMs.push_back(figures.launchMs);
        }
        if (stage == "launch" && status == 0) {
            std::sort(launchMs.begin(), launchMs.end());
            figures.launchMs = launchMs[launchMs.size() / 2];
        }
    }
    const std::string out = json ? FiguresJson(figures) + "\n" : FiguresTable(figures);
    std::fputs(out.c_str(), stdout);
    return status;
}
