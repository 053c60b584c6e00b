#pragma once

#include <string>

#include "app/components/app_component.h"
#include "meta/ads/ads_types.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// The ads API without an ad network: every watch is answered on the request-simulation panel.
class EditorAdsApi : public app::AppComponent, public IAdsApi {
public:
    void PreloadInterstitialAds() override {}
    void WatchRewardedAds(const AdWatchRequest& request, AdsWatchCallback callback) override;
    void WatchInterstitialAds(const AdWatchRequest& request, AdsWatchCallback callback) override;

    static void Describe(engine::TypeBuilder<EditorAdsApi>& type);

private:
    static void Watch(const AdWatchRequest& request, const std::string& adType, AdsWatchCallback callback);
};

}  // namespace mv8k::meta
