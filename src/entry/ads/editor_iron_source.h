#pragma once

#include <memory>
#include <string>

#include "entry/ads/iron_source_api.h"

namespace mv8k::entry {

// The network's rewarded videos answered on the request-simulation panel: a preload that fails or succeeds,
// then an ad closed with or without its reward.
class EditorIronSourceRewardedApi final : public IIronSourceRewardedApi,
                                          public std::enable_shared_from_this<EditorIronSourceRewardedApi> {
public:
    bool IsAvailable() override { return true; }
    void Show(const std::string& placementId) override;
};

// The network's interstitials answered on the panel: a load that fails or succeeds, then the ad's close.
class EditorIronSourceInterstitialApi final : public IIronSourceInterstitialApi,
                                              public std::enable_shared_from_this<EditorIronSourceInterstitialApi> {
public:
    void Show(const std::string& placementId) override;
    void Load() override;
    bool IsReady() override { return _hasAd; }

private:
    bool _hasAd = false;
};

}  // namespace mv8k::entry
