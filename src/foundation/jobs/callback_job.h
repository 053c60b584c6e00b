#pragma once

#include <functional>
#include <utility>

#include "foundation/jobs/async_job.h"

namespace mv8k::foundation {

// A job whose work is one call of an action with an argument and a completion callback. With a result type
// T the completion callback takes the result. The callback completes only the run it was made for: once the
// job is disposed, a late call does nothing.
template <class TArg, class T = void>
class CallbackJob : public AsyncJob<T> {
public:
    using Done = std::function<void(T)>;
    using Action = std::function<void(const TArg&, Done)>;

    void Set(TArg arg, Action action) {
        this->SetJobValue(_arg, std::move(arg));
        this->SetJobValue(_action, std::move(action));
    }

protected:
    bool StartJob() override {
        // Locals: the action may complete and dispose the job, which drops both, while it runs.
        const Action action = _action;
        const TArg arg = _arg;
        action(arg, Done(this->Guard([this](T result) { this->OnCompleted(std::move(result)); })));
        return true;
    }
    void OnDispose() override {
        _action = nullptr;
        _arg = TArg{};
    }

private:
    TArg _arg{};
    Action _action;
};

template <class TArg>
class CallbackJob<TArg, void> : public AsyncJob<> {
public:
    using Done = std::function<void()>;
    using Action = std::function<void(const TArg&, Done)>;

    void Set(TArg arg, Action action) {
        SetJobValue(_arg, std::move(arg));
        SetJobValue(_action, std::move(action));
    }

protected:
    bool StartJob() override {
        const Action action = _action;
        const TArg arg = _arg;
        action(arg, Done(Guard([this] { OnCompleted(); })));
        return true;
    }
    void OnDispose() override {
        _action = nullptr;
        _arg = TArg{};
    }

private:
    TArg _arg{};
    Action _action;
};

}  // namespace mv8k::foundation
