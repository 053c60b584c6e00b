#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "meta/core/game_api.h"

namespace mv8k::meta {

enum class AdsWatchResultCode : int32_t { Succeed = 0, Failed = 1, NotAvailable = 2, Canceled = 3 };

using AdsWatchCallback = std::function<void(AdsWatchResultCode)>;

namespace AdsType {
inline constexpr const char* Rewarded = "rewarded";
inline constexpr const char* Interstitial = "interstitial";
}  // namespace AdsType

namespace AdsTextMap {
inline constexpr const char* AD_FAILED = "AdsFailed";
inline constexpr const char* AD_NOT_AVAILABLE = "AdsNotAvailable";
inline constexpr const char* AD_CANCELED = "AdsCanceled";
inline constexpr const char* AD_PRICE_TITLE = "AdsPriceForm@Text";
}  // namespace AdsTextMap

// What a watch is for: the ad network's placement, and where in the game it was asked for.
struct AdWatchRequest {
    std::string placementId;
    std::string source;
};

struct AdProviderInitParams {
    std::string userId;
    bool interstitialEnabled = false;
};

// An ad network, told at the first login of the run who plays.
class IAdProviderInitializer {
public:
    virtual ~IAdProviderInitializer() = default;
    virtual void Initialize(const AdProviderInitParams& params) = 0;
};

// Shows ads; each watch calls back once with its outcome.
class IAdsApi : public IGameApi {
public:
    virtual void PreloadInterstitialAds() = 0;
    virtual void WatchRewardedAds(const AdWatchRequest& request, AdsWatchCallback callback) = 0;
    virtual void WatchInterstitialAds(const AdWatchRequest& request, AdsWatchCallback callback) = 0;
};

}  // namespace mv8k::meta
