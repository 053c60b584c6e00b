#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "server/requests/game_server_request_params.h"
#include "server/transport/game_server_response.h"

namespace mv8k::server {

struct GameServerErrorResolverParams {
    const engine::HttpResponse* webRequest = nullptr;  // status, network-error flag, error text, body
    GameServerRequestParams requestParams;
    std::string responseText;
    std::shared_ptr<foundation::Hash> responseJson;
};

// Decides whether a reply is an error. True claims it and fills `response`.
class IGameServerErrorResolver {
public:
    virtual ~IGameServerErrorResolver() = default;
    virtual bool ResolveError(const GameServerErrorResolverParams& params, GameServerResponse& response) const = 0;
};

// The first resolver that claims wins.
class GameServerErrorResolverList : public IGameServerErrorResolver {
public:
    bool ResolveError(const GameServerErrorResolverParams& params, GameServerResponse& response) const override;

    std::vector<std::shared_ptr<IGameServerErrorResolver>> resolvers;
};

// One HTTP status, with a localised text that may hold {0} for the status.
class SpecificResponseCodeErrorResolver : public IGameServerErrorResolver {
public:
    SpecificResponseCodeErrorResolver(int64_t errorCode, std::string errorTextKey)
        : errorCode(errorCode), errorTextKey(std::move(errorTextKey)) {}
    bool ResolveError(const GameServerErrorResolverParams& params, GameServerResponse& response) const override;

    int64_t errorCode;
    std::string errorTextKey;
};

// No reply, or a status of 400 or more.
class NetworkErrorResolver : public IGameServerErrorResolver {
public:
    bool ResolveError(const GameServerErrorResolverParams& params, GameServerResponse& response) const override;
};

// A reply object that holds `key`, whatever its value.
class ResponseMessageErrorResolver : public IGameServerErrorResolver {
public:
    bool ResolveError(const GameServerErrorResolverParams& params, GameServerResponse& response) const override;

    std::string key = "error";
};

// A reply that is no JSON object (empty, text, a web page, a list): every game-server reply is an object, so
// nothing else can be applied.
class ReplyObjectErrorResolver : public IGameServerErrorResolver {
public:
    bool ResolveError(const GameServerErrorResolverParams& params, GameServerResponse& response) const override;
    // The failure of a reply that cannot be applied, with the localised text of "ServerReplyUnreadable".
    static GameServerResponse Unreadable();
};

}  // namespace mv8k::server
