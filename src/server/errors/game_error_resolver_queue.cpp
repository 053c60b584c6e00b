/*
 * Works through queued errors one at a time: adding to an idle queue starts it, and a finished job
 * either pulls the next entry or runs the same entry again. The running flag stays set until the
 * deque is found empty.
 */
#include "server/errors/game_error_resolver_queue.h"

#include "app/proxy_map/proxy_controller_map.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "server/transport/credential_text.h"

namespace mv8k::server {

void GameErrorResolverQueue::AddError(GameErrorData error, std::shared_ptr<IGameErrorResolver> resolver) {
    _errorQueue.push_back({std::move(error), std::move(resolver)});
    // While an error is being resolved, the new entry only waits; the completion callback reaches
    // it later.
    if (_isRunning) return;
    _isRunning = true;
    ContinueQueue();
}

void GameErrorResolverQueue::ContinueQueue() {
    if (_errorQueue.empty()) {
        _isRunning = false;
        return;
    }
    ErrorEntry entry = std::move(_errorQueue.front());
    _errorQueue.pop_front();
    Resolve(std::move(entry));
}

void GameErrorResolverQueue::Resolve(ErrorEntry entry) {
    const IGameErrorResolver* resolver = entry.resolver.get();
    engine::Log::Info("Resolve error \"{0}\" with controller {1}", CredentialText::Mask(entry.errorData.error),
                      resolver ? app::detail::ShortTypeName(typeid(*resolver)) : std::string("null"));
    GameErrorResolveJob job = entry.resolver ? entry.resolver->CreateResolveJob(entry.errorData) : nullptr;
    // An entry without a resolver or a job is dropped, so it cannot block those behind it.
    if (!job) {
        ContinueQueue();
        return;
    }
    _current = job;  // held while the player decides
    // A strong pointer in the job's own callback would form an ownership cycle.
    std::weak_ptr<foundation::IAsyncJob<GameErrorResolveCode>> weakJob = job;
    job->SubscribeCompleted([self = weak_from_this(), weakJob, entry] {
        auto finished = weakJob.lock();
        auto queue = self.lock();
        // A job that is already gone counts as Canceled. The result is read before the job is
        // disposed.
        const GameErrorResolveCode code = finished ? finished->result() : GameErrorResolveCode::Canceled;
        if (finished) finished->Dispose();
        if (!queue) return;
        // Cleared before the next step, because that step may store a new job here.
        if (queue->_current == finished) queue->_current = nullptr;
        // On Failed the same entry goes back to Resolve and gets a fresh job, ahead of everything
        // still queued.
        if (code == GameErrorResolveCode::Succeed || code == GameErrorResolveCode::Canceled)
            queue->ContinueQueue();
        else
            queue->Resolve(entry);
    });
    job->Start();
}

void GameErrorResolverQueue::Describe(engine::TypeBuilder<GameErrorResolverQueue>& type) {
    type.Base<app::AppComponent>();
}

void GameErrorsFeature::OnConstruct() {
    AddComponent(std::make_shared<GameErrorResolverQueue>());
}

void GameErrorsFeature::Describe(engine::TypeBuilder<GameErrorsFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::server
