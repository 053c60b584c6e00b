#pragma once

#include <memory>
#include <string>

#include "app/components/app_component.h"
#include "app/features/asset_feature.h"
#include "engine/core/event.h"
#include "meta/prices/price_spend.h"
#include "meta/rewards/reward_data.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

class CurrenciesManager;
class PriceSpendManager;

// A price in a currency: affordable while the balance covers it; the server deducts it.
class CurrencyPriceController final : public IPriceSpendController<server::CurrencyPriceData> {
public:
    explicit CurrencyPriceController(std::shared_ptr<CurrenciesManager> manager)
        : currenciesManager(std::move(manager)) {}

    bool IsFree(const server::CurrencyPriceData& price) override { return price.amount <= 0; }
    bool IsCostly(const server::CurrencyPriceData& price) override;
    bool CanAfford(const server::CurrencyPriceData& price) override;
    void Spend(const server::CurrencyPriceData& price, const server::TransactionContext& context,
               SpendCallback callback) override;
    // "N": two decimals, 1500 reads 1,500.00.
    bool GetTitle(const server::CurrencyPriceData& price, std::string& title) override;

    std::shared_ptr<CurrenciesManager> currenciesManager;
};

// Joins rewards of one currency into one line, at the place of the first.
class CurrencyRewardController final : public IRewardController<server::CurrencyRewardData> {
public:
    void MergeReward(const std::shared_ptr<server::CurrencyRewardData>& rewardData, RewardList& result) override;
};

// Plugs the currency price kind into the spend manager and tells prices when balances may have changed.
class CurrenciesPricesInitializer : public app::AppComponent {
public:
    static void Describe(engine::TypeBuilder<CurrenciesPricesInitializer>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    std::shared_ptr<CurrenciesManager> _currenciesManager;
    std::shared_ptr<PriceSpendManager> _priceSpendManager;
    engine::Subscription _changedSubscription;
};

class CurrenciesFeature : public app::AssetFeature, public server::IRuntimeMetaSettingsProvider {
public:
    void SetupRuntimeMeta(server::RuntimeMetaSettings& settings) override;

    static void Describe(engine::TypeBuilder<CurrenciesFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::meta
