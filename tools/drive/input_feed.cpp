/*
 * Brings a script's input events to the game in one of two ways. The simulated feed queues them
 * and hands them to the engine's Input when a frame starts; the desktop feed has xdotool produce
 * real events and watches Input to see them come in. Both work from the loop's frameStarted
 * signal, so frames must run between Send and a check of Arrived.
 */
#include "drive/input_feed.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include "drive/key_names.h"
#include "engine/render/window.h"
#include "engine/scene/engine_loop.h"

extern char** environ;

namespace mv8k::drive {

namespace {
using Kind = InputEvent::Kind;
using engine::Input;

class SimulatedFeed final : public InputFeed {
public:
    SimulatedFeed() {
        _subscription = engine::EngineLoop::Instance().frameStarted.Subscribe([this] { Deliver(); });
    }

    void Send(const InputEvent& event) override {
        _queue.push_back(event);
        _delivered = false;
    }
    // One flag serves for whichever event is asked about, because Deliver empties the whole queue
    // at once, in the order sent.
    bool Arrived(const InputEvent&) const override { return _delivered; }

private:
    void Deliver() {
        Input& input = Input::Instance();
        for (const auto& event : _queue) {
            switch (event.kind) {
                case Kind::MovePointer: input.MoveMouse(event.at); break;
                case Kind::PressPointer: input.PressMouse(0, event.at); break;
                case Kind::ReleasePointer: input.ReleaseMouse(0, event.at); break;
                case Kind::PressKey: input.PressKey(event.key); break;
                case Kind::ReleaseKey: input.ReleaseKey(event.key); break;
                case Kind::Text: input.TypeText(event.text); break;
                case Kind::Scroll: input.Scroll({0, event.notches}); break;
            }
        }
        _queue.clear();
        _delivered = true;
    }

    std::vector<InputEvent> _queue;
    bool _delivered = true;
    // Declared last and so destroyed first, before the queue that its callback works on.
    engine::Subscription _subscription;
};

// Runs the desktop's input tool with these arguments (no shell between); its exit status, or -1.
int RunTool(const std::vector<std::string>& arguments) {
    // The pointers refer to the strings in `arguments`, which outlive the call; the closing null
    // marks the end of the list.
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // What the tool prints is no result of the script's.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Redirects descriptor 1, standard output; the tool's error messages still come through.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number directly, so anything but 0 means that there is no
    // child to wait for.
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    // A tool ended by a signal has no exit status and counts as -1 too.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The first line that a tool prints, or nothing.
std::string ReadTool(const std::string& command) {
    // Stays empty when the command cannot be started or prints nothing, which the caller takes as
    // not found.
    std::string line;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[128];
        if (std::fgets(buffer, sizeof buffer, pipe)) line = buffer;
        pclose(pipe);
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

class DesktopFeed final : public InputFeed {
public:
    explicit DesktopFeed(std::string window) : _window(std::move(window)) {
        _subscription = engine::EngineLoop::Instance().frameStarted.Subscribe([this] { Observe(); });
    }

    void Send(const InputEvent& event) override {
        // Text and wheel turns are counted from the latest Send, so an event has to be seen to
        // arrive before the next one is sent.
        _typed.clear();
        _scrolled = 0;
        switch (event.kind) {
            case Kind::MovePointer: {
                const glm::ivec2 point = WindowPoint(event.at);
                Tool({"mousemove", "--window", _window, std::to_string(point.x), std::to_string(point.y)});
                break;
            }
            case Kind::PressPointer: Tool({"mousedown", "1"}); break;
            case Kind::ReleasePointer: Tool({"mouseup", "1"}); break;
            case Kind::PressKey: Tool({"keydown", std::string(DesktopKeyName(event.key))}); break;
            case Kind::ReleaseKey: Tool({"keyup", std::string(DesktopKeyName(event.key))}); break;
            // The -- ends the options, so that text beginning with a dash is typed and not read as
            // one.
            case Kind::Text: Tool({"type", "--delay", "12", "--", event.text}); break;
            case Kind::Scroll: {
                // Under X11 a wheel notch is a click of button 4 (up) or 5 (down). Notches are
                // rounded to whole clicks, from 1 to 100: -2.6 becomes three clicks of button 5,
                // and 0.2 still gives one.
                const int notches = static_cast<int>(std::lround(std::min(std::fabs(event.notches), 100.0f)));
                Tool({"click", "--repeat", std::to_string(std::max(notches, 1)), event.notches > 0 ? "4" : "5"});
                break;
            }
        }
    }

    bool Arrived(const InputEvent& event) const override {
        const Input& input = Input::Instance();
        switch (event.kind) {
            // The pointer was sent to a whole point, so it can land beside the wanted pixel: at
            // scale 2, x = 301 becomes point 151, which is pixel 302.
            case Kind::MovePointer: return glm::length(input.mousePosition() - event.at) < 2.5f;
            case Kind::PressPointer: return input.GetMouseButton(0);
            case Kind::ReleasePointer: return !input.GetMouseButton(0);
            case Kind::PressKey: return input.GetKey(event.key);
            case Kind::ReleaseKey: return !input.GetKey(event.key);
            case Kind::Text: return _typed == event.text;
            // Half of the notches asked for is enough: a turn of 3 has arrived once 1.5 are
            // counted.
            case Kind::Scroll: return std::fabs(_scrolled) >= std::fabs(event.notches) * 0.5f;
        }
        return false;
    }
    double patience() const override { return 5; }

private:
    // Window coordinates in points, origin top left, from pixels with the origin bottom left.
    static glm::ivec2 WindowPoint(glm::vec2 at) {
        const engine::Window* window = engine::Window::current();
        const float scale = window ? window->dpiScale() : 1.0f;
        const float height = window ? static_cast<float>(window->drawableSize().y) : 0.0f;
        // The y axis is flipped before scaling: in a window 1440 pixels high at scale 2, pixel
        // (300, 1240) becomes point (150, 100).
        return {static_cast<int>(std::lround(at.x / scale)), static_cast<int>(std::lround((height - at.y) / scale))};
    }
    void Tool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        // The exit status is dropped; a tool that failed shows as an event that does not arrive.
        RunTool(arguments);
    }
    void Observe() {
        const Input& input = Input::Instance();
        // Added up frame by frame, since one Send may reach the game spread over several frames.
        _typed += input.inputString();
        _scrolled += input.mouseScrollDelta().y;
    }

    std::string _window;
    std::string _typed;
    float _scrolled = 0;
    engine::Subscription _subscription;
};
}  // namespace

std::unique_ptr<InputFeed> InputFeed::Simulated() {
    return std::make_unique<SimulatedFeed>();
}

std::unique_ptr<InputFeed> InputFeed::Desktop(const std::string& windowTitle, std::string& error) {
    // Run first, so that a missing program is reported as such and not as a missing window.
    if (RunTool({"xdotool", "version"}) != 0) {
        error = "real events need the xdotool program";
        return nullptr;
    }
    // The title is ours and plain; the search waits until the window is mapped.
    const std::string window =
        ReadTool(fmt::format("timeout 10 xdotool search --sync --limit 1 --name '^{}$'", windowTitle));
    if (window.empty()) {
        error = fmt::format("no window titled {} on the desktop", windowTitle);
        return nullptr;
    }
    // Key and text events are sent without a window id and go to whichever window has the focus,
    // so it is set here before the feed is used.
    RunTool({"xdotool", "windowfocus", window});
    return std::make_unique<DesktopFeed>(window);
}

}  // namespace mv8k::drive
