/*
 * Selects the enabled middleware records and sorts them by stable insertion while reading.
 */
#include "server/middlewares/server_middleware_utils.h"

#include "app/db/db_list.h"
#include "server/middlewares/server_middleware_provider_info.h"

namespace mv8k::server::ServerMiddlewareUtils {

void GetDBMiddlewareProviders(std::vector<std::shared_ptr<ServerMiddlewareProviderInfo>>& result) {
    result.clear();
    for (const auto& record : app::DBList::GetItems<ServerMiddlewareProviderInfo>()) {
        if (!record || !record->enabled()) continue;
        // Right after the last record whose priority is not greater.
        auto at = result.end();
        while (at != result.begin() && (*(at - 1))->priority() > record->priority()) --at;
        // Priorities 10, 5, 10 become 5, 10, 10: the 5 moves ahead of the first 10, and the last
        // 10 stays behind its equal.
        result.insert(at, record);
    }
}

}  // namespace mv8k::server::ServerMiddlewareUtils
