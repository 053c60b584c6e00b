#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/components/constructable.h"
#include "engine/core/event.h"
#include "engine/core/time/date_time.h"
#include "entry/ads/iron_source_api.h"
#include "meta/ads/ads_providers.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::entry {

// Rewarded videos: the first of the rewarded and closed notices decides the watch.
class IronSourceRewardedAdsProvider : public meta::AdsProviderBase {
public:
    explicit IronSourceRewardedAdsProvider(std::shared_ptr<IIronSourceRewardedApi> api = nullptr);

    bool IsReady() override { return _api && _api->IsAvailable(); }
    std::string GetAdType() override { return meta::AdsType::Rewarded; }
    void ShowAds(const std::string& placementId) override { _api->Show(placementId); }

    static void Describe(engine::TypeBuilder<IronSourceRewardedAdsProvider>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    std::shared_ptr<IIronSourceRewardedApi> _api;
    engine::Subscriptions _subscriptions;
};

// Interstitial ads, one kept loaded: a missing ad is loaded when asked for, with a few tries and a pause
// after a load that failed them all.
class IronSourceInterstitialAdsProvider : public meta::AdsProviderBase {
public:
    class AdLoader final : public app::IConstructable {
    public:
        engine::Event<bool, std::string> adLoaded;  // ready, and the error when not
        std::shared_ptr<IIronSourceInterstitialApi> api;
        int32_t maxAttempts = 3;
        float minCooldownAfterError = 0;  // s on the device's clock

        bool isReady() const { return _isReady && api && api->IsReady(); }
        void Preload();
        void Construct() override;
        void Deconstruct() override;

    private:
        void OnReady();
        void OnLoadFailed(const IronSourceError& error);
        void FinishLoad(bool ready, const std::string& error);

        int32_t _loadAttempts = 0;
        bool _hasError = false;
        engine::DateTime _lastErrorAt;
        bool _isLoading = false;
        bool _isReady = false;
        engine::Subscriptions _subscriptions;
    };

    explicit IronSourceInterstitialAdsProvider(std::shared_ptr<IIronSourceInterstitialApi> api = nullptr);

    int32_t maxLoadTries = 1;
    float minCooldownAfterError = 120;  // s

    // A missing ad is loaded on demand, so the provider is always ready.
    bool IsReady() override { return true; }
    std::string GetAdType() override { return meta::AdsType::Interstitial; }
    void PreloadAds() override { _adLoader->Preload(); }
    void ShowAds(const std::string& placementId) override;

    static void Describe(engine::TypeBuilder<IronSourceInterstitialAdsProvider>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    void OnAdLoaded(bool ready, const std::string& error);
    void Show();

    bool _showOnLoad = false;
    std::shared_ptr<IIronSourceInterstitialApi> _api;
    std::shared_ptr<AdLoader> _adLoader;
    engine::Subscriptions _subscriptions;
};

}  // namespace mv8k::entry
