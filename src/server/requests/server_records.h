#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mv8k::server {

class GameServerSettings;
class ServerMiddlewareProviderInfo;

// What the server link reads of the static game database and its texts: the records in database order and
// the lookup of a localised text (the key itself when the table lacks it). The program fills them from the
// database when it loads; tests set them directly.
namespace ServerRecords {

std::vector<std::shared_ptr<GameServerSettings>>& gameServerSettings();
std::vector<std::shared_ptr<ServerMiddlewareProviderInfo>>& middlewareProviders();
std::function<std::string(std::string_view key)>& localize();
std::string Localize(std::string_view key);
void Reset();

}  // namespace ServerRecords

}  // namespace mv8k::server
