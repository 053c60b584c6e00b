#include "server/middlewares/server_middleware_utils.h"

#include "server/requests/server_records.h"

namespace mv8k::server::ServerMiddlewareUtils {

void GetDBMiddlewareProviders(std::vector<std::shared_ptr<ServerMiddlewareProviderInfo>>& result) {
    result.clear();
    for (const auto& record : ServerRecords::middlewareProviders()) {
        if (!record || !record->enabled()) continue;
        // Right after the last record whose priority is not greater.
        auto at = result.end();
        while (at != result.begin() && (*(at - 1))->priority() > record->priority()) --at;
        result.insert(at, record);
    }
}

}  // namespace mv8k::server::ServerMiddlewareUtils
