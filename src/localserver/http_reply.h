#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace mv8k::localserver {

struct HttpReply {
    int status = 200;
    std::string body;  // JSON
};

HttpReply JsonReply(const nlohmann::json& json);
// A command refused for a reason the player can read: status 200 with {"error": text}.
HttpReply RefusalReply(std::string_view text);
// A request that no client of ours sends (4xx), or a fault of the server (5xx).
HttpReply FailureReply(int status, std::string_view text);

// Runs the work of a request and turns what goes wrong into a reply: an input of the wrong kind 400, a fault
// 500. The work's transaction has rolled back by then.
HttpReply Guarded(const std::function<HttpReply()>& work);

// The body's JSON object; none when it is not one, or nests deeper than a request ever does.
std::optional<nlohmann::json> ParseObject(std::string_view body);

}  // namespace mv8k::localserver
