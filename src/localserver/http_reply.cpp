/*
 * Turns the results and failures of a request into JSON replies and its body into an object, with
 * depth and syntax errors ending in ParseObject and other standard exceptions in Guarded.
 */
#include "localserver/http_reply.h"

#include <fmt/format.h>

namespace mv8k::localserver {
namespace {

constexpr int maxDepth = 32;

struct TooDeep {};

}  // namespace

HttpReply JsonReply(const nlohmann::json& json) {
    // Invalid UTF-8 becomes U+FFFD here, where a plain dump would throw.
    return {200, json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

HttpReply RefusalReply(std::string_view text) {
    return JsonReply({{"error", text}});
}

HttpReply FailureReply(int status, std::string_view text) {
    return {status, nlohmann::json{{"error", text}}.dump()};
}

HttpReply Guarded(const std::function<HttpReply()>& work) {
    try {
        return work();
    } catch (const nlohmann::json::exception&) {
        // Must come first: json exceptions derive from std::exception and would otherwise give
        // 500.
        return FailureReply(400, "Malformed input");
    } catch (const std::exception& fault) {
        fmt::print(stderr, "mv8k-server: {}\n", fault.what());
        return FailureReply(500, "The server failed");
    }
}

std::optional<nlohmann::json> ParseObject(std::string_view body) {
    const auto depthLimit = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        // The outermost object has depth 0, so something inside 33 containers stops the whole
        // parse; returning false would only skip it.
        if (depth > maxDepth) throw TooDeep{};
        return true;
    };
    try {
        nlohmann::json json = nlohmann::json::parse(body, depthLimit);
        if (json.is_object()) return json;
    } catch (const TooDeep&) {
    } catch (const nlohmann::json::exception&) {
    }
    return std::nullopt;
}

}  // namespace mv8k::localserver
