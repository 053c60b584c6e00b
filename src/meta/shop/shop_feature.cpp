#include "meta/shop/shop_feature.h"

#include "engine/core/type_builder.h"
#include "meta/shop/remote_offer_action.h"
#include "meta/shop/shop_currency_manager.h"
#include "meta/shop/shop_manager.h"
#include "server/actions/action_controller_list.h"
#include "server/actions/action_queue_utils.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::meta {
namespace {

template <class T, class S>
void Setup(server::RuntimeMetaSettings& settings, const char* key) {
    settings.SetupItem<T>(key, std::shared_ptr<server::ITypedDataItemSerializer<T>>(std::make_shared<S>()));
}

}  // namespace

void ShopFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    server::ActionQueueUtils::ApplyActionQueueSettings(*this);
    AddComponent(std::make_shared<ServerShopApi>());
    AddComponent(std::make_shared<ShopManager>());
    AddComponent(std::make_shared<ShopCurrencyManager>());
}

void ShopFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    Setup<CurrencyShopProductDataItem, CurrencyShopProductDataItemSerializer>(settings, "CurrencyProduct");
    Setup<CrateShopProductDataItem, CrateShopProductDataItemSerializer>(settings, "CrateProduct");
    Setup<RemoteOfferActionDataItem, RemoteOfferActionDataItemSerializer>(settings, "RemoteOfferAction");
    Setup<SpecialOfferProductDataItem, SpecialOfferProductDataItemSerializer>(settings, "SpecialOfferProduct");
}

void ShopFeature::SetupActionQueue(server::ActionControllerList& list) {
    list.AddActionController<RemoteOfferActionDataItem>(std::make_shared<RemoteOfferActionController>());
}

void ShopFeature::Describe(engine::TypeBuilder<ShopFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::meta
