#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/fault.h"

namespace mv8k::foundation {

// The contract of every longer operation: started once, progress from 0 to 1, completion handlers, dispose.
// IAsyncJob<> has no result; IAsyncJob<T> adds one, valid once done.
template <class T = void>
class IAsyncJob;

template <>
class IAsyncJob<void> {
public:
    using Handler = std::function<void()>;

    virtual ~IAsyncJob() = default;

    // Handlers run in subscription order at each completion; the id unsubscribes.
    virtual uint64_t SubscribeCompleted(Handler handler) = 0;
    virtual void UnsubscribeCompleted(uint64_t id) = 0;
    virtual bool done() const = 0;
    // 0 before the start, 0 to 1 while running, 1 once done.
    virtual float progress() const = 0;
    // True when the job started now; false when it had started before or refused to start.
    virtual bool Start() = 0;
    virtual void Dispose() = 0;
};

template <class T>
class IAsyncJob : public virtual IAsyncJob<void> {
public:
    virtual const T& result() const = 0;
};

// A job that its owner may end early. How it completes when cancelled is up to the job.
class ICancelableJob : public virtual IAsyncJob<> {
public:
    virtual void Cancel() = 0;
};

template <class T = void>
class AsyncJob;

// One life of a job, which ends at its dispose, held by work that calls back later: a reply, a timer, a
// routine. It keeps the job alive and tells whether that life is still the job's.
class JobLife {
public:
    JobLife() = default;
    bool isCurrent() const;
    AsyncJob<void>* job() const { return _job.get(); }

private:
    friend class AsyncJob<void>;
    JobLife(std::shared_ptr<AsyncJob<void>> job, uint64_t life) : _job(std::move(job)), _life(life) {}

    std::shared_ptr<AsyncJob<void>> _job;
    uint64_t _life = 0;
};

// Base of all jobs. A job lives in a shared_ptr and pins itself while it starts, completes or disposes, so an
// owner that drops it from a handler is safe. Dispose resets the job (and hands a pooled one back to its
// pool); it never deletes it. Callbacks that arrive later go through Guard, which drops them once the job has
// been disposed, so that a stale one never reaches the next owner of a pooled job.
// A started job counts as live until its dispose. Pending work pins a live job, often through the job's own
// handlers, so a job that never completes is freed only by DisposeLive, which the application calls at its end.
template <>
class AsyncJob<void> : public virtual IAsyncJob<>, public std::enable_shared_from_this<AsyncJob<void>> {
public:
    AsyncJob(const AsyncJob&) = delete;
    AsyncJob& operator=(const AsyncJob&) = delete;
    ~AsyncJob() override;

    uint64_t SubscribeCompleted(Handler handler) final;
    void UnsubscribeCompleted(uint64_t id) final;
    bool done() const override { return _isDone; }
    float progress() const override;
    bool Start() final;
    void Dispose() final;

    bool started() const { return _isStarted; }
    bool isDisposed() const { return _isDisposed; }
    // Times the job was revived from its pool.
    int32_t generation() const { return _generation; }
    // Serial number of construction over the process; for diagnostics.
    int32_t instanceId() const { return _instanceId; }
    int32_t poolIndex() const { return _poolIndex; }
    // Dispose right after the completion handlers have run. Only before the start.
    void SetAutoDispose(bool autoDispose);

    // Clears the disposed state; a revived job counts one generation more. The pool calls it.
    void Revive();

    // This job pinned at its current life; see JobLife.
    JobLife Life();

    // Jobs started and not yet disposed, over the process.
    static std::size_t LiveCount();
    // Disposes every live job, and those that these disposals start, so that what their pending work holds
    // is freed. The last step of a run, while the scene that the jobs use still stands.
    static void DisposeLive();

    // `callback` wrapped so that it runs only while this job lives the life it had when wrapped: once the
    // job is disposed (and perhaps handed to another owner) the wrapper does nothing. The wrapper keeps the
    // job alive, so pending work that holds it pins its job.
    template <class F>
    auto Guard(F callback);

protected:
    AsyncJob();

    // Begins the work; false refuses the start and leaves the job startable.
    virtual bool StartJob() = 0;
    // Progress while running.
    virtual float GetJobProgress() const { return 0; }
    // Clean-up of a subclass: every field a reuse could see is reset here.
    virtual void OnDispose() {}

    // Completes the run: the handlers run, then an automatic dispose when asked for.
    void OnCompleted();

    // The setter of a job parameter: refused once the job has started.
    template <class V, class U>
    bool SetJobValue(V& field, U&& value, bool throwIfStarted = true) {
        if (_isStarted) {
            if (throwIfStarted) engine::ThrowFault(startedMessage);
            return false;
        }
        field = std::forward<U>(value);
        return true;
    }

    static constexpr const char* startedMessage = "Job params can't be changed after job start";

private:
    friend class AsyncJobPool;
    friend class JobLife;
    template <class T>
    friend class AsyncJob;

    struct Entry {
        uint64_t id;
        Handler handler;
    };

    // Resets the result of a job with one; runs after OnDispose.
    virtual void ClearResult() {}
    void AddLive();
    void RemoveLive();

    std::vector<Entry> _handlers;
    uint64_t _nextHandlerId = 0;
    uint64_t _life = 0;  // grows with every dispose; Guard compares it
    int32_t _instanceId;
    int32_t _generation = 0;
    int32_t _poolIndex = -1;
    int32_t _liveIndex = -1;  // place among the live jobs; -1 when not live
    bool _isStarted = false;
    bool _isDone = false;
    bool _autoDispose = false;
    bool _isDisposed = false;
    bool _isDisposing = false;
};

inline bool JobLife::isCurrent() const {
    return _job && _job->_life == _life;
}

template <class F>
auto AsyncJob<void>::Guard(F callback) {
    return [life = Life(), callback = std::move(callback)](auto&&... args) mutable {
        if (life.isCurrent()) callback(std::forward<decltype(args)>(args)...);
    };
}

// Base of jobs with a result. The result is reset to T{} on dispose.
template <class T>
class AsyncJob : public AsyncJob<void>, public IAsyncJob<T> {
public:
    const T& result() const override { return _result; }

protected:
    using AsyncJob<void>::OnCompleted;

    void SetResult(T result) { _result = std::move(result); }
    // Stores the result, so that handlers read it, then completes.
    void OnCompleted(T result) {
        SetResult(std::move(result));
        OnCompleted();
    }

private:
    void ClearResult() final { _result = T{}; }

    T _result{};
};

}  // namespace mv8k::foundation
