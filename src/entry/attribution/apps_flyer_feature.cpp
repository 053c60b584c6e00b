/*
 * Connects the game's login and ad events to DesktopAttribution. The feature initializes the
 * attribution and then adds two handlers, which subscribe in OnConstruct and drop their
 * subscriptions in OnDeconstruct. Ads finished before the first login are not reported, because
 * SendEvent drops events until OnLogin has called Start.
 */
#include "entry/attribution/apps_flyer_feature.h"

#include "app/events/game_events_registry.h"
#include "engine/core/type_builder.h"
#include "entry/attribution/desktop_attribution.h"

namespace mv8k::entry {

void AppsFlyerLoginHandler::OnConstruct() {
    _gameEvents += app::GameEventsRegistry::Subscribe(*this, &AppsFlyerLoginHandler::OnLogin);
}

void AppsFlyerLoginHandler::OnDeconstruct() {
    _gameEvents.Clear();
}

void AppsFlyerLoginHandler::Supply(meta::LoginInputData& input) {
    // Custom input that is already there is kept and gains one key; a new one is made only when
    // there is no json to write into.
    if (!input.customInput.json) input.customInput = server::ServerRequestInput::Create();
    input.customInput.json->Set("appsflyerId", DesktopAttribution::GetAttributionId());
}

void AppsFlyerLoginHandler::OnLogin(const meta::LoginGameEventData& event) {
    if (_isStarted) return;
    // Start writes the customer id into its line, so the id has to be set first. Later logins
    // return above, so the first login's id stays.
    DesktopAttribution::SetCustomerUserId(event.loginResult.userId);
    DesktopAttribution::Start();
    _isStarted = true;
}

void AppsFlyerLoginHandler::Describe(engine::TypeBuilder<AppsFlyerLoginHandler>& type) {
    type.Base<app::AppComponent>();
}

void AppsFlyerAdHandler::OnConstruct() {
    _gameEvents += app::GameEventsRegistry::Subscribe(*this, &AppsFlyerAdHandler::OnAdFinished);
}

void AppsFlyerAdHandler::OnDeconstruct() {
    _gameEvents.Clear();
}

void AppsFlyerAdHandler::OnAdFinished(const app::AdFinishedGameEventData& event) {
    // Any other ad type is passed over without an event.
    if (event.contextData.adType == "interstitial")
        DesktopAttribution::SendEvent("Watched interstitial");
    else if (event.contextData.adType == "rewarded")
        DesktopAttribution::SendEvent("Watched rewarded");
}

void AppsFlyerAdHandler::Describe(engine::TypeBuilder<AppsFlyerAdHandler>& type) {
    type.Base<app::AppComponent>();
}

void AppsFlyerFeature::OnConstruct() {
    DesktopAttribution::Initialize(_devKey, "");
    AddComponent(std::make_shared<AppsFlyerLoginHandler>());
    AddComponent(std::make_shared<AppsFlyerAdHandler>());
}

void AppsFlyerFeature::Describe(engine::TypeBuilder<AppsFlyerFeature>& type) {
    type.Base<app::AssetFeature>().Field("_devKey", &AppsFlyerFeature::_devKey);
}

}  // namespace mv8k::entry
