#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/jobs/async_job.h"

namespace mv8k::server {

class IServerRequest;

struct GameErrorData {
    std::string error;     // shown to the player
    bool refused = false;  // the server answered and declined: the same request would be declined again
};

enum class GameErrorResolveCode : int32_t { Succeed = 0, Failed = 1, Canceled = 2 };

using GameErrorResolveJob = std::shared_ptr<foundation::IAsyncJob<GameErrorResolveCode>>;

// Resolves one queued game error; the job comes unstarted.
class IGameErrorResolver {
public:
    virtual ~IGameErrorResolver() = default;
    virtual GameErrorResolveJob CreateResolveJob(const GameErrorData& error) = 0;
};

// The game's answer to a failed request (its error screen): retry restarts the request, cancel force-completes.
class IServerErrorResolver {
public:
    virtual ~IServerErrorResolver() = default;
    virtual GameErrorResolveJob CreateResolverJob(const GameErrorData& error,
                                                  std::shared_ptr<IServerRequest> request) = 0;
};

}  // namespace mv8k::server
