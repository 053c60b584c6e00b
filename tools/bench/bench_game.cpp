/*
 * Runs the whole game for a measurement, on a simulated or the real clock. The constructor settles
 * the clock and builds the game, Start opens it and attaches the simulated input, and each Frame
 * then moves it on by one step. Elapsed turns the frame count or the real time into the seconds
 * that FramesUntil uses as its limit.
 */
#include "bench/bench_game.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include <time.h>
#include <unistd.h>

#include "app/components/app_component_registry.h"
#include "drive/input_feed.h"
#include "drive/interface_view.h"
#include "engine/core/time/clock.h"
#include "engine/net/http_client.h"
#include "entry/loader/app_loader_manager.h"
#include "meta/core/menu_loader_interfaces.h"
#include "programs/runtime/game.h"

namespace mv8k::bench {

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double SecondsSinceProcessStart() {
    // The 22nd field of the process's status, after its name in parentheses: its start in ticks since boot.
    std::ifstream file("/proc/self/stat");
    std::string status((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Searching for the last parenthesis matters because the process name may itself contain
    // spaces and parentheses. Skipping two characters lands on field 3, so the loop reads fields 3
    // to 21 and leaves the 22nd next.
    std::istringstream fields(status.substr(status.rfind(')') + 2));
    std::string field;
    for (int i = 3; i < 22; ++i) fields >> field;
    unsigned long long startTicks = 0;
    fields >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double sinceBoot = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    return sinceBoot - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

BenchGame::BenchGame(const std::filesystem::path& dataFolder, bool simulatedClock, glm::ivec2 size) {
    // The clock is settled before the game is built, so the game never sees another one.
    if (simulatedClock) {
        _clock = std::make_shared<engine::FakeClock>();
        engine::Clock::Install(_clock);
    } else {
        engine::Clock::Reset();
    }
    programs::GameOptions options;
    options.dataFolder = dataFolder;
    options.offscreen = true;
    options.size = size;
    options.tutorial = false;  // the stages go straight to the screens they measure
    _game = std::make_unique<programs::Game>(options);
}

BenchGame::~BenchGame() {
    // The feed goes before the game, and the clock is replaced last, so the game is still torn
    // down on the clock it ran on.
    _feed.reset();
    _game.reset();
    engine::Clock::Install(nullptr);
}

bool BenchGame::Start(std::string& error) {
    // After a failure there is no feed, so feed() must not be used.
    if (!_game->Start(error)) return false;
    _game->SetDrawing(false);
    _feed = drive::InputFeed::Simulated();
    // Restarted here so that Elapsed on the real clock leaves out the time that Start took.
    _started = std::chrono::steady_clock::now();
    return true;
}

void BenchGame::SetDrawing(bool drawing) {
    _game->SetDrawing(drawing);
}

void BenchGame::Frame() {
    if (_clock) {
        // A transfer takes the real time it needs, as in the driver.
        auto& http = engine::HttpClient::Instance();
        // Simulated frames run back to back, so without this wait many of them could pass during
        // one short transfer.
        if (http.hasPending()) http.Wait(frameSeconds);
        _clock->AdvanceSeconds(frameSeconds);
    }
    _game->Frame();
    ++_frames;
}

double BenchGame::Elapsed() const {
    // On the simulated clock 90 frames are 1.5 s, however long they really took.
    return _clock ? static_cast<double>(_frames) * frameSeconds : SecondsSince(_started);
}

bool BenchGame::MenuUsable() {
    // A component that is not registered counts as not ready, so this can be polled while the game
    // is still loading.
    auto loader = app::AppComponentRegistry::Get<entry::AppLoaderManager>();
    auto menu = app::AppComponentRegistry::Get<meta::IMenuHelper>();
    if (!loader || !loader->isAppInited() || !menu || !menu->IsMenuSceneActive()) return false;
    for (const auto& control : drive::InterfaceView::Controls())
        if (control.interactable) return true;
    return false;
}

}  // namespace mv8k::bench
