#pragma once

#include <string>

#include "app/components/app_object.h"
#include "app/db/db_item.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::server {

// How long a request may take before it fails as a network error; 0: no limit.
struct RequestTimeouts {
    double reply = 0;  // s in all
    double stall = 0;  // s without progress
};

// The database record of the game server's address and logging.
class GameServerSettings : public app::DBItem {
public:
    const std::string& GetHost() const { return _host; }
    bool logsEnabled() const { return _logsEnabled; }
    RequestTimeouts timeouts() const { return {_replyTimeout, _stallTimeout}; }

    static void Describe(engine::TypeBuilder<GameServerSettings>& type);

    std::string _host;  // base address without a trailing "/"
    std::string _devHost;
    bool _logsEnabled = false;
    std::string _comment;
    double _replyTimeout = 60;  // s from sending a request to the end of its reply
    double _stallTimeout = 15;  // s without a byte either way
};

// The settings in force; the external settings file may overwrite both after start.
class ServerSettingsComponent : public app::AppObject {
public:
    std::string host;
    bool logs = false;
    RequestTimeouts timeouts;
};

struct ServerSettingsData {
    std::string host;
    bool logs = false;
    RequestTimeouts timeouts;
};

}  // namespace mv8k::server
