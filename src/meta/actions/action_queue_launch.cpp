/*
 * Ties the action queue to the events that set it going. The launcher passes starts, stops and
 * state queries to the manager, and supplies the storage as the source of a started queue. The
 * login handler and the middleware both go through ActionQueueUtils, with true from the events and
 * false after a reply. The middleware depends on the handler's flag, so replies that arrive before
 * initialisation start nothing.
 */
#include "meta/actions/action_queue_launch.h"

#include "app/components/app_component_registry.h"
#include "app/events/game_events_registry.h"
#include "engine/core/type_builder.h"
#include "meta/actions/action_queue_manager.h"
#include "meta/actions/action_storage.h"
#include "server/actions/action_queue_utils.h"
#include "server/requests/server_request.h"
#include "server/transport/game_server_response.h"

namespace mv8k::meta {

void MetaActionQueueLauncher::OnConstruct() {
    _queueManager = app::AppComponentRegistry::Get<ActionQueueManager>();
    _actionStorage = app::AppComponentRegistry::Get<ActionStorage>();
}

void MetaActionQueueLauncher::OnDeconstruct() {
    _queueManager = nullptr;
    _actionStorage = nullptr;
}

bool MetaActionQueueLauncher::isActive() const {
    return _queueManager && _queueManager->isActive();
}

std::shared_ptr<foundation::IAsyncJob<server::ActionQueueResultCode>> MetaActionQueueLauncher::currentQueueJob() const {
    return _queueManager ? _queueManager->currentQueueJob() : nullptr;
}

void MetaActionQueueLauncher::StopQueue() {
    if (_queueManager) _queueManager->StopQueue();
}

void MetaActionQueueLauncher::StartQueue() {
    // Both components are needed, as the manager takes the storage by reference; with either one
    // absent the call does nothing.
    if (_queueManager && _actionStorage) _queueManager->StartQueue(*_actionStorage);
}

void MetaActionQueueLauncher::Describe(engine::TypeBuilder<MetaActionQueueLauncher>& type) {
    type.Base<app::AppComponent>();
}

void ActionQueueLoginHandler::OnConstruct() {
    _gameEvents += app::GameEventsRegistry::Subscribe<AppInitGameEventData>(*this);
    _gameEvents += app::GameEventsRegistry::Subscribe<LoginGameEventData>(*this);
}

void ActionQueueLoginHandler::OnDeconstruct() {
    // The subscriptions refer to this component, so they must go before it does.
    _gameEvents.Clear();
}

void ActionQueueLoginHandler::HandleEvent(const AppInitGameEventData&) {
    // The flag is set before the start, so a reply handled from here on already passes the
    // middleware's check.
    _isAppInited = true;
    server::ActionQueueUtils::StartActionQueue(true);
}

void ActionQueueLoginHandler::HandleEvent(const LoginGameEventData&) {
    // A login before initialisation is ignored here, because the initialisation event starts the
    // queue anyway.
    if (_isAppInited) server::ActionQueueUtils::StartActionQueue(true);
}

void ActionQueueLoginHandler::Describe(engine::TypeBuilder<ActionQueueLoginHandler>& type) {
    type.Base<app::AppComponent>();
}

void StartActionQueueServerMiddleware::After(server::IServerRequest& request,
                                             const server::GameServerResponse& response, server::MiddlewareNext next) {
    auto loginHandler = app::AppComponentRegistry::Get<ActionQueueLoginHandler>();
    const bool appInited = loginHandler && loginHandler->isAppInited();
    if (appInited && !request.requestOptions().isCustomRequest && response.isOk())
        server::ActionQueueUtils::StartActionQueue(false);
    // Called whether or not a queue was started; without it the rest of the middleware chain would
    // not run.
    next();
}

void StartActionQueueServerMiddlewareProviderInfo::Describe(
    engine::TypeBuilder<StartActionQueueServerMiddlewareProviderInfo>& type) {
    type.Base<server::ServerMiddlewareProviderInfo>();
}

}  // namespace mv8k::meta
