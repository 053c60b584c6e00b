#pragma once

#include <string>

#include "app/components/app_object.h"
#include "app/db/db_item.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::server {

// The database record of the game server's address and logging.
class GameServerSettings : public app::DBItem {
public:
    const std::string& GetHost() const { return _host; }
    bool logsEnabled() const { return _logsEnabled; }

    static void Describe(engine::TypeBuilder<GameServerSettings>& type);

    std::string _host;  // base address without a trailing "/"
    std::string _devHost;
    bool _logsEnabled = false;
    std::string _comment;
};

// The settings in force; the external settings file may overwrite both after start.
class ServerSettingsComponent : public app::AppObject {
public:
    std::string host;
    bool logs = false;
};

struct ServerSettingsData {
    std::string host;
    bool logs = false;
};

}  // namespace mv8k::server
