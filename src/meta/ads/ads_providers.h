#pragma once

#include <memory>
#include <string>

#include "app/components/app_component.h"
#include "app/events/ads_game_event_data.h"
#include "meta/ads/ads_types.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// One kind of ad of one network. A watch runs from `Watch` to its one `FinishWatch`; one at a time.
class AdsProviderBase : public app::AppComponent {
public:
    virtual bool IsReady() { return false; }
    virtual std::string GetAdType() { return {}; }
    virtual void PreloadAds() {}
    virtual void ShowAds(const std::string& placementId) = 0;

    void Preload() { PreloadAds(); }
    // A second watch while one runs fails at once, for its own caller only.
    void Watch(const AdWatchRequest& request, AdsWatchCallback callback);
    // The ad started playing.
    void StartWatch();
    // Ends the watch in progress; a second finish of the same watch is ignored, so the first outcome wins.
    void FinishWatch(AdsWatchResultCode code, const std::string& error = {});

    const app::AdsGameEventContextData& contextData() const { return _contextData; }
    bool isWatching() const { return _isWatching; }

    static void Describe(engine::TypeBuilder<AdsProviderBase>& type);

protected:
    // A watch still running is dropped with its callback, which holds the watch job and through it this
    // provider's network: the game is closing, and nothing waits for the ad any more.
    void OnDeconstruct() override;

private:
    app::AdsGameEventContextData _contextData;
    bool _isWatching = false;
    AdsWatchCallback _callback;
};

// The ads of a network's two providers.
class ProviderAdsApi : public app::AppComponent, public IAdsApi {
public:
    std::shared_ptr<AdsProviderBase> rewardedProvider;
    std::shared_ptr<AdsProviderBase> interstitialProvider;

    void PreloadInterstitialAds() override;
    // NotAvailable at once, with no event, when the provider is missing or not ready.
    void WatchRewardedAds(const AdWatchRequest& request, AdsWatchCallback callback) override;
    void WatchInterstitialAds(const AdWatchRequest& request, AdsWatchCallback callback) override;

    static void Describe(engine::TypeBuilder<ProviderAdsApi>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    static void Watch(AdsProviderBase* provider, const AdWatchRequest& request, AdsWatchCallback callback);
};

}  // namespace mv8k::meta
