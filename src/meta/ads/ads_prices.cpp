/*
 * Lets a price be paid with a rewarded ad. The serializer reads the placement from JSON, the
 * controller passes it to AdsManager and translates the watch outcome into a spend result, and the
 * initializer installs that controller for as long as the component lives.
 */
#include "meta/ads/ads_prices.h"

#include "app/db/db_text_utils.h"
#include "app/features/app_node.h"
#include "engine/core/type_builder.h"
#include "foundation/json/json_values_utils.h"
#include "meta/ads/ads_manager.h"
#include "meta/prices/price_managers.h"

namespace mv8k::meta {

void AdsPriceDataCommandItemSerializer::Deserialize(AdsPriceDataCommandItem& item,
                                                    const server::DataCommandItemSerializationContext& context) {
    // A new price object for each item, so filling it leaves alone any price handed out by
    // GetPrice earlier.
    item.priceData = std::make_shared<server::AdsPriceData>();
    // For example, "target": "extra_life" gives a price whose placementId is "extra_life".
    item.priceData->placementId = foundation::JsonValuesUtils::GetString(context.json, "target");
}

void AdsPriceController::Spend(const server::AdsPriceData& price, const server::TransactionContext& context,
                               SpendCallback callback) {
    // The transaction's source travels with the request and ends up in the ad events. The result
    // arrives through the callback, possibly long after Spend has returned.
    adsManager->WatchRewardedAds({price.placementId, context.source},
                                 [callback = std::move(callback)](AdsWatchResultCode code) {
                                     if (!callback) return;
                                     switch (code) {
                                         case AdsWatchResultCode::Succeed: return callback(PriceSpendResult::Success);
                                         case AdsWatchResultCode::Canceled: return callback(PriceSpendResult::Canceled);
                                         // The spender gets the same Failed for an ad that broke
                                         // and one that was not there; the toast from AdsManager
                                         // tells the player which it was.
                                         case AdsWatchResultCode::Failed:
                                         case AdsWatchResultCode::NotAvailable:
                                             return callback(PriceSpendResult::Failed);
                                     }
                                 });
}

bool AdsPriceController::GetTitle(const server::AdsPriceData&, std::string& title) {
    title = app::DBTextUtils::Localize(AdsTextMap::AD_PRICE_TITLE);
    return true;
}

void AdsPricesInitializer::OnConstruct() {
    auto adsManager = node()->GetComponent<AdsManager>();
    _priceSpendManager = node()->GetComponent<PriceSpendManager>();
    // Both must already be on the node: the controller calls the manager without a null check.
    engine::Check(adsManager && _priceSpendManager, "Ad prices need the ads manager and the prices");
    _priceSpendManager->SetController<server::AdsPriceData>(std::make_shared<AdsPriceController>(adsManager));
}

void AdsPricesInitializer::OnDeconstruct() {
    // Replaces the controller with null, so the spend manager no longer holds it or, through it,
    // AdsManager.
    if (_priceSpendManager) _priceSpendManager->SetController<server::AdsPriceData>(nullptr);
    _priceSpendManager = nullptr;
}

void AdsPricesInitializer::Describe(engine::TypeBuilder<AdsPricesInitializer>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::meta
