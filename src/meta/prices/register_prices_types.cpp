/*
 * Registers the price managers, the feature, the bindable models and the two-part price under
 * "Prices." names.
 */
#include "meta/prices/price_managers.h"
#include "meta/prices/price_models.h"
#include "meta/prices/price_spend.h"
#include "meta/register_feature_types.h"

namespace mv8k::meta {

void RegisterPricesTypes() {
    using namespace registration;
    // The registered name is a string of its own, so renaming a C++ class leaves it unchanged;
    // anything that looks the type up by name depends on that string.
    Add<PriceSpendManager>("Prices.PriceSpendManager");
    Add<PriceLackManager>("Prices.PriceLackManager");
    Add<PricesFeature>("Prices.PricesFeature");
    Add<PurchaseButton>("Prices.PurchaseButton");
    Add<PriceDataModel>("Prices.PriceDataModel");
    Add<CurrencyPriceDataModel>("Prices.CurrencyPriceDataModel");
    Add<PriceDataPurchaseModel>("Prices.PriceDataPurchaseModel");
    Add<MultiPriceDataPurchaseModel>("Prices.MultiPriceDataPurchaseModel");
    // The upgrade price of a part, as the garage's price models receive it.
    Add<MultiPriceData>("Prices.MultiPriceData");
}

}  // namespace mv8k::meta
