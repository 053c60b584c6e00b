/*
 * Starts the game from its command line and runs frames until a quit is requested.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "engine/os/system.h"
#include "meta/build/app_version.h"
#include "programs/runtime/game.h"

int main(int argc, char** argv) {
    mv8k::programs::GameOptions options;
    CLI::App app{"MV8K: a motorbike trial racing game.", "mv8k"};
    app.set_version_flag("--version", std::string("mv8k ") + mv8k::meta::applicationVersion);
    std::string dataFolder;
    app.add_option("--data-dir", dataFolder, "Keep the player's files in this folder");
    app.add_option("--scene", options.scene, "Start in this scene")->capture_default_str();
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen (F11 switches in the game; the choice is kept)");
    CLI11_PARSE(app, argc, argv);
    // Set only when given, because the game tests whether the option holds a value.
    if (!dataFolder.empty()) options.dataFolder = dataFolder;

    mv8k::programs::Game game(options);
    std::string error;
    // A failed start is told twice, on stderr and in a message for players without a terminal. The
    // game's destructor runs on this path too.
    if (!game.Start(error)) {
        std::fprintf(stderr, "mv8k: %s\n", error.c_str());
        mv8k::engine::System::ShowProblem("MV8K cannot start", error);
        return 1;
    }
    while (!game.quitRequested()) game.Frame();
    return 0;
}
