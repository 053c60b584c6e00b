#include "drive/driver.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <thread>

#include <fmt/format.h>
#include <stdlib.h>

#include "drive/frame_picture.h"
#include "drive/input_feed.h"
#include "drive/interface_view.h"
#include "drive/key_names.h"
#include "drive/race_run.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/net/http_client.h"
#include "engine/render/window.h"
#include "engine/scene/engine_loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "programs/runtime/game.h"

namespace mv8k::drive {

namespace {
constexpr double awaitSeconds = 30;  // game time that await and scene loads are given
const std::filesystem::path shotsFolder = "build/shots";

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string JsonText(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20)
                    out += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
                else
                    out += c;
        }
    }
    return out + "\"";
}

std::string JsonItems(const std::vector<ScreenItem>& items, bool controls) {
    std::string out = "[";
    for (const auto& item : items) {
        if (out.size() > 1) out += ",";
        out += fmt::format(R"({{"name":{},"text":{},"rect":[{:.1f},{:.1f},{:.1f},{:.1f}])", JsonText(item.name),
                           JsonText(item.text), item.rect.x, item.rect.y, item.rect.width, item.rect.height);
        if (controls) out += fmt::format(R"(,"interactable":{})", item.interactable);
        out += "}";
    }
    return out + "]";
}
}  // namespace

std::optional<glm::ivec2> ParseSize(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = ParseNumber(text.substr(0, x));
    const auto height = ParseNumber(text.substr(x + 1));
    if (!width || !height || *width < 16 || *height < 16 || *width > 8192 || *height > 8192) return std::nullopt;
    return glm::ivec2(static_cast<int>(*width), static_cast<int>(*height));
}

Driver::Driver(DriverOptions options) : _options(std::move(options)) {}

Driver::~Driver() {
    _feed.reset();
    _game.reset();
    engine::Clock::Install(nullptr);
    std::error_code ignored;
    if (!_temporaryFolder.empty()) std::filesystem::remove_all(_temporaryFolder, ignored);
}

int Driver::Run(const Script& script) {
    std::string error;
    if (!Start(script, error)) {
        std::fprintf(stderr, "%s: %s\n", script.name.c_str(), error.c_str());
        return 1;
    }
    int errors = engine::Log::errorCount();
    if (errors > 0 && !_options.allowErrors) {
        std::fprintf(stderr, "%s: an error was logged while the game started\n", script.name.c_str());
        return 1;
    }
    for (const auto& step : script.steps) {
        std::optional<std::string> failure;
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

    _clock = std::make_shared<engine::FakeClock>();
    engine::Clock::Install(_clock);
    _gameOptions = std::make_unique<programs::GameOptions>(game);
    _game = std::make_unique<programs::Game>(game);
    if (_options.seed) engine::Random::Reset(*_options.seed);
    if (!_game->Start(error)) return false;
    _game->SetDrawing(_options.window);
    _feed = _options.window ? InputFeed::Desktop("MV8K", error) : InputFeed::Simulated();
    if (!_feed) return false;
    // The first scene stands at the end of the first frame.
    Frame();
    return true;
}

std::optional<std::string> Driver::RunStep(const Step& step) {
    const std::string& verb = step.verb;
    const std::string& argument = step.argument;
    if (verb == "wait") return Wait(argument);
    if (verb == "await") return Await(argument);
    if (verb == "click") return Click(argument);
    if (verb == "type") return Type(argument);
    if (verb == "key") return KeyStep(argument);
    if (verb == "scroll") return Scroll(argument);
    if (verb == "scene") return LoadScene(argument);
    if (verb == "shot") return Shot(argument);
    if (verb == "resize") return Resize(argument);
    if (verb == "server") return ServerStep(argument);
    if (verb == "relaunch") return Relaunch();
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
        "no such step; expected wait, await, click, type, key, scroll, scene, shot, resize, server, relaunch, race, "
        "ride, pace, continued, monkey or dump");
}

void Driver::Frame() {
    // While a transfer is under way, a frame takes (up to) the real time it stands for, so that the game's timeouts
    // measure the network's real delays.
    auto& http = engine::HttpClient::Instance();
    if (http.hasPending()) http.Wait(frameSeconds);
    _clock->AdvanceSeconds(frameSeconds);
    _game->Frame();
}

template <class Done>
bool Driver::FramesUntil(Done done, double seconds) {
    const auto frames = static_cast<int64_t>(std::ceil(seconds / frameSeconds));
    for (int64_t i = 0; i < frames; ++i) {
        if (done()) return true;
        Frame();
    }
    return done();
}

