/*
 * Plays an interstitial ad for a server action and then hands that action on for consumption. The
 * serializer fills the placement and source from JSON, the controller puts the action on a pooled
 * job, and the job asks the ads manager for the ad and completes from its callback.
 */
#include "meta/ads/interstitial_ad_action.h"

#include "app/components/app_component_registry.h"
#include "foundation/json/json_values_utils.h"
#include "meta/ads/ads_manager.h"

namespace mv8k::meta {

void InterstitialAdActionDataItemSerializer::Deserialize(InterstitialAdActionDataItem& item,
                                                         const server::DataItemSerializationContext& context) {
    ActionDataItemBaseSerializer::Deserialize(item, context);
    item.placementId = foundation::JsonValuesUtils::GetString(context.json, "placement");
    item.source = foundation::JsonValuesUtils::GetString(context.json, "source");
}

bool InterstitialAdActionController::InterstitialAdActionJob::StartJob() {
    auto adsManager = app::AppComponentRegistry::Get<AdsManager>();
    engine::Check(adsManager != nullptr, "Interstitial ads need the ads manager");
    // The result code is ignored, so a failed or skipped ad completes the job just as a watched
    // one does.
    adsManager->WatchInterstitialAds({actionData->placementId, actionData->source}, Guard([this](AdsWatchResultCode) {
                                         // OnDispose sets actionData to null, so a late callback
                                         // must stop here before it reads skipConsume().
                                         if (done() || isDisposed()) return;
                                         OnCompleted(server::ActionConsumeData{
                                             actionData, server::DEFAULT_CONSUME_COMMAND, actionData->skipConsume()});
                                     }));
    return true;
}

std::shared_ptr<server::ActionJob> InterstitialAdActionController::Start(
    const std::shared_ptr<InterstitialAdActionDataItem>& action) {
    auto job = foundation::AsyncJobPool::Get<InterstitialAdActionJob>();
    // Must be set before the job starts, because StartJob dereferences it unchecked.
    job->actionData = action;
    return job;
}

}  // namespace mv8k::meta
