/*
 * Connects application events and server replies with the action queue. One component presents the
 * manager through the server's launcher interface, another remembers that initialisation has
 * happened, and a middleware reads that flag after each reply. The components take up their
 * references or subscriptions in OnConstruct and let go of them in OnDeconstruct.
 */
#pragma once

#include <memory>

#include "app/components/app_component.h"
#include "app/events/game_event_handler.h"
#include "engine/core/event.h"
#include "meta/core/meta_events.h"
#include "server/actions/action_queue_interfaces.h"
#include "server/middlewares/server_middleware_provider_info.h"
#include "server/requests/server_request_middleware.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// Declarations are enough here, since the launcher holds both classes only through shared
// pointers.
class ActionQueueManager;
class ActionStorage;

// Starts the manager's queue over the action storage.
class MetaActionQueueLauncher : public app::AppComponent, public server::IActionQueueLauncher {
public:
    // False also when there is no manager, so callers need not tell that case from an idle queue.
    bool isActive() const override;
    std::shared_ptr<foundation::IAsyncJob<server::ActionQueueResultCode>> currentQueueJob() const override;
    void StopQueue() override;
    void StartQueue() override;

    static void Describe(engine::TypeBuilder<MetaActionQueueLauncher>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    // Null before OnConstruct and after OnDeconstruct, which is why the launcher's methods check
    // it before use.
    std::shared_ptr<ActionQueueManager> _queueManager;
    std::shared_ptr<ActionStorage> _actionStorage;
};

// Restarts the queue once the application is initialised, and at every login after that.
class ActionQueueLoginHandler : public app::AppComponent,
                                public app::IGameEventHandler<AppInitGameEventData>,
                                public app::IGameEventHandler<LoginGameEventData> {
public:
    bool isAppInited() const { return _isAppInited; }
    void HandleEvent(const AppInitGameEventData&) override;
    void HandleEvent(const LoginGameEventData&) override;

    static void Describe(engine::TypeBuilder<ActionQueueLoginHandler>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    // Goes from false to true once and is not set back, so later logins and replies keep counting
    // as initialised.
    bool _isAppInited = false;
    engine::Subscriptions _gameEvents;
};

// After every successful reply of a request that is not custom, once the application is initialised, starts
// a queue when none runs.
class StartActionQueueServerMiddleware final : public server::IServerRequestMiddleware,
                                               public server::IAfterServerRequestMiddleware {
public:
    void After(server::IServerRequest& request, const server::GameServerResponse& response,
               server::MiddlewareNext next) override;
};

class StartActionQueueServerMiddlewareProviderInfo final : public server::ServerMiddlewareProviderInfo {
public:
    // The node is not used: the middleware has no state of its own and looks up the login handler
    // at each reply.
    std::shared_ptr<server::IServerRequestMiddleware> CreateMiddleware(const std::shared_ptr<app::AppNode>&) override {
        return std::make_shared<StartActionQueueServerMiddleware>();
    }
    static void Describe(engine::TypeBuilder<StartActionQueueServerMiddlewareProviderInfo>& type);
};

}  // namespace mv8k::meta
