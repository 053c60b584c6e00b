#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.h"

namespace mv8k::entry {

// An error of the ad network; the glue reads only its description.
struct IronSourceError {
    int32_t code = 0;
    std::string description;
};

// The network's rewarded videos: a show ends in one rewarded and one closed notice, or a show failure.
class IIronSourceRewardedApi {
public:
    virtual ~IIronSourceRewardedApi() = default;
    engine::Event<IronSourceError> adShowFailed;
    engine::Event<> adStarted;
    engine::Event<std::string> adRewarded;  // the placement
    engine::Event<> adClosed;
    virtual bool IsAvailable() = 0;
    // An empty placement is the network's default one.
    virtual void Show(const std::string& placementId) = 0;
};

// The network's interstitial ads: one is loaded, then shown, then closed.
class IIronSourceInterstitialApi {
public:
    virtual ~IIronSourceInterstitialApi() = default;
    engine::Event<> adReadyEvent;
    engine::Event<IronSourceError> adLoadFailedEvent;
    engine::Event<> adClosedEvent;
    engine::Event<IronSourceError> adShowFailedEvent;
    virtual void Show(const std::string& placementId) = 0;
    virtual void Load() = 0;
    virtual bool IsReady() = 0;
};

}  // namespace mv8k::entry
