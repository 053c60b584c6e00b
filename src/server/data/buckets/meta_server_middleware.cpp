/*
 * Refreshes the runtime data after a successful reply, before the rest of the middleware chain
 * goes on. A server reply first loads its buckets, then the data observers reload from them, and
 * `next` runs when they are done. A simulator reply goes straight to the reload. Custom requests
 * and failed replies skip both.
 */
#include "server/data/buckets/meta_server_middleware.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "foundation/jobs/async_job_utils.h"
#include "server/data/buckets/data_observer.h"
#include "server/data/buckets/server_runtime_meta_utils.h"
#include "server/requests/server_request.h"
#include "server/transport/game_server_response.h"

namespace mv8k::server {

namespace {

// Starts the observers' reload and calls `next` once it completes. A reload that throws is logged and the
// chain still goes on, once.
void ReloadObserversThenNext(std::shared_ptr<foundation::Hash> reply, MiddlewareNext next) {
    // Shared because the completion callback holds its own copy of `once`; both copies must see
    // the same flag.
    auto called = std::make_shared<bool>(false);
    auto once = [called, next = std::move(next)] {
        if (std::exchange(*called, true)) return;
        next();
    };
    std::shared_ptr<foundation::IAsyncJob<bool>> job;
    try {
        job = DataObserverUtils::CreateReloadObserversJob(std::move(reply), false);
        // A strong pointer in the job's own callback would keep the job alive through itself.
        std::weak_ptr<foundation::IAsyncJob<bool>> weak = job;
        foundation::AsyncJobUtils::Start(job, [weak, once] {
            if (auto done = weak.lock()) done->Dispose();
            once();
        });
    } catch (const std::exception& error) {
        // The flag is set before `next` runs, so it tells a failure further down the chain, after
        // a reload that finished inside Start, from one in the reload.
        if (*called) throw;  // a later hook failed: not ours to swallow
        engine::Log::Error("The data observers could not reload: {0}", error.what());
        if (job) job->Dispose();
        once();
    }
}

}  // namespace

void MetaServerMiddleware::After(IServerRequest& request, const GameServerResponse& response, MiddlewareNext next) {
    if (request.requestOptions().isCustomRequest || response.isException()) {
        next();
        return;
    }
    // Has to precede the reload, since observers rebuild from the buckets.
    ServerRuntimeMetaUtils::LoadBuckets(response.json);
    ReloadObserversThenNext(response.json, std::move(next));
}

void MetaServerMiddleware::After(IServerRequest& request, const SimulatorResponse& response, MiddlewareNext next) {
    if (request.requestOptions().isCustomRequest || !response.success) {
        next();
        return;
    }
    // No buckets are loaded on this path; the observers get an empty object instead of a null
    // reply.
    ReloadObserversThenNext(std::make_shared<foundation::Hash>(), std::move(next));
}

std::shared_ptr<IServerRequestMiddleware> MetaServerMiddlewareProviderInfo::CreateMiddleware(
    const std::shared_ptr<app::AppNode>&) {
    return std::make_shared<MetaServerMiddleware>();
}

void MetaServerMiddlewareProviderInfo::Describe(engine::TypeBuilder<MetaServerMiddlewareProviderInfo>& type) {
    type.Base<ServerMiddlewareProviderInfo>();
}

}  // namespace mv8k::server
