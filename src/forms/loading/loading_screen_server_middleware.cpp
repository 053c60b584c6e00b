/*
 * Shows the loading screen around requests, for both the server chain and the simulator chain.
 * Each chain has its own Before and After pair with the same body, and the provider info creates
 * the middleware for either. The object holds no state; the balance comes from pairing every show
 * with a hide.
 */
#include "forms/loading/loading_screen_server_middleware.h"

#include "engine/core/type_builder.h"
#include "forms/screens/ui_helper_utils.h"

namespace mv8k::forms {

bool LoadingScreenServerMiddleware::HasLoadingScreen(const server::IServerRequest& request) {
    // Before and After each ask this anew, so the two options must not change while a request is
    // under way, or a show would lack its hide.
    const auto& options = request.requestOptions();
    return !options.isCustomRequest && !options.isBackgroundRequest;
}

void LoadingScreenServerMiddleware::Before(server::IServerRequest& request, bool, server::MiddlewareNext next) {
    if (HasLoadingScreen(request)) UIHelperUtils::ShowLoadingScreen();
    // Called last, so the screen is requested before the rest of the chain runs.
    next();
}

void LoadingScreenServerMiddleware::After(server::IServerRequest& request, const server::GameServerResponse&,
                                          server::MiddlewareNext next) {
    // Lowered before the chain goes on, so later steps run with this request's share already gone.
    if (HasLoadingScreen(request)) UIHelperUtils::HideLoadingScreen();
    next();
}

void LoadingScreenServerMiddleware::Before(server::IServerRequest& request, server::MiddlewareNext next) {
    if (HasLoadingScreen(request)) UIHelperUtils::ShowLoadingScreen();
    next();
}

void LoadingScreenServerMiddleware::After(server::IServerRequest& request, const server::SimulatorResponse&,
                                          server::MiddlewareNext next) {
    if (HasLoadingScreen(request)) UIHelperUtils::HideLoadingScreen();
    next();
}

std::shared_ptr<server::IServerRequestMiddleware> LoadingScreenServerMiddlewareProviderInfo::CreateMiddleware(
    const std::shared_ptr<app::AppNode>&) {
    return std::make_shared<LoadingScreenServerMiddleware>();
}

bool LoadingScreenServerMiddlewareProviderInfo::CreateMiddleware(
    std::shared_ptr<server::ISimulatorMiddleware>& middleware) {
    // Assigned in both cases, so a disabled record also clears whatever pointer the caller passed
    // in.
    middleware = _enabled ? std::make_shared<LoadingScreenServerMiddleware>() : nullptr;
    return middleware != nullptr;
}

std::shared_ptr<server::ISimulatorMiddleware> LoadingScreenServerMiddlewareProviderInfo::CreateSimulatorMiddleware() {
    std::shared_ptr<server::ISimulatorMiddleware> middleware;
    // The returned flag can be dropped, because a null pointer says the same.
    CreateMiddleware(middleware);
    return middleware;
}

void LoadingScreenServerMiddlewareProviderInfo::Describe(
    engine::TypeBuilder<LoadingScreenServerMiddlewareProviderInfo>& type) {
    type.Base<server::ServerMiddlewareProviderInfo>();
}

}  // namespace mv8k::forms
