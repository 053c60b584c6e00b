#include "programs/runtime/game.h"

#include <unistd.h>

#include "app/register_types.h"
#include "engine/assets/content_file.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/os/data_folder.h"
#include "engine/os/preferences.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/window.h"
#include "engine/reset.h"
#include "engine/scene/engine_loop.h"
#include "engine/scene/scene.h"
#include "programs/runtime/boot.h"

namespace mv8k::programs {

Game::Game(GameOptions options) : _options(std::move(options)) {
    if (_options.dataFolder) engine::DataFolder::Set(*_options.dataFolder);
    engine::ContentFiles::SetRoot(ContentFolder().string());
    RegisterAllTypes();
    InstallContent();
}

Game::~Game() {
    engine::EngineLoop::Instance().ApplicationQuit();
    engine::Preferences::Flush();
    _subscriptions.Clear();
    app::ResetState();
    engine::ResetEngine();
    engine::RenderPipeline::Reset();
    _window.reset();
}

std::filesystem::path Game::ContentFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "content";
    return program.parent_path().parent_path() / "content";
}

bool Game::Start(std::string& error) {
    engine::WindowSettings settings;
    settings.size = _options.size;
    settings.fullscreen = _options.fullscreen;
    settings.offscreen = _options.offscreen;
    _window = engine::Window::Open(settings, error);
    if (!_window) return false;
    auto& loop = engine::EngineLoop::Instance();
    _subscriptions += loop.frameStarted.Subscribe([] { engine::HttpClient::Instance().Update(); });
    _subscriptions += loop.rendering.Subscribe([this] {
        if (_drawing) engine::RenderPipeline::Instance().Render();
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
    if (_drawing) _window->Present();
}

bool Game::quitRequested() const {
    return _window && _window->quitRequested();
}

}  // namespace mv8k::programs
