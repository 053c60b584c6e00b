#pragma once

#include <memory>
#include <string>

#include "entry/ads/iron_source_api.h"

namespace mv8k::entry {

// Rewarded videos of the desktop's ad network. The game server learns that an ad began and that it ran to its
// end, and only then pays a credit of its placement; a rewarded notice follows that credit, so an ad closed
// early, or one whose end the server did not accept, pays nothing.
class RuntimeIronSourceRewardedApi final : public IIronSourceRewardedApi,
                                           public std::enable_shared_from_this<RuntimeIronSourceRewardedApi> {
public:
    bool IsAvailable() override;
    void Show(const std::string& placementId) override;

private:
    void OnClosed(const std::string& placementId, bool watchedToEnd);
};

// Interstitial ads of the desktop's ad network: the art is part of the game, so a load is ready at once.
class RuntimeIronSourceInterstitialApi final : public IIronSourceInterstitialApi,
                                               public std::enable_shared_from_this<RuntimeIronSourceInterstitialApi> {
public:
    void Show(const std::string& placementId) override;
    void Load() override;
    bool IsReady() override { return _hasAd; }

private:
    bool _hasAd = false;
};

}  // namespace mv8k::entry
