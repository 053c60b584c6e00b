#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>

#include "app/components/app_component.h"
#include "foundation/jobs/async_job.h"
#include "foundation/jobs/async_job_pool.h"

namespace mv8k::server {

// Runs the game's requests one at a time, in the order they were started: the next starts from the
// completion of the one before, after that one's caller has had its result.
class ServerRequestQueueManager : public app::AppComponent,
                                  public std::enable_shared_from_this<ServerRequestQueueManager> {
public:
    template <class TResult>
    class QueueJob;

    struct RequestData {
        std::shared_ptr<foundation::IAsyncJob<>> job;
    };

    // A pooled, unstarted job that stands for `job`; starting it puts `job` into the queue.
    template <class TResult>
    std::shared_ptr<foundation::IAsyncJob<TResult>> CreateQueueJob(std::shared_ptr<foundation::IAsyncJob<TResult>> job);
    // Appends the job and starts the queue when it is idle.
    void AddJobToQueue(std::shared_ptr<foundation::IAsyncJob<>> job);

    bool isRunning() const { return _isRunning; }
    std::size_t waitingCount() const { return _requestQueue.size(); }

    static void Describe(engine::TypeBuilder<ServerRequestQueueManager>& type);

protected:
    void OnDeconstruct() override;

private:
    void StartQueue();
    void ContinueQueue();

    std::deque<RequestData> _requestQueue;
    std::shared_ptr<foundation::IAsyncJob<>> _current;
    bool _isRunning = false;
    uint32_t _generation = 0;  // raised at deconstruction: a job still running then does not continue the queue
};

template <class TResult>
class ServerRequestQueueManager::QueueJob : public foundation::AsyncJob<TResult> {
public:
    std::shared_ptr<ServerRequestQueueManager> queueManager;
    std::shared_ptr<foundation::IAsyncJob<TResult>> original;

protected:
    bool StartJob() override {
        engine::Check(queueManager && original, "A queue job needs its queue and its request");
        _queued = original;
        // Weak: a queue job that its queue dropped at teardown must not keep itself alive.
        std::weak_ptr<foundation::AsyncJob<>> self = this->weak_from_this();
        _subscription = original->SubscribeCompleted([this, self] {
            if (const auto pin = self.lock()) OnOriginalJobCompleted();
        });
        queueManager->AddJobToQueue(original);
        return true;
    }
    void OnOriginalJobCompleted() {
        original->UnsubscribeCompleted(std::exchange(_subscription, 0));
        _queued = nullptr;  // done: a dispose from here on disposes it
        this->OnCompleted(original->result());
    }
    // A request that the queue holds and that has not completed stays with the queue, which runs it in its
    // turn and disposes it; only this job's interest in it ends here.
    void OnDispose() override {
        auto job = std::exchange(original, nullptr);
        auto queued = std::exchange(_queued, nullptr);
        if (job && queued && !job->done())
            job->UnsubscribeCompleted(_subscription);  // the queue runs it in its turn and disposes it
        else if (job)
            job->Dispose();
        queueManager = nullptr;
        _subscription = 0;
    }

private:
    std::shared_ptr<foundation::IAsyncJob<TResult>> _queued;  // set while `original` is in the queue's hands
    uint64_t _subscription = 0;
};

template <class TResult>
std::shared_ptr<foundation::IAsyncJob<TResult>> ServerRequestQueueManager::CreateQueueJob(
    std::shared_ptr<foundation::IAsyncJob<TResult>> job) {
    auto queueJob = foundation::AsyncJobPool::Get<QueueJob<TResult>>();
    queueJob->queueManager = shared_from_this();
    queueJob->original = std::move(job);
    return queueJob;
}

}  // namespace mv8k::server
