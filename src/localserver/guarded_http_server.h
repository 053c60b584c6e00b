#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>

#include <httplib.h>

namespace mv8k::localserver {

// The HTTP server with the limits that keep one sender from holding it: a request must arrive whole within
// `requestSeconds` of its first byte, a kept connection that sends nothing for `idleSeconds` is closed, and one
// address holds at most `perAddress` of the `workers` at once (a connection beyond that is closed at once).
class GuardedHttpServer : public httplib::Server {
public:
    struct Limits {
        std::size_t workers = 64;
        std::size_t perAddress = 24;
        // s that a connection may wait for a request's first byte, a new one as a kept one: the game's client
        // connects in one frame and writes in the next, and a loaded machine's frame can take seconds.
        int idleSeconds = 5;
        int requestSeconds = 10;
        std::size_t requestsPerConnection = 100;
    };

    explicit GuardedHttpServer(Limits limits);

private:
    bool process_and_close_socket(socket_t sock) override;
    // Waits for the next request's first byte; false when none came in time or the server stops.
    bool AwaitRequest(socket_t sock) const;
    bool Admit(const std::string& address);
    void Release(const std::string& address);

    Limits _limits;
    std::mutex _mutex;
    std::map<std::string, std::size_t> _connections;  // by address
};

}  // namespace mv8k::localserver
