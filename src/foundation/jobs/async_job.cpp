#include "foundation/jobs/async_job.h"

#include "engine/core/log.h"
#include "foundation/jobs/async_job_pool.h"

namespace mv8k::foundation {
namespace {

int32_t NextInstanceId() {
    static uint32_t counter = 0;
    return static_cast<int32_t>(counter++ & 0x7fffffffu);
}

// Each job knows its place, so that it leaves in constant time.
std::vector<AsyncJob<>*>& LiveJobs() {
    static std::vector<AsyncJob<>*> jobs;
    return jobs;
}

}  // namespace

AsyncJob<void>::AsyncJob() : _instanceId(NextInstanceId()) {}

AsyncJob<void>::~AsyncJob() {
    RemoveLive();
}

void AsyncJob<void>::AddLive() {
    if (_liveIndex >= 0) return;
    auto& live = LiveJobs();
    _liveIndex = static_cast<int32_t>(live.size());
    live.push_back(this);
}

void AsyncJob<void>::RemoveLive() {
    if (_liveIndex < 0) return;
    auto& live = LiveJobs();
    AsyncJob<>* last = live.back();
    live[static_cast<std::size_t>(_liveIndex)] = last;
    last->_liveIndex = _liveIndex;
    live.pop_back();
    _liveIndex = -1;
}

std::size_t AsyncJob<void>::LiveCount() {
    return LiveJobs().size();
}

void AsyncJob<void>::DisposeLive() {
    auto& live = LiveJobs();
    while (!live.empty()) {
        AsyncJob<>* job = live.back();
        job->RemoveLive();
        job->Dispose();
    }
}

uint64_t AsyncJob<void>::SubscribeCompleted(Handler handler) {
    const uint64_t id = ++_nextHandlerId;
    _handlers.push_back({id, std::move(handler)});
    return id;
}

void AsyncJob<void>::UnsubscribeCompleted(uint64_t id) {
    std::erase_if(_handlers, [id](const Entry& entry) { return entry.id == id; });
}

float AsyncJob<void>::progress() const {
    if (done()) return 1;
    return _isStarted ? GetJobProgress() : 0;
}

bool AsyncJob<void>::Start() {
    if (_isStarted) return false;
    const auto pin = weak_from_this().lock();
    _isStarted = true;
    AddLive();
    if (StartJob()) return true;
    _isStarted = false;
    RemoveLive();
    return false;
}

void AsyncJob<void>::OnCompleted() {
    const auto pin = weak_from_this().lock();
    const uint64_t life = _life;
    // Taken first: every handler subscribed now runs, even when an earlier one disposes the job.
    const auto handlers = _handlers;
    _isDone = true;
    // A handler's fault is logged and the others run all the same: one of them may move a queue on.
    for (const auto& entry : handlers) {
        if (!entry.handler) continue;
        try {
            entry.handler();
        } catch (const std::exception& fault) {
            engine::Log::Fault("AsyncJob", fault);
        }
    }
    // A handler that disposed the job ended this life; the job may already serve its pool's next owner.
    if (_life == life && _autoDispose) Dispose();
}

void AsyncJob<void>::Dispose() {
    if (_isDisposed || _isDisposing) return;
    const auto pin = weak_from_this().lock();
    _isDisposing = true;
    ++_life;
    struct EndDisposing {
        bool& flag;
        ~EndDisposing() { flag = false; }
    } endDisposing{_isDisposing};

    RemoveLive();
    OnDispose();
    ClearResult();
    // Dropped at the end of this call: a handler's captures may re-enter the job when they go.
    const auto dropped = std::move(_handlers);
    _handlers.clear();
    _autoDispose = false;
    _isStarted = false;
    _isDone = false;
    _isDisposed = true;
    const int32_t poolIndex = std::exchange(_poolIndex, -1);
    if (poolIndex >= 0 && pin) AsyncJobPool::Release(pin, poolIndex);
}

void AsyncJob<void>::SetAutoDispose(bool autoDispose) {
    if (_isStarted) engine::ThrowFault(startedMessage);
    _autoDispose = autoDispose;
}

void AsyncJob<void>::Revive() {
    if (!_isDisposed) return;
    _isDisposed = false;
    ++_generation;
}

JobLife AsyncJob<void>::Life() {
    auto pin = weak_from_this().lock();
    if (!pin) engine::ThrowFault("A job must be held by a shared_ptr");
    return JobLife(std::move(pin), _life);
}

}  // namespace mv8k::foundation
