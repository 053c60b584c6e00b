#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/json/json_serializer.h"
#include "server/data/serializers/reflected_json_serializer.h"

namespace mv8k::server {

// Markers of feature data records.
class IData {
public:
    virtual ~IData() = default;
};
class IPriceData : public IData {};
class IRewardData : public IData {};

// A price paid by watching a rewarded ad.
class AdsPriceData final : public IPriceData {
public:
    std::string placementId;
};

// A currency record of the static database; the currencies feature defines its records.
class ICurrencyInfo {
public:
    virtual ~ICurrencyInfo() = default;
};

// A price in an in-game currency.
class CurrencyPriceData final : public IPriceData {
public:
    std::shared_ptr<ICurrencyInfo> currencyInfo;
    int32_t amount = 0;
};

// A reward in an in-game currency.
class CurrencyRewardData final : public IRewardData {
public:
    std::shared_ptr<ICurrencyInfo> currencyInfo;
    int32_t count = 0;
};

// A free price; every one is the shared instance.
class FreePriceData final : public IPriceData {
public:
    static const std::shared_ptr<FreePriceData>& instance();
};

class AdsPriceDataSerializer final : public ObjectJsonSerializer<AdsPriceData> {
public:
    void Serialize(const AdsPriceData& item, const std::shared_ptr<foundation::Hash>& data) override;
    void Deserialize(AdsPriceData& item, const std::shared_ptr<foundation::Hash>& data) override;
};

// "currency" holds the record's name (null without a currency), "amount" the amount.
class CurrencyPriceDataSerializer final : public ObjectJsonSerializer<CurrencyPriceData> {
public:
    void Serialize(const CurrencyPriceData& item, const std::shared_ptr<foundation::Hash>& data) override;
    void Deserialize(CurrencyPriceData& item, const std::shared_ptr<foundation::Hash>& data) override;
};

class FreePriceDataSerializer final : public ObjectJsonSerializer<FreePriceData> {
public:
    void Serialize(const FreePriceData&, const std::shared_ptr<foundation::Hash>&) override {}
    void Deserialize(FreePriceData&, const std::shared_ptr<foundation::Hash>&) override {}
};

}  // namespace mv8k::server
