#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/activities/activities_holder.h"
#include "app/activities/activity_base.h"
#include "app/components/app_component.h"
#include "engine/core/event.h"
#include "meta/prices/price_managers.h"
#include "meta/shop/shop_products.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

class CurrenciesManager;
class ShopManager;

// A lack screen's life: done once the balance covers the price (resolved) or once cancelled (not resolved).
class CurrencyLackResolveActivity : public app::ActivityBase {
public:
    CurrencyLackResolveActivity(std::shared_ptr<server::CurrencyPriceData> priceData,
                                std::vector<std::shared_ptr<IShopProduct>> shopProducts)
        : priceData(std::move(priceData)), shopProducts(std::move(shopProducts)) {}

    std::shared_ptr<server::CurrencyPriceData> priceData;
    std::vector<std::shared_ptr<IShopProduct>> shopProducts;
    std::shared_ptr<CurrenciesManager> currenciesManager;
    engine::Event<bool> completed;  // resolved or not

    bool isCompleted() const { return _isCompleted; }
    bool isResolved() const { return _isResolved; }
    // Only the first call has an effect.
    void Complete(bool resolved);
    void Cancel() { Complete(false); }
    void OnCurrencyChanged();

    static void Describe(engine::TypeBuilder<CurrencyLackResolveActivity>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    engine::Subscription _currencySubscription;
    bool _isCompleted = false;
    bool _isResolved = false;
};

// Keeps at most one lack-resolve activity alive and registers the currency lack controller.
class ShopCurrencyManager : public app::AppComponent {
public:
    void StartActivity(const std::shared_ptr<CurrencyLackResolveActivity>& activity);
    void CancelOtherActivities();
    void HandleActivityCallback(bool resolved);
    const std::vector<std::shared_ptr<app::ActivityBase>>& activities() const {
        return _resolveActivitiesHolder.activities();
    }

    static void Describe(engine::TypeBuilder<ShopCurrencyManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    std::shared_ptr<PriceLackManager> _lackManager;
    std::shared_ptr<CurrenciesManager> _currencyManager;
    app::ActivitiesHolder _resolveActivitiesHolder;
    engine::Subscription _activitySubscription;  // to the live activity's `completed`, subscribed first
    bool _ignoreResolveCallback = false;
};

// Opens the lack screen of the price's currency ("<record>LackScreen") with the packs that fill the gap.
class CurrencyPriceLackController final : public IPriceLackController<server::CurrencyPriceData> {
public:
    CurrencyPriceLackController(std::shared_ptr<ShopManager> shopManager,
                                std::shared_ptr<ShopCurrencyManager> shopCurrencyManager)
        : shopManager(std::move(shopManager)), shopCurrencyManager(std::move(shopCurrencyManager)) {}

    void ResolveLack(const server::CurrencyPriceData& price, const server::TransactionContext& context) override;

    // The smallest pack of the currency that covers the whole price, else the largest; none without packs.
    std::shared_ptr<CurrencyShopProductDataItem> FindBestPack(const server::CurrencyPriceData& price) const;
    // The first ad-priced and then the first currency-priced pack of the currency, in shop order.
    const std::vector<std::shared_ptr<IShopProduct>>& FindEnergyOffers(const server::CurrencyPriceData& price);

    std::shared_ptr<ShopManager> shopManager;
    std::shared_ptr<ShopCurrencyManager> shopCurrencyManager;

private:
    std::vector<std::shared_ptr<IShopProduct>> _energyItems;
};

}  // namespace mv8k::meta
