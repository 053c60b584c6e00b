#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/requests/server_request.h"
#include "server/transport/game_server_response.h"

namespace mv8k::server {

using MiddlewareNext = std::function<void()>;

// A hook of the game-server path; it implements one or both of the hook interfaces and passes the request on
// only by calling `next`, exactly once on every path.
class IServerRequestMiddleware {
public:
    virtual ~IServerRequestMiddleware() = default;
};

class IBeforeServerRequestMiddleware {
public:
    virtual ~IBeforeServerRequestMiddleware() = default;
    virtual void Before(IServerRequest& request, bool isRestart, MiddlewareNext next) = 0;
};

class IAfterServerRequestMiddleware {
public:
    virtual ~IAfterServerRequestMiddleware() = default;
    virtual void After(IServerRequest& request, const GameServerResponse& response, MiddlewareNext next) = 0;
};

// What a simulator middleware learns of a simulated outcome.
struct SimulatorResponse {
    bool success = false;
    std::string error;
};

class ISimulatorMiddleware {
public:
    virtual ~ISimulatorMiddleware() = default;
};

// A middleware provider record whose middleware also serves simulated requests: null while its record
// cannot serve them, else a middleware of its own, apart from the game-server one.
class ISimulatorMiddlewareProvider {
public:
    virtual ~ISimulatorMiddlewareProvider() = default;
    virtual std::shared_ptr<ISimulatorMiddleware> CreateSimulatorMiddleware() = 0;
};

class IBeforeSimulatorMiddleware {
public:
    virtual ~IBeforeSimulatorMiddleware() = default;
    virtual void Before(IServerRequest& request, MiddlewareNext next) = 0;
};

class IAfterSimulatorMiddleware {
public:
    virtual ~IAfterSimulatorMiddleware() = default;
    virtual void After(IServerRequest& request, const SimulatorResponse& response, MiddlewareNext next) = 0;
};

}  // namespace mv8k::server
