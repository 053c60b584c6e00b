/*
 * Answers ad watches without showing an ad: each one becomes a simulator request with four
 * possible results. Choosing a result sends the game events of that course of a watch, in order,
 * and returns its code, which the queue passes to the caller's callback.
 */
#include "meta/ads/editor_ads_api.h"

#include <fmt/format.h>

#include "app/events/ads_game_event_data.h"
#include "app/events/game_events_registry.h"
#include "engine/core/type_builder.h"
#include "server/simulator/simulator_request_builder.h"
#include "server/simulator/simulator_request_queue.h"

namespace mv8k::meta {

void EditorAdsApi::WatchRewardedAds(const AdWatchRequest& request, AdsWatchCallback callback) {
    Watch(request, AdsType::Rewarded, std::move(callback));
}

void EditorAdsApi::WatchInterstitialAds(const AdWatchRequest& request, AdsWatchCallback callback) {
    Watch(request, AdsType::Interstitial, std::move(callback));
}

void EditorAdsApi::Watch(const AdWatchRequest& request, const std::string& adType, AdsWatchCallback callback) {
    using app::GameEventsRegistry::Invoke;
    // The result functions capture this by value, since they run after Watch has returned and the
    // request reference may be gone.
    const app::AdsGameEventContextData context{request.placementId, adType, request.source};
    const std::string error = server::SimulatorUtils::SIMULATOR_ERROR;
    auto simulated = std::make_shared<server::SimulatorRequest<AdsWatchResultCode>>();
    // The placeholders are numbered and swapped: placement "shop" and type "rewarded" give: Watch
    // rewarded ads of "shop".
    simulated->message = fmt::format("Watch {1} ads of \"{0}\"", request.placementId, adType);
    // The ad never loads, so there is no loaded event before the failure.
    simulated->AddResult("Not available", [context, error] {
        Invoke(app::AdFailedToLoadGameEventData{{}, context, error});
        return AdsWatchResultCode::NotAvailable;
    });
    // Loaded but never started: the failure takes the place of the started event.
    simulated->AddResult("Fail", [context, error] {
        Invoke(app::AdLoadedGameEventData{{}, context});
        Invoke(app::AdFailedToStartGameEventData{{}, context, error});
        return AdsWatchResultCode::Failed;
    });
    // Started but not watched to the end, so it closes with a failed-to-finish event.
    simulated->AddResult("Cancel", [context] {
        Invoke(app::AdLoadedGameEventData{{}, context});
        Invoke(app::AdStartedGameEventData{{}, context});
        Invoke(app::AdFailedToFinishGameEventData{{}, context});
        return AdsWatchResultCode::Canceled;
    });
    // The full course: loaded, started, finished. This is the only result that pays an ad price.
    simulated->AddResult("Success", [context] {
        Invoke(app::AdLoadedGameEventData{{}, context});
        Invoke(app::AdStartedGameEventData{{}, context});
        Invoke(app::AdFinishedGameEventData{{}, context});
        return AdsWatchResultCode::Succeed;
    });
    server::SimulatorRequestQueue::AddRequest<AdsWatchResultCode>(
        simulated, [callback = std::move(callback)](const AdsWatchResultCode& code) {
            // The events have been sent by the time the code arrives here, so the caller reacts
            // after them.
            if (callback) callback(code);
        });
}

void EditorAdsApi::Describe(engine::TypeBuilder<EditorAdsApi>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::meta
