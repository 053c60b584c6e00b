#pragma once

#include <optional>
#include <string>

namespace mv8k::server {

// The token of the current login, sent as "token" by every game-flow request. Unset until the login stores
// it; unset and empty differ on the wire (null and "").
namespace ServerTokenHolder {

std::optional<std::string>& token();
void Reset();

}  // namespace ServerTokenHolder

}  // namespace mv8k::server
