/*
 * Ties six text names to the settings record's members, on top of its base's; the two timeouts
 * start at 60 and 15 seconds until something writes them.
 */
#include "server/requests/game_server_settings.h"

#include "engine/core/type_builder.h"

namespace mv8k::server {

void GameServerSettings::Describe(engine::TypeBuilder<GameServerSettings>& type) {
    type.Base<app::DBItem>()
        .Field("_host", &GameServerSettings::_host)
        .Field("_devHost", &GameServerSettings::_devHost)
        .Field("_logsEnabled", &GameServerSettings::_logsEnabled)
        .Field("_comment", &GameServerSettings::_comment)
        .Field("_replyTimeout", &GameServerSettings::_replyTimeout)
        .Field("_stallTimeout", &GameServerSettings::_stallTimeout);
}

}  // namespace mv8k::server
