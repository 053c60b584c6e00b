#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "localserver/dispatcher.h"

namespace mv8k::localserver {

struct ServerOptions {
    std::filesystem::path database;  // the SQLite file; made when missing
    std::filesystem::path content;   // the folder of the server's data (content/server)
    std::string bind = "127.0.0.1";
    // UTC ticks, read on the server's threads, so it must be safe there; the system's clock when unset.
    std::function<int64_t()> clock;
    size_t maxBodyBytes = 1 << 20;  // a larger body is answered 413
    bool tutorial = true;           // false: a new player's kit starts without the menu tutorial
};

// The stand-in game server over HTTP: POST /login and POST /game-flow. The game starts it inside its process;
// mv8k-server runs it alone.
class Server {
public:
    explicit Server(ServerOptions options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Handlers may be added until the server starts.
    Dispatcher& dispatcher() { return _dispatcher; }

    // Opens the database and listens on the port, or on a free one for 0. False and a one-line reason when
    // the database or the port cannot be had.
    bool Start(int port, std::string& error);
    // The port it listens on; 0 while stopped.
    int port() const;
    // Finishes the requests under way and closes the database.
    void Stop();
    // Replies of status 500 or more since construction (a damaged or full database among them); any thread.
    int failedReplies() const { return _failedReplies.load(); }

private:
    struct Running;

    ServerOptions _options;
    Dispatcher _dispatcher;
    std::unique_ptr<Running> _running;
    std::atomic<int> _failedReplies{0};
};

}  // namespace mv8k::localserver
