#pragma once

#include <memory>

#include "foundation/json/hash.h"

namespace mv8k::server {

// The JSON object that becomes a request's body.
struct ServerRequestInput {
    std::shared_ptr<foundation::Hash> json;

    static ServerRequestInput Create() { return {std::make_shared<foundation::Hash>()}; }
};

}  // namespace mv8k::server
