#include <chrono>

#include "bench/bench_game.h"
#include "bench/stages.h"
#include "drive/driver.h"
#include "drive/script.h"

namespace mv8k::bench {

namespace {
// The first-run notices as a new player answers them, then time for the login to finish.
constexpr const char* firstRunScript = R"(notices
await MV8K
wait 3
)";
constexpr double menuPatience = 30;  // s before a menu that does not come up counts as a failure
}  // namespace

std::optional<std::string> FirstRun(const StageOptions& options) {
    drive::DriverOptions driving;
    driving.dataFolder = options.dataFolder;
    drive::Driver driver(driving);
    if (driver.Run(drive::Script::Parse("first run", firstRunScript)) != 0)
        return "the first start did not reach the menu";
    return std::nullopt;
}

std::optional<std::string> MeasureLaunch(const StageOptions& options, Figures& figures) {
    BenchGame game(options.dataFolder, false);
    std::string error;
    if (!game.Start(error)) return error;
    game.SetDrawing(true);
    if (!game.FramesUntil(BenchGame::MenuUsable, menuPatience)) return "the menu did not come up";
    figures.launchMs = SecondsSinceProcessStart() * 1000;
    return std::nullopt;
}

}  // namespace mv8k::bench
