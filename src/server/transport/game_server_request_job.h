#pragma once

#include <memory>

#include "foundation/jobs/async_job.h"
#include "server/requests/game_server_request_params.h"
#include "server/requests/game_server_settings.h"
#include "server/transport/game_server_response.h"

namespace mv8k::engine {
struct HttpRequest;
struct HttpResponse;
class HttpTransfer;
}  // namespace mv8k::engine

namespace mv8k::server {

// One attempt of a game-server request: posts the frozen body, reads the reply and lets the parameters' error
// resolver judge it. Completes on the main thread with the response; the job itself never fails.
class GameServerRequestJob : public foundation::AsyncJob<GameServerResponse> {
public:
    GameServerRequestParams requestParams;
    bool debug = false;        // server logs on
    int timeout = 0;           // seconds; 0: none
    RequestTimeouts timeouts;  // the settings' limits, which `timeout` shortens when it is set

    // Bytes of one reply's body. The largest the game's own server sends, a login with both buckets whole, is well
    // under a megabyte; past this a server (or whatever answers in its place) would fill the memory.
    static constexpr std::size_t maxReplyBytes = 16u << 20;

    static engine::HttpRequest CreateWebRequest(const GameServerRequestParams& params, int timeout, bool debug,
                                                const RequestTimeouts& timeouts = {});
    static GameServerResponse CreateResponse(const engine::HttpResponse& webRequest,
                                             const GameServerRequestParams& params, bool debug);

protected:
    bool StartJob() override;
    float GetJobProgress() const override;
    void OnDispose() override;

private:
    std::shared_ptr<engine::HttpTransfer> _webRequest;
};

}  // namespace mv8k::server
