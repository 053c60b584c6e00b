#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/components/app_component_registry.h"
#include "app/db/db_text.h"
#include "app/features/app_node.h"
#include "app/register_types.h"
#include "engine/core/log.h"
#include "engine/core/time/clock.h"
#include "engine/net/http_client.h"
#include "engine/reset.h"
#include "engine/scene/engine_loop.h"
#include "foundation/jobs/async_job_pool.h"
#include "foundation/register_types.h"
#include "server/register_types.h"
#include "server/requests/game_server_settings.h"
#include "server/test_database.h"

namespace mv8k::server {

// TEXT without the request id that ends every game-flow body (32 hexadecimal digits, new for each request), or
// TEXT as it is when it has none.
inline std::string WithoutRequestId(const std::string& text) {
    static const std::regex id(R"re(,?"requestId":"[0-9a-f]{32}"\})re");
    std::smatch found;
    if (!std::regex_search(text, found, id)) return text;
    return found.prefix().str() + "}" + found.suffix().str();
}

// A game server on loopback whose replies the test writes. Handlers run on the server's thread.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body = "{}";
        bool cut = false;  // closes the connection halfway through the body
    };
    using Handler = std::function<Reply(const std::string& path, const std::string& body)>;

    LoopbackServer() {
        _server.Post(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            Reply reply;
            {
                std::lock_guard lock(_mutex);
                _bodies.push_back(request.path + " " + request.body);
                _contentTypes.push_back(request.get_header_value("Content-Type"));
                if (_handler) reply = _handler(request.path, request.body);
            }
            response.status = reply.status;
            if (!reply.cut) {
                response.set_content(reply.body, "application/json");
                return;
            }
            auto body = std::make_shared<std::string>(reply.body);
            response.set_content_provider(body->size(), "application/json",
                                          [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              sink.write(body->data(), body->size() / 2);
                                              return false;
                                          });
        });
        port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        _server.stop();
        _thread.join();
    }

    std::string host() const { return "http://127.0.0.1:" + std::to_string(port); }
    void SetHandler(Handler handler) {
        std::lock_guard lock(_mutex);
        _handler = std::move(handler);
    }
    // "PATH BODY" of every request received, in order.
    std::vector<std::string> bodies() {
        std::lock_guard lock(_mutex);
        return _bodies;
    }
    std::vector<std::string> contentTypes() {
        std::lock_guard lock(_mutex);
        return _contentTypes;
    }

    // A loopback port with nothing listening on it.
    static int RefusingPort() {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(socket);
        return ntohs(address.sin_port);
    }

    int port = 0;

private:
    httplib::Server _server;
    std::thread _thread;
    std::mutex _mutex;
    Handler _handler;
    std::vector<std::string> _bodies;
    std::vector<std::string> _contentTypes;
};

// A fresh engine, application core and server link on a simulated clock, with the loopback server as host.
// The log is kept line by line.
class ServerFixture : public testing::Test {
protected:
    static constexpr double frame = 0.02;  // seconds

    void SetUp() override {
        engine::Clock::Install(clock);
        previousSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line, const auto*) {
            log.push_back({level, std::string(line)});
        });
        foundation::RegisterTypes();
        app::RegisterTypes();
        RegisterTypes();
        settings->_host = loopback.host();
        UseRecords({});
        app::DBText::SetText("ServerError503", "Busy ({0})");
    }
    void TearDown() override {
        if (node) node->Deconstruct();
        node = nullptr;
        engine::HttpClient::Reset();  // closes kept-alive connections, which the server would wait for
        ResetState();
        app::ResetState();
        foundation::AsyncJobPool::Reset();
        engine::ResetEngine();
        engine::Clock::Reset();
        engine::Log::SetSink(previousSink);
    }

    // The database: the settings record, then the records given.
    void UseRecords(std::vector<std::shared_ptr<app::IDBItem>> records) {
        records.insert(records.begin(), settings);
        TestDatabase::Use(records);
    }

    // The server link as the game switches it on: one package with the server's features.
    template <class... Features>
    void Boot(std::shared_ptr<Features>... features) {
        node = app::AppNode::CreateNode("Server");
        (node->AddFeature(std::move(features)), ...);
        node->Construct();
    }

    // Frames until `done` holds, real time passing for the transfers; false when it never did.
    bool Pump(const std::function<bool()>& done, int maxFrames = 1500) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    void Frame(double seconds = frame) {
        clock->AdvanceSeconds(seconds);
        engine::EngineLoop::Instance().Step();
        engine::HttpClient::Instance().Update();
        engine::HttpClient::Instance().Wait(0.002);
    }
    std::vector<std::string> LogLines(engine::LogLevel level) const {
        std::vector<std::string> lines;
        for (const auto& entry : log)
            if (entry.level == level) lines.push_back(entry.line);
        return lines;
    }

    struct LogEntry {
        engine::LogLevel level;
        std::string line;
    };

    LoopbackServer loopback;
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
    std::shared_ptr<GameServerSettings> settings = std::make_shared<GameServerSettings>();
    std::shared_ptr<app::AppNode> node;
    std::vector<LogEntry> log;
    engine::Log::Sink previousSink;
};

}  // namespace mv8k::server
