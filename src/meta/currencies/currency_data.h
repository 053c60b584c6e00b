#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/time/date_time.h"
#include "foundation/change/changeable.h"
#include "meta/prices/price_spend.h"
#include "meta/rewards/reward_data.h"
#include "server/data/buckets/data_item.h"
#include "server/data/serializers/data_item_serializer.h"

namespace mv8k::meta {

// Marker of the currency items of the bucket "meta" (changeable as every data item).
class ICurrencyDataItem {
public:
    virtual ~ICurrencyDataItem() = default;
};

// "Currency": a plain balance.
class SimpleCurrencyDataItem : public server::DataItem, public ICurrencyDataItem {
public:
    int32_t value = 0;
};

// "GrowingCurrency": a balance that refills by one unit every `fillRate` seconds up to `maxValue`.
class FillableCurrencyDataItem : public server::DataItem, public ICurrencyDataItem {
public:
    float baseValue = 0;
    engine::DateTime baseDate;  // UTC
    float fillRate = 0;         // seconds per unit
    int32_t maxValue = 0;
    bool isUnlimited = false;
};

class SimpleCurrencyDataItemSerializer final : public server::ITypedDataItemSerializer<SimpleCurrencyDataItem> {
public:
    void Deserialize(SimpleCurrencyDataItem& item, const server::DataItemSerializationContext& context) override;
};
class FillableCurrencyDataItemSerializer final : public server::ITypedDataItemSerializer<FillableCurrencyDataItem> {
public:
    void Deserialize(FillableCurrencyDataItem& item, const server::DataItemSerializationContext& context) override;
};

// A balance as the client shows it, made anew from the server item on every reload.
class ICurrencyData : public foundation::IChangeable {};

class SimpleCurrencyData final : public ICurrencyData {
public:
    int32_t currencyValue = 0;
};

class FillableCurrencyData final : public ICurrencyData {
public:
    float baseFillValue = 0;
    engine::DateTime baseFillDate;
    int32_t maxValue = 0;
    float fillRate = 0;  // seconds per unit
    bool isUnlimited = false;
};

// "currencyValuePrice", "growingCurrencyValuePrice": "target" names the currency, "value" the amount.
class CurrencyPriceDataCommandItem final : public IPriceDataCommandItem {
public:
    std::shared_ptr<server::CurrencyPriceData> priceData = std::make_shared<server::CurrencyPriceData>();
    std::shared_ptr<server::IPriceData> GetPrice() const override { return priceData; }
};

// "currencyValueReward", "growingCurrencyValueReward".
class CurrencyRewardDataCommandItem final : public IRewardDataCommandItem {
public:
    std::shared_ptr<server::ICurrencyInfo> currencyInfo;
    int32_t value = 0;
    std::shared_ptr<server::IRewardData> GetReward() const override;
};

class CurrencyPriceDataCommandItemSerializer final
    : public server::ITypedDataCommandItemSerializer<CurrencyPriceDataCommandItem> {
public:
    void Deserialize(CurrencyPriceDataCommandItem& item,
                     const server::DataCommandItemSerializationContext& context) override;
};
class CurrencyRewardDataCommandItemSerializer final
    : public server::ITypedDataCommandItemSerializer<CurrencyRewardDataCommandItem> {
public:
    void Deserialize(CurrencyRewardDataCommandItem& item,
                     const server::DataCommandItemSerializationContext& context) override;
};

}  // namespace mv8k::meta
