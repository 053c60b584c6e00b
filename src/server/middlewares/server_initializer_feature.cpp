/*
 * Builds the settings component from the first GameServerSettings record, then adds it, the
 * middleware initializer and the request queue manager, in that order.
 */
#include "server/middlewares/server_initializer_feature.h"

#include "app/db/db_list.h"
#include "engine/core/fault.h"
#include "engine/core/type_builder.h"
#include "server/middlewares/server_middleware_initializer.h"
#include "server/requests/game_server_settings.h"
#include "server/requests/server_request_queue_manager.h"

namespace mv8k::server {

void ServerInitializerFeature::OnConstruct() {
    const auto& records = app::DBList::GetItems<GameServerSettings>();
    // Checked before the record is dereferenced below. Further records are ignored.
    engine::Check(!records.empty() && records.front() != nullptr, "The database holds no GameServerSettings");
    auto settings = std::make_shared<ServerSettingsComponent>();
    // The values are taken once, at construction; a record changed later does not update the
    // component through this code.
    settings->host = records.front()->GetHost();
    settings->logs = records.front()->logsEnabled();
    settings->timeouts = records.front()->timeouts();
    AddComponent(settings);
    AddComponent(std::make_shared<ServerMiddlewareInitializer>());
    AddComponent(std::make_shared<ServerRequestQueueManager>());
}

void ServerInitializerFeature::Describe(engine::TypeBuilder<ServerInitializerFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::server
