/*
 * Puts together the ads part of the meta game: the ad price command, the interstitial action and
 * three components that depend on one another.
 */
#include "meta/ads/ads_feature.h"

#include "engine/core/type_builder.h"
#include "meta/ads/ads_manager.h"
#include "meta/ads/ads_prices.h"
#include "meta/ads/editor_ads_api.h"
#include "meta/ads/interstitial_ad_action.h"
#include "server/actions/action_controller_list.h"
#include "server/actions/action_queue_utils.h"
#include "server/actions/feature_items.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::meta {

void AdsFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    server::ActionQueueUtils::ApplyActionQueueSettings(*this);
    // The order matters: AdsManager looks up an IAdsApi on its node when constructed, and
    // AdsPricesInitializer checks that AdsManager is there, so each is added before the one that
    // looks for it.
    AddComponent(std::make_shared<EditorAdsApi>());
    AddComponent(std::make_shared<AdsManager>());
    AddComponent(std::make_shared<AdsPricesInitializer>());
}

namespace {

// Built afresh for each setup call, so both see the same command and action.
server::FeatureItems AdsItems() {
    return server::FeatureItems()
        .Command<AdsPriceDataCommandItemSerializer>("adCreditPrice")
        .Action<InterstitialAdActionDataItemSerializer, InterstitialAdActionController>("InterstitialAction");
}

}  // namespace

void AdsFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    AdsItems().SetupRuntimeMeta(settings);
}

void AdsFeature::SetupActionQueue(server::ActionControllerList& list) {
    AdsItems().SetupActionQueue(list);
}

void AdsFeature::Describe(engine::TypeBuilder<AdsFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::meta
