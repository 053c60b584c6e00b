/*
 * Carries out the network API with the desktop's own ad screens and, for rewarded ads, the game
 * server. A rewarded show sends "watch", opens the ad once the server agrees, and sends "reward"
 * only if the ad ran to its end. Interstitials involve no server request: a load succeeds as soon
 * as the network is initialised, and each load allows one show. Callbacks hold the API weakly, so
 * a late reply or close does nothing once it is gone.
 */
#include "entry/ads/iron_source_runtime.h"

#include <functional>

#include "entry/ads/desktop_ads.h"
#include "foundation/jobs/async_job_utils.h"
#include "meta/ads/ads_types.h"
#include "server/requests/modern_request_builder.h"

namespace mv8k::entry {
namespace {

constexpr const char* defaultPlacement = "DefaultPlacement";

std::string PlacementOrDefault(const std::string& placementId) {
    return placementId.empty() ? defaultPlacement : placementId;
}

// "Ads" "watch" or "reward" for the placement, in the background: the ad itself is what the player waits on.
void SendAdsCommand(const std::string& command, const std::string& placementId,
                    std::function<void(const server::ResponseData<bool>&)> done) {
    auto job = server::ModernRequestBuilder::Create()
                   ->SetCommand("Ads", command)
                   .SetRequestName("Ads" + command)
                   .AddDefaultInput()
                   .AddInputValue("placement", foundation::JsonValue(placementId))
                   .SetBackground(true)
                   .CreateRequestJobWithDataResponse<bool>([](const server::ServerRequestOutput&) { return true; });
    // The handler holds the job until its reply; the dispose lets it go.
    foundation::AsyncJobUtils::Start(job, [job, done = std::move(done)] {
        // The reply is copied before the job is disposed, so the callback does not depend on the
        // job.
        const server::ResponseData<bool> response = job->result();
        job->Dispose();
        done(response);
    });
}

}  // namespace

bool RuntimeIronSourceRewardedApi::IsAvailable() {
    return DesktopAdNetwork::initialized();
}

void RuntimeIronSourceRewardedApi::Show(const std::string& placementId) {
    // The default is filled in once, so the server commands, the ad and the reward notice carry
    // the same placement.
    const std::string placement = PlacementOrDefault(placementId);
    SendAdsCommand("watch", placement, [weak = weak_from_this(), placement](const auto& response) {
        auto self = weak.lock();
        if (!self) return;
        // A refused "watch" ends here: no screen opens and adStarted is not raised.
        if (!response.success) return self->adShowFailed(IronSourceError{-1, response.error});
        auto ad = std::make_shared<DesktopAd>();
        ad->adType = meta::AdsType::Rewarded;
        ad->placementId = placement;
        DesktopAdNetwork::Show(ad, [weak, placement](bool watchedToEnd) {
            if (auto api = weak.lock()) api->OnClosed(placement, watchedToEnd);
        });
        self->adStarted();
    });
}

void RuntimeIronSourceRewardedApi::OnClosed(const std::string& placementId, bool watchedToEnd) {
    // An ad left early, say after 3 of its 5 seconds, asks for no reward and raises only the
    // close.
    if (!watchedToEnd) return adClosed();
    SendAdsCommand("reward", placementId, [weak = weak_from_this(), placementId](const auto& response) {
        auto self = weak.lock();
        if (!self) return;
        // When the server refuses the reward, the failure is the only notice, and neither the
        // reward nor the close follows.
        if (!response.success) return self->adShowFailed(IronSourceError{-1, response.error});
        self->adRewarded(placementId);
        self->adClosed();
    });
}

void RuntimeIronSourceInterstitialApi::Load() {
    if (!DesktopAdNetwork::initialized()) return adLoadFailedEvent(IronSourceError{-1, "Ads are not initialised"});
    // Set before the event, since a waiting show can call Show from within it and would fail
    // without the flag.
    _hasAd = true;
    adReadyEvent();
}

void RuntimeIronSourceInterstitialApi::Show(const std::string& placementId) {
    if (!_hasAd) return adShowFailedEvent(IronSourceError{-1, "No interstitial ad was loaded"});
    // The ad is used up when shown, not when closed, so another Show needs a new Load first.
    _hasAd = false;
    auto ad = std::make_shared<DesktopAd>();
    ad->adType = meta::AdsType::Interstitial;
    ad->placementId = PlacementOrDefault(placementId);
    // An interstitial pays nothing: its end is its close, however early.
    DesktopAdNetwork::Show(ad, [weak = weak_from_this()](bool) {
        if (auto self = weak.lock()) self->adClosedEvent();
    });
}

}  // namespace mv8k::entry
