/*
 * Serves each connection as a series of requests, with a time limit on the wait for a first byte
 * and another on reading and answering. A connection is counted against its peer's address, loops
 * between that wait and httplib's processing, then is uncounted and closed. The waits poll in
 * short slices and watch the listening socket, so a stop reaches them too. The count map is shared
 * between worker threads; its mutex is held just for the count, not while a request is served.
 */
#include "localserver/guarded_http_server.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace mv8k::localserver {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int stopCheckMilliseconds = 100;  // how soon a waiting connection notices that the server stops

// Gives "" when the peer cannot be read, so such connections share one count in Admit.
std::string PeerAddress(int sock) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getpeername(sock, reinterpret_cast<sockaddr*>(&address), &length) != 0) return {};
    char text[INET6_ADDRSTRLEN] = {};
    const void* raw = address.ss_family == AF_INET6
                          ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(address).sin6_addr)
                          : static_cast<const void*>(&reinterpret_cast<const sockaddr_in&>(address).sin_addr);
    return ::inet_ntop(address.ss_family, raw, text, sizeof text) ? text : "";
}

// Ready for `events` before the deadline; false as well once the server stops listening.
bool Ready(int sock, short events, Clock::time_point deadline, const std::atomic<socket_t>& listening) {
    while (listening != INVALID_SOCKET) {
        // Whole milliseconds, cut toward zero: a remainder below 1 ms counts as expired. With 250
        // ms left, the waits are about 100, 100 and 50 ms.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd entry{sock, events, 0};
        // A slice that ends without an event, or a failed poll, goes round the loop to check stop
        // and deadline again. POLLHUP and POLLERR count as ready, so the recv or send that follows
        // reports them at once.
        if (::poll(&entry, 1, static_cast<int>(std::min<int64_t>(left, stopCheckMilliseconds))) > 0)
            return (entry.revents & (events | POLLHUP | POLLERR)) != 0;
    }
    return false;
}

// One request's reading and answer, all of it before a deadline.
class DeadlineStream final : public httplib::Stream {
public:
    // The deadline is one fixed moment, so bytes that trickle in do not extend it.
    DeadlineStream(int sock, Clock::time_point deadline, const std::atomic<socket_t>& listening)
        : _sock(sock), _deadline(deadline), _listening(listening) {}

    bool is_readable() const override { return Ready(_sock, POLLIN, _deadline, _listening); }
    bool is_writable() const override { return Ready(_sock, POLLOUT, _deadline, _listening); }
    ssize_t read(char* ptr, std::size_t size) override {
        if (!is_readable()) return -1;
        return ::recv(_sock, ptr, size, 0);
    }
    ssize_t write(const char* ptr, std::size_t size) override {
        if (!is_writable()) return -1;
        // Without MSG_NOSIGNAL, a send to a peer that has closed would raise SIGPIPE, which ends
        // the process by default.
        return ::send(_sock, ptr, size, MSG_NOSIGNAL);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = PeerAddress(_sock);
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip.clear();
        port = 0;
    }
    socket_t socket() const override { return _sock; }

private:
    int _sock;
    Clock::time_point _deadline;
    const std::atomic<socket_t>& _listening;
};

}  // namespace

GuardedHttpServer::GuardedHttpServer(Limits limits) : _limits(limits) {
    new_task_queue = [workers = _limits.workers] { return new httplib::ThreadPool(workers); };
}

bool GuardedHttpServer::process_and_close_socket(socket_t sock) {
    const std::string address = PeerAddress(sock);
    bool served = false;
    if (Admit(address)) {
        for (std::size_t count = 0; count < _limits.requestsPerConnection && AwaitRequest(sock); ++count) {
            // The answer is part of the request's time: a reader that takes no bytes is let go as well.
            DeadlineStream stream(sock, Clock::now() + std::chrono::seconds(_limits.requestSeconds), svr_sock_);
            bool closed = false;
            // The second argument tells httplib that this is the last request: with a limit of 100
            // it is true at count 99, so the connection is not kept open after that reply.
            served = process_request(stream, count + 1 == _limits.requestsPerConnection, closed, nullptr);
            if (!served || closed) break;
        }
        // Reached only after a successful Admit; a refused connection was not counted and goes
        // straight to the close.
        Release(address);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

bool GuardedHttpServer::AwaitRequest(socket_t sock) const {
    return Ready(sock, POLLIN, Clock::now() + std::chrono::seconds(_limits.idleSeconds), svr_sock_);
}

bool GuardedHttpServer::Admit(const std::string& address) {
    std::lock_guard lock(_mutex);
    // A new address starts at 0. With a limit of 24, the 24th connection sees 23 and enters, the
    // 25th sees 24 and is refused.
    std::size_t& count = _connections[address];
    if (count >= _limits.perAddress) return false;
    ++count;
    return true;
}

void GuardedHttpServer::Release(const std::string& address) {
    std::lock_guard lock(_mutex);
    // Needs an earlier Admit of the same address, as the unsigned count would wrap below 0.
    // Erasing at 0 keeps the map from growing with every address ever served.
    if (--_connections[address] == 0) _connections.erase(address);
}

}  // namespace mv8k::localserver
