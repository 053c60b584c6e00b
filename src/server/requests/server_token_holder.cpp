/*
 * Keeps one process-wide optional token in a function-local static, built at first use.
 */
#include "server/requests/server_token_holder.h"

namespace mv8k::server::ServerTokenHolder {

std::optional<std::string>& token() {
    static std::optional<std::string> value;
    return value;
}

void Reset() {
    token().reset();
}

}  // namespace mv8k::server::ServerTokenHolder
