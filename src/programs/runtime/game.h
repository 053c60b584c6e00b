#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "programs/runtime/window_place.h"

namespace mv8k::engine {
class Window;
}
namespace mv8k::localserver {
class Server;
}

namespace mv8k::programs {

struct GameOptions {
    std::optional<std::filesystem::path> dataFolder;  // else the user's data folder
    std::string scene = "Boot";                       // the first scene
    bool fullscreen = false;
    bool offscreen = false;  // draw without a window on the desktop
    glm::ivec2 size{0, 0};   // points; {0, 0}: as the last run left it, or the largest 16:9 that fits the display
    bool tutorial = true;    // false: a new player starts without the menu tutorial
};

// The whole game in one process: its types, content, window, frame and tear-down. The game program runs it
// on the real clock; the driver and the benchmark run the very same on a simulated one.
class Game {
public:
    explicit Game(GameOptions options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Opens the window and starts loading the first scene; false with a one-line reason when it cannot.
    bool Start(std::string& error);
    // One frame: the platform's events, the engine's step, drawing (unless switched off) and showing it.
    void Frame();
    bool quitRequested() const;
    // Drawing can be left out of frames that nobody sees.
    void SetDrawing(bool drawing) { _drawing = drawing; }

    engine::Window& window() const { return *_window; }
    // The address of the stand-in game server that runs inside the process, "http://127.0.0.1:PORT".
    std::string serverAddress() const;
    // Stops the in-process server, as a server that is down would be; its address stays the game's.
    void StopServer();
    // Starts it again on the port it had; false with a reason when it cannot.
    bool RestartServer(std::string& error);
    const GameOptions& options() const { return _options; }

    // The folder of the game's content: beside the folder that the program stands in.

private:
    // Writes changed preferences at the end of the frame, so that a game killed a moment later keeps them, and
    // tells the player once when the data folder takes no writes (a failed save, or a failed server reply).
    void KeepData();
    // F11 switches full screen; the window's size, place and full screen are kept for the next run when the
    // game chose them.
    void KeepWindow();

    GameOptions _options;
    std::unique_ptr<engine::Window> _window;
    std::unique_ptr<localserver::Server> _server;
    int _serverPort = 0;
    // The game's UTC time in ticks, for the server's threads: the frame copies it from the game's clock, which
    // may be simulated.
    std::atomic<int64_t> _serverNow{0};
    engine::Subscriptions _subscriptions;
    bool _drawing = true;
    int64_t _frame = 0;
    int64_t _nextSaveFrame = 0;  // after a failed save, the frame of the next try
    int _serverFailures = 0;     // failed replies of the server seen so far
    bool _writeProblemTold = false;
    std::optional<WindowPlace> _windowPlace;
};

}  // namespace mv8k::programs
