/*
 * Plays a parsed script against a real game in this process, on a simulated clock instead of the
 * machine's. Run starts the game, then hands the steps one by one to RunStep, whose handlers move
 * the game on through Frame and answer with nothing on success or a one-line reason, which ends
 * the run. Clock, game and input feed are shared by the handlers, so Start must have succeeded
 * before any of them runs. With a data folder given, the clock's reading is noted there, so that a
 * later run on that folder carries on from it.
 */
#include "drive/driver.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <stdlib.h>

#include "drive/input_feed.h"
#include "drive/race_run.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time/clock.h"
#include "engine/net/http_client.h"
#include "engine/render/window.h"
#include "engine/scene/engine_loop.h"
#include "engine/scene/scene.h"
#include "programs/runtime/game.h"

namespace mv8k::drive {
namespace {

// Where a data folder keeps the simulated clock's last reading, in ticks.
constexpr const char* clockFileName = "drive-clock";

}  // namespace

// Picks the time at which the simulated clock starts. Say the fixed start is 100, the note holds
// 500 and the real time is 800: a folder left alone since the note gives 500, one written to later
// gives 800. No folder, or an empty one, gives 100, which is also the floor for the other cases,
// so scripts on new folders see the same time in each run.
engine::DateTime ClockStart(const std::optional<std::filesystem::path>& folder, engine::DateTime realNow) {
    namespace fs = std::filesystem;
    const engine::DateTime fixed = engine::FakeClock().utcNow();
    std::error_code failed;
    if (!folder || !fs::is_directory(*folder, failed) || fs::is_empty(*folder, failed) || failed) return fixed;
    // The last run's reading holds while that run was the last to touch the folder.
    const fs::path note = *folder / clockFileName;
    std::ifstream file(note);
    int64_t kept = 0;
    // Text that is no number, zero, a negative value or one from half the largest date upwards
    // counts as no reading. The folder is then treated as touched and the real time decides.
    const bool read = static_cast<bool>(file >> kept) && kept > 0 && kept < engine::DateTime::MaxValue().ticks / 2;
    const fs::file_time_type noted = fs::last_write_time(note, failed);
    bool touched = !read || failed;
    // One file newer than the note is enough, so the walk stops there. The note itself is left
    // out, and a file with exactly the note's write time does not count as newer.
    for (auto entry = fs::recursive_directory_iterator(*folder, failed); !touched && !failed && entry != fs::end(entry);
         entry.increment(failed))
        touched = entry->path() != note && entry->last_write_time(failed) > noted;
    touched = touched || failed;  // a folder that cannot be read through counts as written since
    int64_t ticks = read ? kept : 0;
    if (touched) ticks = std::max(ticks, realNow.ticks);
    return {std::max(ticks, fixed.ticks), engine::DateTimeKind::Utc};
}

// Splits at the first x, so "1280x720" gives 1280 by 720. Both sides must lie between 16 and 8192,
// ends included; a fraction is cut off, not rounded.
std::optional<glm::ivec2> ParseSize(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = ParseNumber(text.substr(0, x));
    const auto height = ParseNumber(text.substr(x + 1));
    if (!width || !height || *width < 16 || *height < 16 || *width > 8192 || *height > 8192) return std::nullopt;
    return glm::ivec2(static_cast<int>(*width), static_cast<int>(*height));
}

Driver::Driver(DriverOptions options) : _options(std::move(options)) {}

// The order matters. The game ends while the simulated clock is still installed, and before
// KeepClock writes the note: files saved during the shutdown are then no newer than the note, and
// the next ClockStart does not take them for a later change. The temporary folder goes last, when
// the game no longer uses it.
Driver::~Driver() {
    _stallWatch.Doing("the game's end");
    _feed.reset();
    _game.reset();
    KeepClock();
    engine::Clock::Install(nullptr);
    std::error_code ignored;
    if (!_temporaryFolder.empty()) std::filesystem::remove_all(_temporaryFolder, ignored);
}

// Returns 0 when all steps passed, or 1 at the first failure, which leaves the remaining steps
// unrun. A step fails by its own reason, by an exception or, unless errors are allowed, by raising
// the log's error count, even if its handler reported success.
int Driver::Run(const Script& script) {
    std::string error;
    _stallWatch.Doing(script.name + ": the game's start");
    if (!Start(script, error)) {
        std::fprintf(stderr, "%s: %s\n", script.name.c_str(), error.c_str());
        return 1;
    }
    // The log's count is a running total, so it serves as the baseline that the count after a step
    // is compared with.
    int errors = engine::Log::errorCount();
    if (errors > 0 && !_options.allowErrors) {
        std::fprintf(stderr, "%s: an error was logged while the game started\n", script.name.c_str());
        return 1;
    }
    for (const auto& step : script.steps) {
        std::optional<std::string> failure;
        _stallWatch.Doing(fmt::format("{}:{}: {} {}", script.name, step.line, step.verb, step.argument));
        try {
            failure = RunStep(step);
        } catch (const std::exception& fault) {
            failure = fmt::format("the step failed with a fault: {}", fault.what());
        }
        if (failure) {
            std::fprintf(stderr, "%s:%d: %s %s: %s\n", script.name.c_str(), step.line, step.verb.c_str(),
                         step.argument.c_str(), failure->c_str());
            return 1;
        }
        // Only the script's first step may find the starting scene already standing; from here on
        // LoadScene loads even the scene that is active.
        _fresh = false;
        const int now = engine::Log::errorCount();
        if (now > errors && !_options.allowErrors) {
            std::fprintf(stderr, "%s:%d: %s %s: an error was logged\n", script.name.c_str(), step.line,
                         step.verb.c_str(), step.argument.c_str());
            return 1;
        }
        errors = now;
    }
    return 0;
}

int Driver::ListLevels() {
    std::string error;
    if (!Start(Script{}, error)) {
        std::fprintf(stderr, "mv8k-drive: %s\n", error.c_str());
        return 1;
    }
    for (const auto& level : RaceRun::Levels()) std::printf("%s\n", level.c_str());
    return 0;
}

// Builds the game in a fixed order: data folder, options, clock, game, input, first frame. On
// failure it returns false and leaves what was made so far to the destructor.
bool Driver::Start(const Script& script, std::string& error) {
    programs::GameOptions game;
    if (_options.dataFolder) {
        game.dataFolder = *_options.dataFolder;
    } else {
        std::string pattern = (std::filesystem::temp_directory_path() / "mv8k-drive-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            error = "could not make a temporary data folder";
            return false;
        }
        // mkdtemp has replaced the X's with the name of the folder it made. Only such a folder is
        // remembered here, so the destructor never deletes one that the caller gave.
        _temporaryFolder = pattern;
        game.dataFolder = _temporaryFolder;
    }
    // A script that begins by going to a scene starts the game there rather than in its first scene.
    if (_options.scene)
        game.scene = *_options.scene;
    else if (!script.steps.empty() && script.steps.front().verb == "scene")
        game.scene = script.steps.front().argument;
    game.size = _options.size;
    game.offscreen = !_options.window;
    game.tutorial = _options.tutorial;

    // Before the game makes its files in the folder.
    _clock = std::make_shared<engine::FakeClock>(ClockStart(_options.dataFolder, engine::SystemClock().utcNow()));
    engine::Clock::Install(_clock);
    // Kept for Relaunch, which must start the next game on the same folder and with the same
    // settings.
    _gameOptions = std::make_unique<programs::GameOptions>(game);
    _game = std::make_unique<programs::Game>(game);
    // Before the game's Start, so that random numbers drawn while it starts follow the seed too.
    if (_options.seed) engine::Random::Reset(*_options.seed);
    if (!_game->Start(error)) return false;
    RaceRun::WatchResults();
    _game->SetDrawing(_options.window);
    _feed = _options.window ? InputFeed::Desktop("MV8K", error) : InputFeed::Simulated();
    if (!_feed) return false;
    // The first scene stands at the end of the first frame.
    Frame();
    return true;
}

// Passes the argument on as plain text; each handler checks its own and words its own complaint. A
// new verb needs a branch here and a place in the message at the end.
std::optional<std::string> Driver::RunStep(const Step& step) {
    const std::string& verb = step.verb;
    const std::string& argument = step.argument;
    if (verb == "wait") return Wait(argument);
    if (verb == "await") return Await(argument);
    if (verb == "gone") return Gone(argument);
    if (verb == "click") return Click(argument);
    if (verb == "highlight") return Highlight();
    if (verb == "notices") return Notices();
    if (verb == "file") return FileStep(argument);
    if (verb == "type") return Type(argument);
    if (verb == "key") return KeyStep(argument);
    if (verb == "scroll") return Scroll(argument);
    if (verb == "scene") return LoadScene(argument);
    if (verb == "shot") return Shot(argument);
    if (verb == "resize") return Resize(argument);
    if (verb == "server") return ServerStep(argument);
    if (verb == "relaunch") return Relaunch();
    if (verb == "away") return Away(argument);
    if (verb == "pause") return Pause(argument);
    if (verb == "race") return Race(argument);
    if (verb == "ride") return Ride(argument);
    if (verb == "pace") return Pace(argument);
    if (verb == "continued") return Continued(argument);
    if (verb == "monkey") return Monkey(argument);
    if (verb == "dump") {
        Dump();
        return std::nullopt;
    }
    return fmt::format(
        "no such step; expected wait, await, gone, click, highlight, notices, file, type, key, scroll, scene, shot, "
        "resize, server, relaunch, pause, away, race, ride, pace, continued, monkey or dump");
}

void Driver::Frame() {
    // While a transfer is under way, a frame takes (up to) the real time it stands for, so that the game's timeouts
    // measure the network's real delays.
    auto& http = engine::HttpClient::Instance();
    if (http.hasPending()) http.Wait(frameSeconds);
    // The clock moves first, so that the game's frame already reads the time it stands for.
    _clock->AdvanceSeconds(frameSeconds);
    _game->Frame();
    _stallWatch.FrameDone();
    RaceRun::CountFrame();
}

// Without an argument it waits one frame. Seconds are rounded to the nearest frame, with at least
// one: at 60 frames a second, 2.5 would give 150 frames and 0 would still give one.
std::optional<std::string> Driver::Wait(const std::string& argument) {
    const auto seconds = argument.empty() ? std::optional<double>(frameSeconds) : ParseNumber(argument);
    if (!seconds || *seconds < 0 || *seconds > 3600) return "expected seconds of game time, such as 2.5";
    const auto frames = std::max<int64_t>(1, static_cast<int64_t>(std::llround(*seconds / frameSeconds)));
    for (int64_t i = 0; i < frames; ++i) Frame();
    return std::nullopt;
}

// Runs at least one frame, whatever the feed's patience. That patience is measured in real time,
// while each try also moves the game's clock by a frame, so a slow desktop costs game time as
// well.
std::optional<std::string> Driver::Send(const InputEvent& event) {
    _feed->Send(event);
    const auto started = std::chrono::steady_clock::now();
    do {
        Frame();
        if (_feed->Arrived(event)) return std::nullopt;
        // Real events take real time to come through the desktop.
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    } while (std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() < _feed->patience());
    return "the game never saw the event from the desktop";
}

std::optional<std::string> Driver::LoadScene(const std::string& name) {
    if (name.empty()) return "expected a scene's name";
    // The game started in the script's first scene: it stands already.
    if (_fresh && engine::SceneManager::Instance().activeScene().name() == name) return std::nullopt;
    const auto load = engine::SceneManager::Instance().LoadSceneAsync(name);
    if (!FramesUntil([&] { return load->isDone(); }, awaitSeconds)) return "the scene did not load in time";
    // A load that failed is done too, so success is asked for separately.
    if (!load->succeeded()) return "there is no such scene, or it could not be built";
    Frame();  // its behaviours start
    return std::nullopt;
}

std::optional<std::string> Driver::Resize(const std::string& argument) {
    const auto size = ParseSize(argument);
    if (!size) return "expected a size such as 1920x1080";
    engine::Window& window = _game->window();
    // The new size may take some frames to arrive, hence the wait until the window reports exactly
    // what was asked.
    window.SetSize(*size);
    if (!FramesUntil([&] { return window.size() == *size; }, 1)) return "the window kept its size";
    Frame();  // the interface lays itself out for the new size
    return std::nullopt;
}

// The in-process game server down (its requests fail as with no network) or up again on the same port.
std::optional<std::string> Driver::ServerStep(const std::string& argument) {
    if (argument == "down") {
        _game->StopServer();
        return std::nullopt;
    }
    if (argument != "up") return "expected down or up";
    std::string error;
    if (!_game->RestartServer(error)) return "the server could not start again: " + error;
    return std::nullopt;
}

// The player leaves the game in the background for that long, on both the game's and the server's clock, and
// comes back to it.
std::optional<std::string> Driver::Away(const std::string& argument) {
    const auto seconds = ParseNumber(argument);
    if (!seconds || *seconds <= 0 || *seconds > 30 * 86400) return "expected seconds away, such as 72000";
    engine::Window& window = _game->window();
    // The frame after this lets the game run once as paused before the time jumps. The whole
    // absence then passes between two frames: 72000 seconds are 20 hours, without the frames that
    // Wait would run for them. The limit is 30 days.
    window.paused(true);
    Frame();
    _clock->AdvanceSeconds(*seconds);
    // Notes the time after the jump, and makes the note newer than what the game saved on being
    // paused.
    KeepClock();
    window.paused(false);
    Frame();
    return std::nullopt;
}

// Does nothing for a temporary folder, which does not outlive the driver, or when Start failed
// before making the clock. The note's write time counts as much as its number: ClockStart compares
// the other files with it.
void Driver::KeepClock() const {
    if (!_options.dataFolder || !_clock) return;
    std::ofstream file(*_options.dataFolder / clockFileName, std::ios::trunc);
    file << _clock->utcNow().ticks << '\n';
}

// Unlike Away, this leaves the clock alone and keeps the game in the background over the following
// steps, until a step turns it off.
std::optional<std::string> Driver::Pause(const std::string& argument) {
    if (argument != "on" && argument != "off") return "expected on (the game goes to the background) or off";
    engine::EngineLoop::Instance().ApplicationPause(argument == "on");
    Frame();
    return std::nullopt;
}

// The old game is gone before the new one is built, so two never share the data folder. The clock
// lives on, so the new game starts at the time the old one reached.
std::optional<std::string> Driver::Relaunch() {
    _game.reset();
    KeepClock();
    _game = std::make_unique<programs::Game>(*_gameOptions);
    std::string error;
    if (!_game->Start(error)) return "the game could not start again: " + error;
    RaceRun::WatchResults();
    _game->SetDrawing(_options.window);
    _feed = _options.window ? InputFeed::Desktop("MV8K", error) : InputFeed::Simulated();
    if (!_feed) return "the input could not reach the game again: " + error;
    // The new feed has been sent no keys yet, so the record of held race keys starts empty with
    // it.
    _heldRaceKeys = {};
    Frame();
    return std::nullopt;
}

}  // namespace mv8k::drive
