#pragma once

#include "server/requests/server_middleware_container.h"
#include "server/requests/server_request_middleware.h"

namespace mv8k::server {

// The middlewares of every simulated request, in registration order.
namespace AppSimulatorMiddlewareRegistry {
ServerMiddlewareContainer<ISimulatorMiddleware>& container();
void Reset();
}  // namespace AppSimulatorMiddlewareRegistry

}  // namespace mv8k::server
