/*
 * Puts the ad network's pieces together when the feature is constructed: a manager that forwards
 * start and pause to DesktopAdNetwork, and an ads API with a rewarded and an interstitial
 * provider, which is handed to the AdsManager already on the node. Choosing the "Ads" simulation
 * skips all of this, while "Ad network" only swaps the APIs beneath the providers.
 */
#include "entry/ads/iron_source_feature.h"

#include "app/features/app_node.h"
#include "engine/core/type_builder.h"
#include "entry/ads/desktop_ads.h"
#include "entry/ads/editor_iron_source.h"
#include "entry/ads/iron_source_providers.h"
#include "meta/ads/ads_manager.h"
#include "server/simulator/simulated_apis.h"

namespace mv8k::entry {

// Until this has run, the runtime APIs report rewarded ads as unavailable and fail interstitial
// loads.
void IronSourceManager::Initialize(const meta::AdProviderInitParams& params) {
    // Consent is always given; the interstitial switch does not change the start.
    DesktopAdNetwork::Initialize(appKey, params.userId);
}

void IronSourceManager::OnApplicationPause(bool paused) {
    DesktopAdNetwork::SetPaused(paused);
}

void IronSourceManager::Describe(engine::TypeBuilder<IronSourceManager>& type) {
    type.Base<app::AppComponent>();
}

void IronSourceFeature::OnConstruct() {
    // The ads service's own simulation, which the ads feature put in place, stays when chosen.
    if (server::SimulatedApis::IsChosen("Ads")) return;
    auto manager = std::make_shared<IronSourceManager>();
    manager->appKey = _appKey;
    AddComponent(manager);
    auto api = std::make_shared<meta::ProviderAdsApi>();
    const bool simulated = server::SimulatedApis::IsChosen("Ad network");
    // A null API makes the provider create the runtime one itself.
    api->rewardedProvider = std::make_shared<IronSourceRewardedAdsProvider>(
        simulated ? std::make_shared<EditorIronSourceRewardedApi>() : nullptr);
    auto interstitial = std::make_shared<IronSourceInterstitialAdsProvider>(
        simulated ? std::make_shared<EditorIronSourceInterstitialApi>() : nullptr);
    // Both limits must be set before the provider's OnConstruct, which copies them into its
    // loader.
    interstitial->maxLoadTries = 1;
    interstitial->minCooldownAfterError = 120;
    api->interstitialProvider = interstitial;
    AddComponent(api);
    auto adsManager = node()->GetComponent<meta::AdsManager>();
    engine::Check(adsManager != nullptr, "The ads feature comes before the ad network");
    adsManager->SetApi(api);
}

void IronSourceFeature::Describe(engine::TypeBuilder<IronSourceFeature>& type) {
    type.Base<app::AssetFeature>().Field("_appKey", &IronSourceFeature::_appKey);
}

}  // namespace mv8k::entry
