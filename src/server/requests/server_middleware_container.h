#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace mv8k::server {

class IServerRequestMiddleware;

// Middlewares in registration order with ids that count up from 0 and are never given out twice.
template <class TMiddleware>
class ServerMiddlewareContainer {
public:
    int32_t RegisterMiddleware(std::shared_ptr<TMiddleware> middleware) {
        _middlewares.push_back({_idIndex, std::move(middleware)});
        return _idIndex++;
    }
    void UnregisterMiddleware(int32_t id) {
        for (auto it = _middlewares.begin(); it != _middlewares.end(); ++it)
            if (it->id == id) {
                _middlewares.erase(it);
                return;
            }
    }
    // Appends, without emptying the list first.
    void GetMiddlewares(std::vector<std::shared_ptr<TMiddleware>>& result) const {
        for (const auto& entry : _middlewares) result.push_back(entry.middleware);
    }
    std::size_t count() const { return _middlewares.size(); }

private:
    struct MiddlewareEntry {
        int32_t id;
        std::shared_ptr<TMiddleware> middleware;
    };
    int32_t _idIndex = 0;
    std::vector<MiddlewareEntry> _middlewares;
};

// The middlewares of every game-server request, shared by all request jobs.
namespace AppServerMiddlewareRegistry {
ServerMiddlewareContainer<IServerRequestMiddleware>& container();
void Reset();
}  // namespace AppServerMiddlewareRegistry

}  // namespace mv8k::server