std::optional<std::string> Driver::Wait(const std::string& argument) {
    const auto seconds = argument.empty() ? std::optional<double>(frameSeconds) : ParseNumber(argument);
    if (!seconds || *seconds < 0 || *seconds > 3600) return "expected seconds of game time, such as 2.5";
    const auto frames = std::max<int64_t>(1, static_cast<int64_t>(std::llround(*seconds / frameSeconds)));
    for (int64_t i = 0; i < frames; ++i) Frame();
    return std::nullopt;
}

std::optional<std::string> Driver::Await(const std::string& text) {
    if (text.empty()) return "expected the text of a label";
    if (FramesUntil([&] { return InterfaceView::AnyLabelHolds(text); }, awaitSeconds)) return std::nullopt;
    return fmt::format("no visible label held it after {} s of game time", awaitSeconds);
}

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

std::optional<std::string> Driver::Click(const std::string& text) {
    if (text.empty()) return "expected a control's label or name";
    const auto controls = InterfaceView::Controls();
    const ScreenItem* control = InterfaceView::FindControl(controls, text);
    if (!control) return "no visible control has this label or name";
    if (!control->interactable) return "the control cannot be pressed now";
    const glm::vec2 at = control->rect.center();
    using Kind = InputEvent::Kind;
    for (const Kind kind : {Kind::MovePointer, Kind::PressPointer, Kind::ReleasePointer})
        if (auto failure = Send({kind, at})) return failure;
    return std::nullopt;
}

std::optional<std::string> Driver::Type(const std::string& text) {
    if (text.empty()) return "expected the text to type";
    return Send({InputEvent::Kind::Text, {}, engine::Key::None, text});
}

std::optional<std::string> Driver::KeyStep(const std::string& argument) {
    const auto space = argument.find(' ');
    const std::string name = argument.substr(0, space);
    const std::string action = space == std::string::npos ? "tap" : argument.substr(space + 1);
    const auto key = KeyFromName(name);
    if (!key) return fmt::format("no key named '{}'", name);
    using Kind = InputEvent::Kind;
    if (action == "down") return Send({Kind::PressKey, {}, *key});
    if (action == "up") return Send({Kind::ReleaseKey, {}, *key});
    if (action != "tap") return "expected down, up or tap after the key";
    if (auto failure = Send({Kind::PressKey, {}, *key})) return failure;
    return Send({Kind::ReleaseKey, {}, *key});
}

// scroll NOTCHES [TEXT]: turns the wheel (up is positive) over the control, label or interface object TEXT,
// or where the pointer is.
std::optional<std::string> Driver::Scroll(const std::string& argument) {
    const auto space = argument.find(' ');
    const auto notches = ParseNumber(argument.substr(0, space));
    if (!notches || *notches == 0 || std::fabs(*notches) > 100) return "expected notches of the wheel, such as -3";
    using Kind = InputEvent::Kind;
    if (space != std::string::npos) {
        const std::string text = argument.substr(space + 1);
        auto items = InterfaceView::Controls();
        const ScreenItem* over = InterfaceView::FindControl(items, text);
        std::optional<engine::Rect> rect;
        if (over) {
            rect = over->rect;
        } else {
            items = InterfaceView::Labels();
            over = InterfaceView::FindControl(items, text);
            rect = over ? std::optional(over->rect) : InterfaceView::ObjectRect(text);
        }
        if (!rect) return fmt::format("nothing visible is labelled or named '{}'", text);
        if (auto failure = Send({Kind::MovePointer, rect->center()})) return failure;
    }
    InputEvent scroll{Kind::Scroll};
    scroll.notches = static_cast<float>(*notches);
    return Send(scroll);
}

std::optional<std::string> Driver::LoadScene(const std::string& name) {
    if (name.empty()) return "expected a scene's name";
    // The game started in the script's first scene: it stands already.
    if (_fresh && engine::SceneManager::Instance().activeScene().name() == name) return std::nullopt;
    const auto load = engine::SceneManager::Instance().LoadSceneAsync(name);
    if (!FramesUntil([&] { return load->isDone(); }, awaitSeconds)) return "the scene did not load in time";
    if (!load->succeeded()) return "there is no such scene, or it could not be built";
    Frame();  // its behaviours start
    return std::nullopt;
}

