#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/http_client.h"
#include "server_fixture.h"

namespace mv8k::localserver {
namespace {

using namespace std::chrono_literals;

// Connects, waits, then sends one login and reads until the server closes; "" when it answered nothing.
std::string LoginAfter(int port, std::chrono::milliseconds wait) {
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    std::this_thread::sleep_for(wait);
    const std::string body = R"({"deviceId":"device-1","platform":"Linux"})";
    const std::string request =
        "POST /login HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Type: application/json\r\n"
        "Content-Length: " +
        std::to_string(body.size()) + "\r\n\r\n" + body;
    ::send(sock, request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply;
    char buffer[4096];
    for (ssize_t got; (got = ::recv(sock, buffer, sizeof buffer, 0)) > 0;)
        reply.append(buffer, static_cast<std::size_t>(got));
    ::close(sock);
    return reply;
}

using ConnectionTest = LocalServerTest;

// A connection to the server from another loopback address; -1 when it could not be made.
int ConnectFrom(const char* source, int port) {
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    ::inet_pton(AF_INET, source, &from.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(sock, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        ::connect(sock, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        ::close(sock);
        return -1;
    }
    return sock;
}

// Idle connections and slow senders, more than the server has workers, hold no worker that another player
// needs: a login from another address is answered at once.
TEST_F(ConnectionTest, IdleAndSlowSendersHoldNoLogin) {
    StartServer();
    std::vector<int> idle, slow;
    for (int i = 0; i < 14; ++i) idle.push_back(ConnectFrom("127.0.0.2", _server->port()));
    for (int i = 0; i < 40; ++i) slow.push_back(ConnectFrom("127.0.0.3", _server->port()));
    ASSERT_TRUE(std::none_of(slow.begin(), slow.end(), [](int sock) { return sock < 0; }));
    std::atomic<bool> sending = true;
    std::thread sender([&] {
        const std::string request = "POST /login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 10\r\n\r\n";
        for (std::size_t at = 0; sending && at < request.size(); ++at) {
            for (const int sock : slow) ::send(sock, &request[at], 1, MSG_NOSIGNAL);
            for (int wait = 0; sending && wait < 10; ++wait) std::this_thread::sleep_for(50ms);  // a byte each 0.5 s
        }
    });
    std::this_thread::sleep_for(1s);
    const auto start = std::chrono::steady_clock::now();
    const std::string reply = LoginAfter(_server->port(), 0ms);
    const auto took = std::chrono::steady_clock::now() - start;
    sending = false;
    sender.join();
    EXPECT_EQ(reply.rfind("HTTP/1.1 200", 0), 0u) << reply;
    EXPECT_LT(took, 3s);  // a connect may wait 1 s for its second try while hundreds are being accepted
    for (const int sock : idle) ::close(sock);
    for (const int sock : slow) ::close(sock);
}

// The game's client connects in one frame and writes its request in the next, so a long frame lies between.
TEST_F(ConnectionTest, ARequestWrittenWellAfterTheConnectIsAnswered) {
    StartServer();
    const std::string reply = LoginAfter(_server->port(), 1500ms);
    EXPECT_EQ(reply.rfind("HTTP/1.1 200", 0), 0u) << reply;
}

// A reply written in pieces must not wait for the client's delayed acknowledgements (40 ms each). The same
// requests, each on a connection of its own, are the yardstick, so that what a request itself costs on this
// machine cancels out: a kept connection is no slower than a fresh one.
TEST_F(ConnectionTest, RequestsOnAKeptConnectionAreAnsweredWithoutDelay) {
    StartServer();
    const std::string token = Login("device-1").json.at("token");
    const auto median_ms = [&](engine::HttpClient* kept) {
        std::vector<double> ms;
        for (int i = 0; i < 11; ++i) {
            engine::HttpClient fresh;
            engine::HttpClient& client = kept ? *kept : fresh;
            engine::HttpRequest request;
            request.method = "POST";
            request.url = "http://127.0.0.1:" + std::to_string(_server->port()) + "/game-flow";
            request.body = nlohmann::json{{"token", token}, {"item", "Menu"}, {"command", "open"}}.dump();
            long status = 0;
            const auto start = std::chrono::steady_clock::now();
            const auto transfer =
                client.Send(request, [&status](const engine::HttpResponse& reply) { status = reply.status; });
            while (status == 0 && std::chrono::steady_clock::now() - start < 30s) {
                client.Update();
                client.Wait(0.001);
            }
            EXPECT_EQ(status, 200);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(ms.begin(), ms.end());
        return ms[ms.size() / 2];
    };
    const double fresh = median_ms(nullptr);
    engine::HttpClient client;
    const double kept = median_ms(&client);
    EXPECT_LT(kept, fresh + 20) << "fresh connections: " << fresh << " ms";
}

}  // namespace
}  // namespace mv8k::localserver
