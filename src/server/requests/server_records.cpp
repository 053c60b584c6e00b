/*
 * Keeps the record lists and the text look-up in function-local statics; the accessors return
 * references, so a change made through them is seen by later readers.
 */
#include "server/requests/server_records.h"

#include "server/middlewares/server_middleware_provider_info.h"
#include "server/requests/game_server_settings.h"

namespace mv8k::server::ServerRecords {

std::vector<std::shared_ptr<GameServerSettings>>& gameServerSettings() {
    static std::vector<std::shared_ptr<GameServerSettings>> records;
    return records;
}

std::vector<std::shared_ptr<ServerMiddlewareProviderInfo>>& middlewareProviders() {
    static std::vector<std::shared_ptr<ServerMiddlewareProviderInfo>> records;
    return records;
}

std::function<std::string(std::string_view key)>& localize() {
    static std::function<std::string(std::string_view)> lookup;
    return lookup;
}

std::string Localize(std::string_view key) {
    const auto& lookup = localize();
    // Calling an empty std::function would throw, so with no look-up set "ServerError502" comes
    // back unchanged.
    return lookup ? lookup(key) : std::string(key);
}

void Reset() {
    gameServerSettings().clear();
    middlewareProviders().clear();
    localize() = nullptr;
}

}  // namespace mv8k::server::ServerRecords
