/*
 * Runs the HTTP client against a real server on the loopback address. The server listens on its
 * own thread, while the client makes progress only as the test calls Update and Wait, like a
 * game's frame loop. Replies reach the test through a callback, and failures arrive as a response
 * with networkError set.
 */
#include "engine/net/http_client.h"

#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace mv8k::engine {
namespace {

class HttpClientTest : public testing::Test {
protected:
    void SetUp() override {
        _server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            // Echoes body and header together, so one comparison proves that both arrived.
            response.set_content(request.body + "|" + request.get_header_value("X-Token"), "text/plain");
        });
        _server.Get("/away", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("file:///etc/passwd");
        });
        _server.Get("/hop",
                    [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/big"); });
        _server.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(100000, 'x'), "text/plain");
        });
        // The system picks a free port, so parallel runs do not collide. The port is stored before
        // the thread starts and before any test builds an address.
        _port = _server.bind_to_any_port("127.0.0.1");
        // Listening blocks, hence the thread. SetUp then waits until the server runs, or the first
        // request could come too early.
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        HttpClient::Reset();  // closes the connections it keeps alive, which the server would wait for
        _server.stop();
        // The thread returns only after the server has stopped, so joining it earlier would block
        // forever.
        _thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

    // Frames until the reply came, as the game's loop polls.
    HttpResponse Run(HttpRequest request) {
        HttpResponse result;
        bool done = false;
        HttpClient::Instance().Send(std::move(request), [&](const HttpResponse& response) {
            result = response;
            done = true;
        });
        // The number of rounds is limited, so a reply that never comes fails the check below
        // instead of hanging the test.
        for (int frame = 0; frame < 2000 && !done; ++frame) {
            HttpClient::Instance().Update();
            HttpClient::Instance().Wait(0.005);
        }
        EXPECT_TRUE(done);
        return result;
    }

    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
};

TEST_F(HttpClientTest, PostsABodyWithHeadersAndCompletesInTheFrameLoop) {
    const HttpResponse response = Run({"POST", Url("/echo"), {{"X-Token", "abc"}}, "{\"a\":1}"});
    EXPECT_FALSE(response.networkError) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "{\"a\":1}|abc");
}

TEST_F(HttpClientTest, FollowsRedirectsOnlyToWebAddressesAndBoundsTheReply) {
    HttpRequest bounded{"GET", Url("/hop")};
    // Run takes a copy, so the request can be used again. This first pass shows that the redirect
    // works and that the default limit lets 100,000 bytes through.
    EXPECT_EQ(Run(bounded).body.size(), 100000u);
    bounded.maxResponseBytes = 1000;
    // The limit also holds for the page behind the redirect: 100,000 bytes against 1000 allowed.
    const HttpResponse large = Run(bounded);
    EXPECT_TRUE(large.networkError);
    EXPECT_TRUE(large.body.size() <= 1000);
    // The server answers properly here; the error comes from refusing to follow a redirect to a
    // file address.
    EXPECT_TRUE(Run({"GET", Url("/away")}).networkError);
    EXPECT_TRUE(Run({"GET", "file:///etc/passwd"}).networkError);
}

TEST_F(HttpClientTest, ARefusedConnectionIsANetworkErrorAndACancelledTransferNeverCallsBack) {
    // A port that was free a moment ago, with nothing listening on it now.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which asks the system for a free one. getsockname then tells which it
    // was, and closing the socket frees it.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socket);
    // The port is stored in network byte order and must be converted before it goes into the
    // address text.
    const int port = ntohs(address.sin_port);
    const HttpResponse refused = Run({"POST", "http://127.0.0.1:" + std::to_string(port) + "/x"});
    EXPECT_TRUE(refused.networkError);
    EXPECT_FALSE(refused.error.empty());

    bool called = false;
    auto transfer = HttpClient::Instance().Send({"POST", Url("/echo")}, [&](const HttpResponse&) { called = true; });
    // Cancelled before the first Update, so no reply can have been delivered yet.
    transfer->Cancel();
    // Keeps polling for at least 100 milliseconds, so that a late reply would have time to show
    // up.
    for (int frame = 0; frame < 50; ++frame) {
        HttpClient::Instance().Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(called);
    // A cancelled transfer must not stay counted as pending.
    EXPECT_FALSE(HttpClient::Instance().hasPending());
}

}  // namespace
}  // namespace mv8k::engine
