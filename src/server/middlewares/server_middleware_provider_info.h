#pragma once

#include <cstdint>
#include <memory>

#include "app/db/db_item.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::app {
class AppNode;
}  // namespace mv8k::app

namespace mv8k::server {

class IServerRequestMiddleware;

// A database record of one middleware: whether it runs and where in the chain.
class ServerMiddlewareProviderInfo : public app::DBItem {
public:
    bool enabled() const { return _enabled; }
    int32_t priority() const { return _priority; }
    // The middleware for the package node; null for none.
    virtual std::shared_ptr<IServerRequestMiddleware> CreateMiddleware(const std::shared_ptr<app::AppNode>& node) = 0;

    static void Describe(engine::TypeBuilder<ServerMiddlewareProviderInfo>& type);

    bool _enabled = true;
    int32_t _priority = 0;
};

}  // namespace mv8k::server
