#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/jobs/async_job.h"
#include "server/requests/game_server_request_params.h"
#include "server/requests/game_server_settings.h"
#include "server/requests/middleware_launcher.h"
#include "server/requests/request_execution_sync.h"
#include "server/requests/server_request.h"
#include "server/requests/server_request_middleware.h"

namespace mv8k::server {

// One game-server request from start to completion: the before hooks in chain order, the POST, the after
// hooks in reverse order, then completion with the reply. Hooks may stop, restart or force-complete it; the
// sync index keeps an abandoned run from sending or completing.
class AdvancedServerRequestJob : public foundation::AsyncJob<GameServerResponse>, public IServerRequest {
public:
    struct MiddlewareArg {
        IServerRequest* serverRequest = nullptr;
        bool isRestart = false;
        GameServerResponse response;
    };
    using Middleware = std::shared_ptr<IServerRequestMiddleware>;

    std::vector<Middleware> middlewares;
    ServerRequestOptions options;
    int32_t requestId = 0;
    GameServerRequestParams requestParams;
    bool debug = false;
    RequestTimeouts timeouts;

    int32_t id() const override { return requestId; }
    const ServerRequestOptions& requestOptions() const override { return options; }
    int32_t attemptCount() const override { return _attemptCount; }
    void Restart() override;
    void Stop() override;
    void ForceComplete() override;

protected:
    bool StartJob() override;

private:
    void Send(int32_t run);
    void OnReply(int32_t run, GameServerResponse response);
    void RunAfterHooks(int32_t run, GameServerResponse response);

    RequestExecutionSync _executionSync;
    int32_t _attemptCount = 0;
    MiddlewareLauncher<Middleware, MiddlewareArg> _middlewareLauncher;
};

}  // namespace mv8k::server
