/*
 * Registers the shop with the app: its three components are added when the feature is constructed,
 * and one table of product readers serves both the runtime meta settings and the action queue.
 */
#include "meta/shop/shop_feature.h"

#include "engine/core/type_builder.h"
#include "meta/shop/remote_offer_action.h"
#include "meta/shop/shop_currency_manager.h"
#include "meta/shop/shop_manager.h"
#include "server/actions/action_controller_list.h"
#include "server/actions/action_queue_utils.h"
#include "server/actions/feature_items.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::meta {

void ShopFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    server::ActionQueueUtils::ApplyActionQueueSettings(*this);
    // ShopManager looks up IShopApi while it is constructed and fails its check without one, so
    // the API is added first.
    AddComponent(std::make_shared<ServerShopApi>());
    AddComponent(std::make_shared<ShopManager>());
    AddComponent(std::make_shared<ShopCurrencyManager>());
}

namespace {

server::FeatureItems ShopItems() {
    // Shared by both setup methods, so a new product type is added once here. RemoteOfferAction
    // also names a controller, because it is an action and not a product.
    return server::FeatureItems()
        .Item<CurrencyShopProductDataItemSerializer>("CurrencyProduct")
        .Item<CrateShopProductDataItemSerializer>("CrateProduct")
        .Action<RemoteOfferActionDataItemSerializer, RemoteOfferActionController>("RemoteOfferAction")
        .Item<SpecialOfferProductDataItemSerializer>("SpecialOfferProduct");
}

}  // namespace

void ShopFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    ShopItems().SetupRuntimeMeta(settings);
}

void ShopFeature::SetupActionQueue(server::ActionControllerList& list) {
    ShopItems().SetupActionQueue(list);
}

void ShopFeature::Describe(engine::TypeBuilder<ShopFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::meta
