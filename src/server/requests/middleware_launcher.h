#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace mv8k::server {

// Walks a middleware chain asynchronously: each hook gets a `next` that walks on from the following index.
// The count and the argument are read at every step, so the owner's current values count. `next` holds the
// owner weakly: once the owner is gone it does nothing.
template <class TMiddleware, class TArg>
class MiddlewareLauncher {
public:
    using Launch = std::function<void(const TMiddleware&, const TArg&, std::function<void()> next)>;

    std::vector<TMiddleware> middlewares;
    TArg middlewareArg{};
    Launch middlewareLaunch;
    std::weak_ptr<void> owner;

    void InvokeForward(std::function<void()> callback) { Invoke(0, 1, std::move(callback)); }
    void InvokeBackward(std::function<void()> callback) {
        Invoke(static_cast<std::ptrdiff_t>(middlewares.size()) - 1, -1, std::move(callback));
    }

private:
    void Invoke(std::ptrdiff_t index, std::ptrdiff_t step, std::function<void()> callback) {
        if (index < 0 || index >= static_cast<std::ptrdiff_t>(middlewares.size())) {
            callback();
            return;
        }
        auto next = [this, pin = owner, index, step, callback]() {
            if (auto alive = pin.lock()) Invoke(index + step, step, callback);
        };
        // Copies: a hook may change the owner's values for a later pass.
        const TMiddleware middleware = middlewares[static_cast<std::size_t>(index)];
        const TArg arg = middlewareArg;
        middlewareLaunch(middleware, arg, std::move(next));
    }
};

}  // namespace mv8k::server
