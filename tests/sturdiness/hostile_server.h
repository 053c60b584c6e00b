#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <httplib.h>

namespace mv8k::sturdiness {

// A game server on loopback that passes each request on to a real one, its reply changed or not, or answers in
// its place: with a body of its choosing, never, or a byte at a time. Handlers run on its own threads; a held reply is
// let go when the server is destroyed, so that it always ends.
class HostileServer {
public:
    enum class Manner { Pass, Replace, Hang, Trickle };
    struct Answer {
        Manner manner = Manner::Pass;
        std::string body;  // for Replace and Trickle
        int status = 200;
        std::function<std::string(std::string)> alter;  // for Pass: changes the real server's reply
    };
    // Decides the answer to one request from its path and body.
    using Judge = std::function<Answer(const std::string& path, const std::string& body)>;

    explicit HostileServer(int realPort) : _realPort(realPort) {
        _server.Post(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            Answer answer;
            {
                std::lock_guard lock(_mutex);
                if (_judge) answer = _judge(request.path, request.body);
            }
            Respond(request, response, std::move(answer));
        });
        port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~HostileServer() {
        _closing = true;
        _server.stop();
        _thread.join();
    }

    std::string host() const { return "http://127.0.0.1:" + std::to_string(port); }
    void SetJudge(Judge judge) {
        std::lock_guard lock(_mutex);
        _judge = std::move(judge);
    }

    int port = 0;

private:
    void Respond(const httplib::Request& request, httplib::Response& response, Answer answer) {
        switch (answer.manner) {
            case Manner::Pass: {
                httplib::Client client("127.0.0.1", _realPort);
                if (const httplib::Result real = client.Post(request.path, request.body, "application/json")) {
                    response.status = real->status;
                    response.set_content(answer.alter ? answer.alter(real->body) : real->body, "application/json");
                } else {
                    response.status = 502;
                }
                return;
            }
            case Manner::Replace:
                response.status = answer.status;
                response.set_content(answer.body, "text/plain");
                return;
            case Manner::Hang:
                while (!_closing) std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return;
            case Manner::Trickle: {
                auto body = std::make_shared<std::string>(std::move(answer.body));
                response.status = answer.status;
                response.set_content_provider(body->size(), "application/json",
                                              [this, body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                                  for (int i = 0; i < 50 && !_closing; ++i)
                                                      std::this_thread::sleep_for(std::chrono::milliseconds(10));
                                                  return !_closing && sink.write(body->data() + offset, 1);
                                              });
                return;
            }
        }
    }

    int _realPort = 0;
    httplib::Server _server;
    std::thread _thread;
    std::mutex _mutex;
    Judge _judge;
    std::atomic<bool> _closing = false;
};

}  // namespace mv8k::sturdiness
