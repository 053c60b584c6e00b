#include "meta/notices/server_error_resolver.h"

#include "engine/core/type_builder.h"
#include "foundation/jobs/async_job_pool.h"
#include "meta/actions/common_screens.h"
#include "server/requests/server_request.h"

namespace mv8k::meta {

// A refusal is no connection problem: the player reads it and corrects the input, so it is only confirmed.
bool ServerErrorResolver::ResolverJob::StartJob() {
    if (error.refused)
        CommonScreens::ShowMessageScreen(error.error, Guard([this] { Resolve(false); }));
    else
        CommonScreens::ShowGameError(error.error, Guard([this](bool retry) { Resolve(retry); }));
    return true;
}

// The screen's two callbacks can both fire, and each may fire more than once; a second answer would restart
// a request that already completed.
void ServerErrorResolver::ResolverJob::Resolve(bool retry) {
    if (done()) return;
    auto pending = std::move(request);
    request = nullptr;
    if (retry) {
        if (pending) pending->Restart();
        OnCompleted(server::GameErrorResolveCode::Succeed);
    } else {
        if (pending) pending->ForceComplete();
        OnCompleted(server::GameErrorResolveCode::Canceled);
    }
}

void ServerErrorResolver::ResolverJob::OnDispose() {
    error = {};
    request = nullptr;
}

server::GameErrorResolveJob ServerErrorResolver::CreateResolverJob(const server::GameErrorData& error,
                                                                   std::shared_ptr<server::IServerRequest> request) {
    auto job = foundation::AsyncJobPool::Get<ResolverJob>();
    job->error = error;
    job->request = std::move(request);
    return job;
}

void ServerErrorResolver::Describe(engine::TypeBuilder<ServerErrorResolver>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::meta
