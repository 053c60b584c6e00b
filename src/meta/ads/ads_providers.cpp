/*
 * Tracks one ad watch per provider from request to outcome, sending game events along the way, and
 * joins a rewarded and an interstitial provider into one ads API. Watch stores the callback and
 * context, then ShowAds hands control to the network's subclass, which reports back through
 * StartWatch and FinishWatch. FinishWatch clears the state and answers the caller.
 */
#include "meta/ads/ads_providers.h"

#include "app/events/game_events_registry.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"

namespace mv8k::meta {

void AdsProviderBase::Watch(const AdWatchRequest& request, AdsWatchCallback callback) {
    if (_isWatching) {
        engine::Log::Warning("Ads already opened");
        // Calls the new caller's callback directly; FinishWatch would end the running watch and
        // answer the wrong caller.
        if (callback) callback(AdsWatchResultCode::Failed);
        return;
    }
    _callback = std::move(callback);
    _isWatching = true;
    _contextData = {request.placementId, GetAdType(), request.source};
    // The state is set before this check because FinishWatch ignores a call when no watch is
    // running, and the caller would get no answer.
    if (!IsReady()) return FinishWatch(AdsWatchResultCode::NotAvailable);
    app::GameEventsRegistry::Invoke(app::AdLoadedGameEventData{{}, _contextData});
    ShowAds(request.placementId);
}

void AdsProviderBase::OnDeconstruct() {
    _callback = nullptr;
    _contextData = {};
    _isWatching = false;
}

void AdsProviderBase::StartWatch() {
    app::GameEventsRegistry::Invoke(app::AdStartedGameEventData{{}, _contextData});
}

void AdsProviderBase::FinishWatch(AdsWatchResultCode code, const std::string& error) {
    // Also covers a network that reports after OnDeconstruct has dropped the watch.
    if (!_isWatching) return;
    switch (code) {
        case AdsWatchResultCode::Succeed:
        case AdsWatchResultCode::Canceled:
            app::GameEventsRegistry::Invoke(app::AdFinishedGameEventData{{}, _contextData});
            break;
        // The one outcome that uses the error text.
        case AdsWatchResultCode::Failed:
            app::GameEventsRegistry::Invoke(app::AdFailedToStartGameEventData{{}, _contextData, error});
            break;
        case AdsWatchResultCode::NotAvailable: break;
    }
    // State is reset and the callback moved out before it is called, so the callback can start the
    // next watch on this provider without being refused as already watching.
    _contextData = {};
    _isWatching = false;
    AdsWatchCallback callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback(code);
}

void AdsProviderBase::Describe(engine::TypeBuilder<AdsProviderBase>& type) {
    type.Base<app::AppComponent>();
}

void ProviderAdsApi::OnConstruct() {
    for (const auto& provider : {rewardedProvider, interstitialProvider})
        if (provider) {
            // Providers are not added to the node themselves, so this API gives them its node and
            // drives their construction; the node comes first so that OnConstruct can use it.
            provider->SetNode(node());
            provider->Construct();
        }
}

void ProviderAdsApi::OnDeconstruct() {
    // Reverse of the construction order; the node is taken away only after Deconstruct, which may
    // still need it.
    for (const auto& provider : {interstitialProvider, rewardedProvider})
        if (provider) {
            provider->Deconstruct();
            provider->SetNode({});
        }
}

void ProviderAdsApi::PreloadInterstitialAds() {
    if (interstitialProvider) interstitialProvider->PreloadAds();
}

void ProviderAdsApi::WatchRewardedAds(const AdWatchRequest& request, AdsWatchCallback callback) {
    Watch(rewardedProvider.get(), request, std::move(callback));
}

void ProviderAdsApi::WatchInterstitialAds(const AdWatchRequest& request, AdsWatchCallback callback) {
    Watch(interstitialProvider.get(), request, std::move(callback));
}

void ProviderAdsApi::Watch(AdsProviderBase* provider, const AdWatchRequest& request, AdsWatchCallback callback) {
    // Readiness is checked here, so an unready provider is never entered and its running state
    // stays untouched.
    if (provider && provider->IsReady()) return provider->Watch(request, std::move(callback));
    if (callback) callback(AdsWatchResultCode::NotAvailable);
}

void ProviderAdsApi::Describe(engine::TypeBuilder<ProviderAdsApi>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::meta
