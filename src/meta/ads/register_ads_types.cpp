/*
 * Registers the types of the ads feature, each under a string name made of the prefix "Ads." and
 * the class name; a new type needs its own line here.
 */
#include "meta/ads/ads_feature.h"
#include "meta/ads/ads_manager.h"
#include "meta/ads/ads_prices.h"
#include "meta/ads/ads_providers.h"
#include "meta/ads/editor_ads_api.h"
#include "meta/register_feature_types.h"

namespace mv8k::meta {

void RegisterAdsTypes() {
    using namespace registration;
    Add<AdsManager>("Ads.AdsManager");
    Add<AdsPricesInitializer>("Ads.AdsPricesInitializer");
    Add<EditorAdsApi>("Ads.EditorAdsApi");
    Add<AdsProviderBase>("Ads.AdsProviderBase");
    Add<ProviderAdsApi>("Ads.ProviderAdsApi");
    Add<AdsFeature>("Ads.AdsFeature");
}

}  // namespace mv8k::meta
