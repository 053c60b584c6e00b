/*
 * Runs the game server as a process of its own: it reads the options, starts the server, prints
 * the address and sleeps until SIGINT or SIGTERM asks it to stop.
 */
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "engine/assets/content_file.h"
#include "localserver/server.h"

int main(int argc, char** argv) {
    mv8k::localserver::ServerOptions options;
    int port = 0;
    CLI::App app{"The stand-in game server of MV8K.", "mv8k-server"};
    app.add_option("--port", port, "Listen on this port; 0 takes a free one")->capture_default_str();
    app.add_option("--db", options.database, "Keep the players in this SQLite file")->required();
    app.add_option("--bind", options.bind, "Listen on this address")->capture_default_str();
    app.add_option("--content", options.content, "Read the server's data from this folder");
    // Returns from main on a wrong option and on --help, so nothing is started then.
    CLI11_PARSE(app, argc, argv);
    if (options.content.empty())
        options.content = std::filesystem::path(mv8k::engine::ContentFiles::DefaultRoot()) / "server";

    // The signals are waited for here, so no thread of the server may take them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask, so it must be set before the server is created. A signal that
    // arrives during the start stays pending for sigwait.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    mv8k::localserver::Server server(options);
    std::string error;
    if (!server.Start(port, error)) {
        std::fprintf(stderr, "mv8k-server: %s\n", error.c_str());
        return 1;
    }
    // Asks the server for the port, because with --port 0 the real one is known only now.
    std::printf("Listening on %s:%d\n", options.bind.c_str(), server.port());
    // Into a pipe stdout is buffered, and a waiting reader would not see the line.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop();
    return 0;
}
