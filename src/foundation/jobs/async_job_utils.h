#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "foundation/jobs/async_job_pool.h"
#include "foundation/jobs/callback_job.h"

namespace mv8k::foundation::AsyncJobUtils {

namespace detail {
template <class F>
bool IsEmpty(const F& callback) {
    if constexpr (std::is_constructible_v<bool, const F&>)
        return !static_cast<bool>(callback);
    else
        return false;
}
}  // namespace detail

// Subscribes `callback` to the job's completion, then starts the job and returns what Start returns. The
// callback stays subscribed when the job had already started: it runs when that run completes.
// The callback takes nothing, the job itself, or the job's result (checked in that order).
template <class TJob, class F>
bool Start(const std::shared_ptr<TJob>& job, F callback) {
    engine::Check(job != nullptr, "AsyncJobUtils.Start needs a job");
    if constexpr (std::is_null_pointer_v<F>) {
        // No callback: the job is only started.
    } else if constexpr (std::is_invocable_v<F&>) {
        job->SubscribeCompleted(std::move(callback));
    } else if constexpr (std::is_invocable_v<F&, const std::shared_ptr<TJob>&>) {
        // Weak: the job must not keep itself alive through its own handler.
        job->SubscribeCompleted([weak = std::weak_ptr<TJob>(job), callback = std::move(callback)]() mutable {
            if (detail::IsEmpty(callback)) return;
            if (auto pinned = weak.lock()) callback(pinned);
        });
    } else {
        static_assert(std::is_invocable_v<F&, decltype(job->result())>,
                      "the callback takes nothing, the job or the job's result");
        job->SubscribeCompleted([weak = std::weak_ptr<TJob>(job), callback = std::move(callback)]() mutable {
            if (detail::IsEmpty(callback)) return;
            if (auto pinned = weak.lock()) callback(pinned->result());
        });
    }
    return job->Start();
}

// A pooled, unstarted job whose work is `action(arg, done)`; with a result type T, `done` takes the result.
template <class T = void, class TArg, class F>
std::shared_ptr<IAsyncJob<T>> JobFromAction(TArg arg, F action) {
    auto job = AsyncJobPool::Get<CallbackJob<TArg, T>>();
    job->Set(std::move(arg), typename CallbackJob<TArg, T>::Action(std::move(action)));
    return job;
}

// A pooled, unstarted job made of one callable:
// - with T: `action(done)` where done takes a T, or `action()` that returns the result at once;
// - without: `action()` that completes on return, or `action(done)` that calls done when the work is over.
template <class T = void, class F>
auto JobFromAction(F action) {
    if constexpr (!std::is_void_v<T>) {
        if constexpr (std::is_invocable_v<F&>) {
            using Function = std::function<T()>;
            static const typename CallbackJob<Function, T>::Action adapter =
                [](const Function& function, std::function<void(T)> done) { done(function()); };
            return JobFromAction<T>(Function(std::move(action)), adapter);
        } else {
            using Function = std::function<void(std::function<void(T)>)>;
            static const typename CallbackJob<Function, T>::Action adapter =
                [](const Function& function, std::function<void(T)> done) { function(std::move(done)); };
            return JobFromAction<T>(Function(std::move(action)), adapter);
        }
    } else if constexpr (std::is_invocable_v<F&>) {
        using Function = std::function<void()>;
        static const CallbackJob<Function>::Action adapter = [](const Function& function, std::function<void()> done) {
            function();
            done();
        };
        return JobFromAction(Function(std::move(action)), adapter);
    } else if constexpr (std::is_invocable_v<F&, std::function<void()>>) {
        using Function = std::function<void(std::function<void()>)>;
        static const CallbackJob<Function>::Action adapter = [](const Function& function, std::function<void()> done) {
            function(std::move(done));
        };
        return JobFromAction(Function(std::move(action)), adapter);
    } else {
        static_assert(std::is_invocable_v<F&>, "the action takes nothing or a completion callback");
    }
}

}  // namespace mv8k::foundation::AsyncJobUtils
