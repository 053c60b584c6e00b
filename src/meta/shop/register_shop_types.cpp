/*
 * Registers the shop's types under fixed names, from records and managers to the models that views
 * bind to. For some types it also states the base types through which a value may be read.
 */
#include "foundation/change/changeable.h"
#include "meta/register_feature_types.h"
#include "meta/shop/shop_currency_manager.h"
#include "meta/shop/shop_entries.h"
#include "meta/shop/shop_feature.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/shop_models.h"
#include "meta/shop/shop_products.h"
#include "meta/shop/shop_records.h"
#include "meta/shop/shop_ui.h"
#include "meta/shop/simulator_shop_api.h"

namespace mv8k::meta {

// The quoted name is separate from the C++ name: renaming a class does not change it, and whatever
// refers to a type by that name depends on the string staying the same.
void RegisterShopTypes() {
    using namespace registration;
    Add<ShopCategoryInfo>("Shop.ShopCategoryInfo");
    Add<ShopUIMap>("Shop.ShopUIMap");
    Add<ShopCategoryMap>("Shop.ShopCategoryMap");
    // Both this API and SimulatorShopApi are registered; which of them is used is not decided
    // here.
    Add<ServerShopApi>("Shop.ServerShopApi");
    Add<ShopManager>("Shop.ShopManager");
    Add<ShopCurrencyManager>("Shop.ShopCurrencyManager");
    Add<ShopFeature>("Shop.ShopFeature");
    Add<SimulatorShopApi>("Shop.SimulatorShopApi");
    Add<ShopScrollerController>("Shop.ShopScrollerController");
    Add<ShowShopCategory>("Shop.ShowShopCategory");
    Add<ShopManagerModel>("Shop.ShopManagerModel");
    Add<ShopCategoryEntryModel>("Shop.ShopCategoryEntryModel");
    Add<GameShopItemDataModel>("Shop.GameShopItemDataModel");
    Add<CurrencyShopItemDataModel>("Shop.CurrencyShopItemDataModel");
    Add<CrateShopItemDataModel>("Shop.CrateShopItemDataModel");
    Add<ShopProductCooldownItemModel>("Shop.ShopProductCooldownItemModel");
    Add<SpecialOfferProductDataItemModel>("Shop.SpecialOfferProductDataItemModel");
    Add<RemoteOfferDescriptionDataModel>("Shop.RemoteOfferDescriptionDataModel");
    Add<CurrencyLackResolveActivityModel>("Shop.CurrencyLackResolveActivityModel");
    // No base is named here, because this type states IChangeable in its own Describe.
    Add<CurrencyLackResolveActivity>("Shop.CurrencyLackResolveActivity");
    Add<ShopCategoryEntry>("Shop.ShopCategoryEntry").Base<foundation::IChangeable>();
    // The products reach their tiles' models through values, as any of their bases.
    Add<IShopProduct>("Shop.IShopProduct");
    // Declares both bases once for the product types below. They name just ShopProductDataItemBase
    // and reach IChangeable and IShopProduct through it, so a new product derived from it needs
    // only that one base.
    Add<ShopProductDataItemBase>("Shop.ShopProductDataItemBase").Base<foundation::IChangeable>().Base<IShopProduct>();
    Add<CurrencyShopProductDataItem>("Shop.CurrencyShopProductDataItem").Base<ShopProductDataItemBase>();
    Add<SpecialOfferProductDataItem>("Shop.SpecialOfferProductDataItem").Base<ShopProductDataItemBase>();
    Add<CrateShopProductDataItem>("Shop.CrateShopProductDataItem").Base<ShopProductDataItemBase>();
    Add<RemoteOfferDescriptionData>("Shop.RemoteOfferDescriptionData");
}

}  // namespace mv8k::meta
