/*
 * Binds the concrete ad classes to fixed "Ads." names in one call: the desktop ad with its model,
 * view and UI map, then the two providers, the manager and the feature that belong to the ad
 * network.
 */
#include "entry/ads/desktop_ads.h"
#include "entry/ads/iron_source_feature.h"
#include "entry/ads/iron_source_providers.h"
#include "entry/register_feature_types.h"

namespace mv8k::entry {

void RegisterAdsTypes() {
    using namespace registration;
    Add<DesktopAd>("Ads.DesktopAd");
    Add<DesktopAdModel>("Ads.DesktopAdModel");
    Add<DesktopAdView>("Ads.DesktopAdView");
    Add<DesktopAdsUIMap>("Ads.DesktopAdsUIMap");
    Add<IronSourceRewardedAdsProvider>("Ads.IronSourceRewardedAdsProvider");
    Add<IronSourceInterstitialAdsProvider>("Ads.IronSourceInterstitialAdsProvider");
    Add<IronSourceManager>("Ads.IronSourceManager");
    Add<IronSourceFeature>("Ads.IronSourceFeature");
}

}  // namespace mv8k::entry
