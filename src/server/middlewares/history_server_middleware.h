/*
 * Keeps request records in one vector owned by ServerHistory, which the middleware fills through a
 * shared pointer: Before opens a record and After closes it. Without a history the hooks record
 * nothing and just pass control on.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "app/components/app_component.h"
#include "engine/core/time/date_time.h"
#include "server/middlewares/server_middleware_provider_info.h"
#include "server/requests/game_server_request_params.h"
#include "server/requests/server_request_middleware.h"

namespace mv8k::server {

struct ServerHistoryRequestData {
    int32_t id = 0;
    engine::DateTime startedAt;  // UTC
    GameServerRequestParams requestParams;
    // Until this is true, a record made by StartRequest holds a default finishedAt and an empty
    // response.
    bool isDone = false;
    engine::DateTime finishedAt;  // UTC
    GameServerResponse response;
};

// A record of each request and its reply. No feature adds it: the game keeps no request history.
class ServerHistory : public app::AppComponent {
public:
    // Avoids reallocation for the first 1024 records; it is not a limit, and nothing here trims
    // the list.
    ServerHistory() { _requests.reserve(1024); }

    // Refers to the live vector: adding, restarting or finishing a request shows through it, and
    // the first two can invalidate iterators and element references.
    const std::vector<ServerHistoryRequestData>& requests() const { return _requests; }
    // Appends without looking at the id, so unlike StartRequest it can leave two records with the
    // same one.
    void AddRequest(ServerHistoryRequestData record) { _requests.push_back(std::move(record)); }
    // Replaces an earlier record of the id (a restart).
    void StartRequest(int32_t id, const GameServerRequestParams& params);
    void FinishRequest(int32_t id, const GameServerResponse& response);

private:
    std::vector<ServerHistoryRequestData> _requests;
};

class HistoryServerMiddleware : public IServerRequestMiddleware,
                                public IBeforeServerRequestMiddleware,
                                public IAfterServerRequestMiddleware {
public:
    void Before(IServerRequest& request, bool isRestart, MiddlewareNext next) override;
    void After(IServerRequest& request, const GameServerResponse& response, MiddlewareNext next) override;

    std::shared_ptr<ServerHistory> history;
};

// Creates no middleware.
class HistoryServerMiddlewareProviderInfo : public ServerMiddlewareProviderInfo {
public:
    // ServerMiddlewareInitializer skips a null result, so even an enabled record of this type adds
    // nothing to the chain.
    std::shared_ptr<IServerRequestMiddleware> CreateMiddleware(const std::shared_ptr<app::AppNode>&) override {
        return nullptr;
    }
    static void Describe(engine::TypeBuilder<HistoryServerMiddlewareProviderInfo>& type);
};

}  // namespace mv8k::server
