#pragma once

#include <memory>
#include <string>

#include "app/components/app_component.h"
#include "meta/prices/price_spend.h"
#include "server/data/commands/price_data.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

class AdsManager;
class PriceSpendManager;

// "adCreditPrice": one rewarded ad at the placement "target".
class AdsPriceDataCommandItem final : public IPriceDataCommandItem {
public:
    std::shared_ptr<server::AdsPriceData> priceData = std::make_shared<server::AdsPriceData>();
    std::shared_ptr<server::IPriceData> GetPrice() const override { return priceData; }
};

class AdsPriceDataCommandItemSerializer final
    : public server::ITypedDataCommandItemSerializer<AdsPriceDataCommandItem> {
public:
    void Deserialize(AdsPriceDataCommandItem& item,
                     const server::DataCommandItemSerializationContext& context) override;
};

// A price paid by watching one rewarded ad to its end; always affordable. Only a watched ad is a success,
// after which the spender sends its command and the server takes the ad's credit.
class AdsPriceController final : public IPriceSpendController<server::AdsPriceData> {
public:
    explicit AdsPriceController(std::shared_ptr<AdsManager> manager) : adsManager(std::move(manager)) {}

    bool IsFree(const server::AdsPriceData&) override { return false; }
    bool IsCostly(const server::AdsPriceData&) override { return false; }
    bool CanAfford(const server::AdsPriceData&) override { return true; }
    void Spend(const server::AdsPriceData& price, const server::TransactionContext& context,
               SpendCallback callback) override;
    bool GetTitle(const server::AdsPriceData& price, std::string& title) override;

    std::shared_ptr<AdsManager> adsManager;
};

// Plugs the ad price into the spend manager.
class AdsPricesInitializer : public app::AppComponent {
public:
    static void Describe(engine::TypeBuilder<AdsPricesInitializer>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    std::shared_ptr<PriceSpendManager> _priceSpendManager;
};

}  // namespace mv8k::meta
