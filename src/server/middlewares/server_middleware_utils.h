#pragma once

#include <memory>
#include <vector>

#include "server/middlewares/server_middleware_provider_info.h"

namespace mv8k::server::ServerMiddlewareUtils {

// Empties the list, then fills it with the enabled provider records in ascending priority, equal
// priorities in database order.
void GetDBMiddlewareProviders(std::vector<std::shared_ptr<ServerMiddlewareProviderInfo>>& result);

}  // namespace mv8k::server::ServerMiddlewareUtils
