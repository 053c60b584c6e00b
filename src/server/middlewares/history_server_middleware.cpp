/*
 * Records a request when its Before hook runs and completes that record when the reply reaches
 * After, matching the two by request id.
 */
#include "server/middlewares/history_server_middleware.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/core/time/clock.h"
#include "engine/core/type_builder.h"
#include "server/requests/advanced_server_request_job.h"

namespace mv8k::server {

void ServerHistory::StartRequest(int32_t id, const GameServerRequestParams& params) {
    const auto first = std::ranges::find_if(_requests, [id](const auto& record) { return record.id == id; });
    // A restarted request moves to the end: with ids 1, 2 a restart of 1 leaves 2, 1. Its start
    // time is then that of the new attempt, and the old reply is gone.
    if (first != _requests.end()) _requests.erase(first);
    _requests.push_back({id, engine::Clock::Current().utcNow(), params, false, {}, {}});
}

void ServerHistory::FinishRequest(int32_t id, const GameServerResponse& response) {
    // Searches from the newest record, so that one gets the reply if an id occurs twice. An
    // unknown id changes nothing.
    for (auto it = _requests.rbegin(); it != _requests.rend(); ++it)
        if (it->id == id) {
            it->isDone = true;
            it->finishedAt = engine::Clock::Current().utcNow();
            it->response = response;
            return;
        }
}

void HistoryServerMiddleware::Before(IServerRequest& request, bool, MiddlewareNext next) {
    auto* job = dynamic_cast<AdvancedServerRequestJob*>(&request);
    // The parameters are read from the concrete job type, so this is checked even when no history
    // is set.
    engine::Check(job != nullptr, "The history records only game-server requests");
    if (history) history->StartRequest(job->id(), job->requestParams);
    next();
}

void HistoryServerMiddleware::After(IServerRequest& request, const GameServerResponse& response, MiddlewareNext next) {
    if (history) history->FinishRequest(request.id(), response);
    next();
}

void HistoryServerMiddlewareProviderInfo::Describe(engine::TypeBuilder<HistoryServerMiddlewareProviderInfo>& type) {
    type.Base<ServerMiddlewareProviderInfo>();
}

}  // namespace mv8k::server
