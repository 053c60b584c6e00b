#include "localserver/server.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "localserver/avatars.h"
#include "localserver/game_flow.h"
#include "localserver/guarded_http_server.h"
#include "localserver/handlers/handlers.h"
#include "localserver/handlers/login_handler.h"
#include "localserver/handlers/shop/shop_handler.h"
#include "localserver/new_player_kit.h"
#include "localserver/server_time.h"
#include "localserver/store.h"

namespace mv8k::localserver {
namespace {

// The address by which the client reached the server, which its avatar pictures are named by.
// Where the client reached this server, from its "Host": the address that the server's own pictures are named by.
// A host that is no plain name or address with a port is not taken.
std::string BaseOf(const httplib::Request& request, const std::string& bind, int port) {
    const std::string host = request.get_header_value("Host");
    const bool plain = !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == ':' || c == '-' || c == '[' || c == ']';
    });
    return "http://" + (plain ? host : bind + ":" + std::to_string(port));
}

void Answer(httplib::Response& response, HttpReply reply, const std::string& base, std::atomic<int>& failures) {
    if (reply.status >= 500) ++failures;
    const bool avatars = reply.body.find("\"icon\"") != std::string::npos;
    const bool pictures = reply.body.find("Url\"") != std::string::npos;
    if (avatars || pictures) {
        nlohmann::json json = nlohmann::json::parse(reply.body, nullptr, false);
        if (!json.is_discarded()) {
            if (avatars) Avatars::Link(json, base);
            if (pictures) Pictures::Link(json, base);
            reply.body = json.dump();
        }
    }
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
}

// The request's body, read in pieces so that no body beyond `maxBytes` is kept, however it is sent (with a
// length or in chunks); none when it is larger or cut.
std::optional<std::string> ReadBody(const httplib::ContentReader& reader, std::size_t maxBytes) {
    std::string body;
    bool tooLarge = false;
    const bool read = reader([&](const char* data, std::size_t length) {
        tooLarge = body.size() + length > maxBytes;
        if (!tooLarge) body.append(data, length);
        return !tooLarge;
    });
    if (!read || tooLarge) return std::nullopt;
    return body;
}

// Answers a POST with `handle` of its body, or 413 for a body too large to read; `base` names the server as the
// request reached it.
auto Endpoint(std::size_t maxBytes, std::atomic<int>& failures,
              std::function<std::string(const httplib::Request&)> base,
              std::function<HttpReply(const std::string& body, const std::string& base)> handle) {
    return [maxBytes, &failures, base = std::move(base), handle = std::move(handle)](
               const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader) {
        const std::optional<std::string> body = ReadBody(reader, maxBytes);
        if (!body) {
            response.status = 413;
            response.set_header("Connection", "close");
            return;
        }
        const std::string at = base(request);
        Answer(response, handle(*body, at), at, failures);
    };
}

}  // namespace

struct Server::Running {
    std::unique_ptr<Store> store;
    NewPlayerKit kit;
    GuardedHttpServer http{{}};
    std::thread thread;
    int port = 0;
};

Server::Server(ServerOptions options) : _options(std::move(options)) {
    if (!_options.clock) _options.clock = SystemUtcTicks;
    AddHandlers(_dispatcher, _options.content, _options.tutorial);
}

Server::~Server() {
    Stop();
}

bool Server::Start(int port, std::string& error) {
    Stop();
    auto running = std::make_unique<Running>();
    std::optional<PartRules> rules = PartRules::Load(_options.content, error);
    if (!rules) return false;
    std::optional<NewPlayerKit> kit = NewPlayerKit::Load(_options.content / "new_player.yaml", *rules, error);
    if (!kit) return false;
    running->kit = std::move(*kit);
    running->store = Store::Open(_options.database, _options.clock, error);
    if (!running->store) return false;

    Running& self = *running;
    self.http.set_payload_max_length(_options.maxBodyBytes);
    // A reply's head and body are written apart: delayed, the body waited 40 ms on a kept connection for the
    // client's acknowledgement of the head.
    self.http.set_tcp_nodelay(true);
    const std::size_t maxBody = _options.maxBodyBytes;
    const auto base = [&self, this](const httplib::Request& request) {
        return BaseOf(request, _options.bind, self.port);
    };
    self.http.Post("/login",
                   Endpoint(maxBody, _failedReplies, base, [&self, this](const std::string& body, const std::string&) {
                       return HandleLogin(*self.store, self.kit, body, &_dispatcher);
                   }));
    self.http.Post("/game-flow", Endpoint(maxBody, _failedReplies, base,
                                          [&self, this](const std::string& body, const std::string& at) {
                                              return HandleGameFlow(*self.store, _dispatcher, body, at);
                                          }));
    self.http.Get(Avatars::pathPattern, [this](const httplib::Request& request, httplib::Response& response) {
        if (std::optional<std::string> picture = Avatars::Read(_options.content, request.matches[1].str()))
            response.set_content(std::move(*picture), "image/png");
        else
            response.status = 404;
    });
    self.http.Get(Pictures::offerPathPattern, [this](const httplib::Request& request, httplib::Response& response) {
        if (std::optional<std::string> picture =
                Pictures::Read(_options.content / "pictures", request.matches[1].str()))
            response.set_content(std::move(*picture), "image/png");
        else
            response.status = 404;
    });
    if (port == 0)
        self.port = self.http.bind_to_any_port(_options.bind);
    else if (self.http.bind_to_port(_options.bind, port))
        self.port = port;
    if (self.port <= 0) {
        error = fmt::format("Cannot listen on {}:{}", _options.bind, port);
        return false;
    }
    self.thread = std::thread([&self] { self.http.listen_after_bind(); });
    while (!self.http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    _running = std::move(running);
    return true;
}

int Server::port() const {
    return _running ? _running->port : 0;
}

void Server::Stop() {
    if (!_running) return;
    _running->http.stop();
    _running->thread.join();
    _running.reset();
}

}  // namespace mv8k::localserver
