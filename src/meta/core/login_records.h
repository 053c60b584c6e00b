#pragma once

#include <optional>
#include <string>

#include "engine/core/time/date_time.h"
#include "server/requests/server_request_input.h"
#include "server/transport/game_server_response.h"

namespace mv8k::meta {

// What the login sends, filled in place by every login input supplement.
struct LoginInputData {
    std::optional<std::string> deviceId;  // unset is sent as null
    std::string appVersion;
    std::string platform;
    std::string deviceModel;
    std::string language;
    std::string systemLanguage;
    engine::DateTime localTime;
    std::string deepLink;  // left out of the body when empty
    server::ServerRequestInput customInput;
};

// What a successful login reply gave.
struct LoginResultData {
    server::ServerRequestOutput requestOutput;
    std::string userId;
    std::string token;
    std::string sessionId;        // made by the client for this login
    engine::DateTime serverTime;  // UTC
    engine::DateTime finishedAt;  // UTC, when the reply was read
};

// Writes its part of the login input.
class ILoginInputSupplement {
public:
    virtual ~ILoginInputSupplement() = default;
    virtual void Supply(LoginInputData& input) = 0;
};

}  // namespace mv8k::meta
