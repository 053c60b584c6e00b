#include "programs/runtime/game.h"

#include <chrono>
#include <future>

#include <unistd.h>

#include "engine/assets/content_file.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/time/clock.h"
#include "engine/input/input.h"
#include "engine/net/http_client.h"
#include "engine/os/data_folder.h"
#include "engine/os/preferences.h"
#include "engine/os/safe_file.h"
#include "engine/physics/physics_loop.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/window.h"
#include "engine/scene/engine_loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/debug_panel.h"
#include "entry/settings/app_external_settings_manager.h"
#include "forms/status/app_status.h"
#include "localserver/server.h"
#include "meta/actions/common_screens.h"
#include "programs/runtime/boot.h"

namespace mv8k::programs {

namespace {
// The content folders that a launch reads on its way to the menu, about in the order that it reads them. The
// levels, the gallery and the server's data are read by their own loads.
const char* const launchFolders[] = {"settings", "db",     "startup", "entry",  "meta",     "ui",
                                     "sounds",   "scenes", "race",    "riders", "vehicles", "showcase"};

// How long a quit waits, in real time, for the requests under way to be answered: what the player has just done
// (a finished tutorial's steps reported, a purchase) reaches the server, and a server that does not answer
// holds the quit no longer than this.
constexpr double quitReplySeconds = 2.0;

void FinishTransfers() {
    auto& http = engine::HttpClient::Instance();
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(quitReplySeconds);
    try {
        while (http.hasPending() && std::chrono::steady_clock::now() < end) {
            http.Wait(0.05);
            http.Update();
        }
    } catch (const std::exception& fault) {
        engine::Log::Fault("quit", fault);
    }
}
}  // namespace

Game::Game(GameOptions options) : _options(std::move(options)) {
    forms::FixCultureRuntime::FixCulture();  // before anything reads or prints a number
    if (_options.dataFolder) engine::DataFolder::Set(*_options.dataFolder);
    engine::ContentFiles::SetRoot(engine::ContentFiles::DefaultRoot());
    // Parsed on all cores while the types register and the window and the server start.
    engine::ContentFiles::Prefetch({std::begin(launchFolders), std::end(launchFolders)});
    RegisterAllTypes();
    InstallContent();
    engine::InstallPhysics();
}

Game::~Game() {
    FinishTransfers();
    engine::EngineLoop::Instance().ApplicationQuit();
    engine::Preferences::Flush();
    engine::SafeFile::Settle();  // what was saved is on the disk before the process ends
    _subscriptions.Clear();
    engine::HttpClient::Reset();  // no transfer may wait on the server that stops now
    if (_server) _server->Stop();
    ResetAllState();
    engine::RenderPipeline::Reset();
    _window.reset();
}

std::string Game::serverAddress() const {
    return _server ? "http://127.0.0.1:" + std::to_string(_serverPort) : std::string();
}

void Game::StopServer() {
    if (_server) _server->Stop();
}

bool Game::RestartServer(std::string& error) {
    if (!_server) {
        error = "no in-process server";
        return false;
    }
    if (_server->port() != 0) return true;
    return _server->Start(_serverPort, error);
}

bool Game::Start(std::string& error) {
    if (auto problem = engine::DataFolder::WriteProblem()) {
        engine::Log::Error("{0}", *problem);
        error = *problem;
        return false;
    }
    _serverNow = engine::Clock::Current().utcNow().ticks;
    localserver::ServerOptions server;
    server.database = engine::DataFolder::Path() / "players.db";
    server.content = std::filesystem::path(engine::ContentFiles::root()) / "server";
    server.clock = [this] { return _serverNow.load(); };
    server.tutorial = _options.tutorial;
    // The server reads its rules (every recorded ride among them) and opens its database on a thread of its own
    // while the window, the drawing library and the sound open on this one.
    std::string serverError;
    auto serverStarted = std::async(std::launch::async, [this, &serverError, server = std::move(server)]() mutable {
        _server = std::make_unique<localserver::Server>(std::move(server));
        return _server->Start(0, serverError);
    });
    engine::WindowSettings settings;
    settings.size = _options.size;
    settings.fullscreen = _options.fullscreen;
    settings.offscreen = _options.offscreen;
    if (_options.size == glm::ivec2(0) && !_options.offscreen) {
        WindowPlace::Restore(settings);
        _windowPlace.emplace();
    }
    if (_options.offscreen && settings.size == glm::ivec2(0)) settings.size = {1280, 720};
    _window = engine::Window::Open(settings, error);
    // Without a sound device the game runs silent, and says so once.
    if (_window) engine::AudioSystem::Instance().Open();
    if (!serverStarted.get()) {
        error = "The game server could not start: " + serverError;
        return false;
    }
    if (!_window) return false;
    _serverPort = _server->port();
    // The game's server unless the external settings file names another.
    entry::AppExternalSettingsManager::builtInHost() = serverAddress();
    auto& loop = engine::EngineLoop::Instance();
    _subscriptions += loop.frameStarted.Subscribe([this] {
        _serverNow = engine::Clock::Current().utcNow().ticks;
        engine::HttpClient::Instance().Update();
    });
    _subscriptions += loop.rendering.Subscribe([this] {
        // Layout and interface meshes are brought up to date also when nothing is drawn: the driver reads them.
        engine::CanvasUpdateRegistry::Instance().PerformUpdate();
        auto& panel = engine::DebugPanel::Instance();
        const bool panelShown = !panel.onGui.empty();
        if (panelShown) panel.Frame(_window->drawableSize(), engine::Time::unscaledDeltaTime());
        if (!_drawing) return;
        auto& canvases = engine::CanvasRenderer::Instance();
        engine::RenderPipeline::Instance().Render(canvases.HidesTarget());
        canvases.Render();
        if (panelShown) panel.Render();
    });
    _subscriptions += _window->paused.Subscribe([](bool paused) {
        engine::EngineLoop::Instance().ApplicationPause(paused);
        if (paused) engine::Preferences::Flush();
    });
    engine::SceneManager::Instance().LoadSceneAsync(_options.scene);
    return true;
}

void Game::Frame() {
    _window->PumpEvents();
    engine::EngineLoop::Instance().Step();
    KeepWindow();
    KeepData();
    if (_drawing) _window->Present();
}

void Game::KeepData() {
    constexpr int64_t retryFrames = 600;  // a failed save is tried again after this many frames
    ++_frame;
    const int failures = _server ? _server->failedReplies() : 0;
    bool failed = failures != _serverFailures;
    _serverFailures = failures;
    if (_frame >= _nextSaveFrame && !engine::Preferences::Flush()) {
        failed = true;
        _nextSaveFrame = _frame + retryFrames;
    }
    if (!failed) return;
    const std::optional<std::string> problem = engine::DataFolder::WriteProblem();
    if (!problem || _writeProblemTold) {
        _writeProblemTold = problem.has_value();
        return;
    }
    _writeProblemTold = true;
    engine::Log::Error("{0}", *problem);
    meta::CommonScreens::ShowMessageScreen(*problem, {});
}

void Game::KeepWindow() {
    if (!_windowPlace) return;
    if (engine::Input::Instance().GetKeyDown(engine::Key::F11)) _window->SetFullscreen(!_window->fullscreen());
    _windowPlace->Keep(*_window);
}

bool Game::quitRequested() const {
    return _window && _window->quitRequested();
}

}  // namespace mv8k::programs
