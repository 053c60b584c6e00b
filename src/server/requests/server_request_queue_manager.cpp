/*
 * Chains jobs through their completion callbacks: adding to an idle queue starts it, and a
 * finished job pulls the next until the deque is empty and the queue goes idle.
 */
#include "server/requests/server_request_queue_manager.h"

#include "engine/core/type_builder.h"
#include "foundation/jobs/async_job_utils.h"

namespace mv8k::server {

void ServerRequestQueueManager::AddJobToQueue(std::shared_ptr<foundation::IAsyncJob<>> job) {
    _requestQueue.push_back({std::move(job)});
    if (!_isRunning) StartQueue();
}

void ServerRequestQueueManager::StartQueue() {
    // Set before the first job starts, so a job added during that start only joins the deque.
    _isRunning = true;
    ContinueQueue();
}

void ServerRequestQueueManager::ContinueQueue() {
    if (_requestQueue.empty()) {
        _isRunning = false;
        return;
    }
    // Held here while it runs, so that its pending hooks and reply find it even when its caller let go.
    _current = std::move(_requestQueue.front().job);
    _requestQueue.pop_front();
    const uint32_t generation = _generation;
    std::weak_ptr<foundation::IAsyncJob<>> weakJob = _current;
    const auto job = _current;
    foundation::AsyncJobUtils::Start(job, [this, self = weak_from_this(), weakJob, generation] {
        const auto alive = self.lock();
        auto finished = weakJob.lock();
        // The pin is tested first because _generation is read through the raw this; a differing
        // generation means teardown came in between.
        if (alive && generation == _generation) {
            if (_current == finished) _current = nullptr;
            ContinueQueue();
        }
        // Done for a job that outlived the queue too.
        if (finished) finished->Dispose();
    });
}

void ServerRequestQueueManager::OnDeconstruct() {
    _isRunning = false;
    _requestQueue.clear();
    _current = nullptr;
    ++_generation;
}

void ServerRequestQueueManager::Describe(engine::TypeBuilder<ServerRequestQueueManager>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::server
