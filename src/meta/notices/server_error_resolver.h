#pragma once

#include <memory>

#include "app/components/app_component.h"
#include "foundation/jobs/async_job.h"
#include "server/errors/game_error_resolver.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// Turns a failed foreground request into the game-error screen: retry restarts the request, cancel
// force-completes it. A refusal by the server shows as a message whose confirmation force-completes it. Only
// the first answer of a showing counts.
class ServerErrorResolver : public app::AppComponent, public server::IServerErrorResolver {
public:
    class ResolverJob : public foundation::AsyncJob<server::GameErrorResolveCode> {
    public:
        server::GameErrorData error;
        std::shared_ptr<server::IServerRequest> request;

    protected:
        bool StartJob() override;
        void OnDispose() override;

    private:
        void Resolve(bool retry);
    };

    server::GameErrorResolveJob CreateResolverJob(const server::GameErrorData& error,
                                                  std::shared_ptr<server::IServerRequest> request) override;

    static void Describe(engine::TypeBuilder<ServerErrorResolver>& type);
};

}  // namespace mv8k::meta
