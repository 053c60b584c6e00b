#pragma once

#include <memory>
#include <string>

#include "foundation/json/hash.h"

namespace mv8k::server {

class IGameServerErrorResolver;

// One POST: its URL, its body object and the body's JSON text, written once when the parameters are made, so
// that later changes to the object do not reach the wire.
struct GameServerRequestParams {
    GameServerRequestParams() = default;
    GameServerRequestParams(std::string url, std::shared_ptr<foundation::Hash> json)
        : url(std::move(url)), json(std::move(json)), text(this->json ? this->json->ToString() : std::string()) {}

    std::string url;
    std::shared_ptr<foundation::Hash> json;
    std::string text;
    std::shared_ptr<IGameServerErrorResolver> errorResolver;
};

}  // namespace mv8k::server