std::optional<std::string> Driver::Shot(const std::string& file) {
    std::filesystem::path path = file;
    if (path.extension() != ".png") return "expected a file name ending in .png";
    if (path.is_relative()) path = shotsFolder / path;
    std::optional<std::string> failure;
    // Subscribed now, this comes after everything else that draws.
    auto& loop = engine::EngineLoop::Instance();
    engine::Subscription reading = loop.rendering.Subscribe([&] {
        std::string error;
        if (!SaveFramePicture(path, error)) failure = error;
    });
    _game->SetDrawing(true);
    Frame();
    _game->SetDrawing(_options.window);
    return failure;
}

std::optional<std::string> Driver::Resize(const std::string& argument) {
    const auto size = ParseSize(argument);
    if (!size) return "expected a size such as 1920x1080";
    engine::Window& window = _game->window();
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

std::optional<std::string> Driver::Relaunch() {
    _game.reset();
    _game = std::make_unique<programs::Game>(*_gameOptions);
    std::string error;
    if (!_game->Start(error)) return "the game could not start again: " + error;
    _game->SetDrawing(_options.window);
    _feed = _options.window ? InputFeed::Desktop("MV8K", error) : InputFeed::Simulated();
    if (!_feed) return "the input could not reach the game again: " + error;
    _heldRaceKeys = {};
    Frame();
    return std::nullopt;
}

// Rectangles in pixels, origin bottom left. The game has no forms yet, so that list stays empty.
void Driver::Dump() {
    std::printf("{\"forms\":[],\"labels\":%s,\"controls\":%s}\n", JsonItems(InterfaceView::Labels(), false).c_str(),
                JsonItems(InterfaceView::Controls(), true).c_str());
    std::fflush(stdout);
}

// race LEVEL: starts the race level with the default bike and rider, and waits until the bike stands at its start.
std::optional<std::string> Driver::Race(const std::string& level) {
    // The game's start-up ends in its first scene past the boot; the race goes in after it.
    const auto started = [] {
        const engine::Scene& scene = engine::SceneManager::Instance().activeScene();
        return scene.isLoaded() && scene.name() != "Boot";
    };
    if (!FramesUntil(started, awaitSeconds)) return "the game did not finish starting";
    Frame();
    if (auto failure = RaceRun::Start(level)) return failure;
    if (!FramesUntil([] { return RaceRun::IsRiding(); }, awaitSeconds))
        return fmt::format("the race did not start in time ({})", RaceRun::State());
    return std::nullopt;
}

// continued SECONDS: the run under way went on from the checkpoint of the last crash, its clock set to the time
// it had there plus SECONDS.
std::optional<std::string> Driver::Continued(const std::string& argument) {
    const auto seconds = ParseNumber(argument);
    if (!seconds || *seconds < 0 || *seconds > 60) return "expected the penalty in seconds, such as 2";
    return RaceRun::CheckContinued(static_cast<float>(*seconds));
}

// ride [SECONDS]: the autopilot works the five race keys; for SECONDS of game time, or else until the run is
// finished (failing when it is not after two minutes). The keys are let go at the end.
std::optional<std::string> Driver::Ride(const std::string& argument) {
    constexpr double untilFinish = 120;
    std::optional<double> seconds;
    if (!argument.empty()) {
        seconds = ParseNumber(argument);
        if (!seconds || *seconds <= 0 || *seconds > 600) return "expected seconds of game time, such as 5";
    }
    const auto frames = static_cast<int64_t>(std::ceil(seconds.value_or(untilFinish) / frameSeconds));
    for (int64_t i = 0; i < frames && (seconds || !RaceRun::Finished()); ++i) {
        HoldRaceKeys(*_feed, RaceRun::Autopilot(_cruise), _heldRaceKeys);
        Frame();
    }
    HoldRaceKeys(*_feed, {}, _heldRaceKeys);
    Frame();
    if (seconds || RaceRun::Finished()) {
        if (!seconds) {
            std::printf("{\"finished\":true,\"time\":%.3f,\"crashes\":%d,\"record\":%s}\n", RaceRun::FinishTime(),
                        RaceRun::Crashes(), JsonText(RaceRun::Record()).c_str());
            std::fflush(stdout);
        }
        return std::nullopt;
    }
    return fmt::format("the run was not finished after {} s of game time ({} crashes)", untilFinish,
                       RaceRun::Crashes());
}

// pace M/S: the speed that the autopilot of later rides holds, from 2 to 20 m/s (9 unless set).
std::optional<std::string> Driver::Pace(const std::string& argument) {
    const auto cruise = ParseNumber(argument);
    if (!cruise || *cruise < 2 || *cruise > 20) return "expected a speed in m/s from 2 to 20, such as 7.5";
    _cruise = static_cast<float>(*cruise);
    return std::nullopt;
}

}  // namespace mv8k::drive
