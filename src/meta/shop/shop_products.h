#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/db/db_item.h"
#include "engine/core/time/date_time.h"
#include "meta/counters/counter_data.h"
#include "meta/crates/crate_records.h"
#include "server/actions/action_data.h"
#include "server/data/buckets/data_item.h"
#include "server/data/commands/data_command.h"
#include "server/data/commands/price_data.h"
#include "server/data/serializers/data_item_serializer.h"

namespace mv8k::meta {

class ShopCategoryInfo;

// Marker of the products that the shop sells.
class IShopProduct {
public:
    virtual ~IShopProduct() = default;
};

// A product of the bucket "meta"; its key is its id and the target of its "consume" purchase command.
class ShopProductDataItemBase : public server::DataItem, public IShopProduct {
public:
    std::shared_ptr<ShopCategoryInfo> categoryInfo;  // none when absent or unknown
    std::string title;                               // text key
    std::string slotId;
    int32_t slotIdHash = 0;    // 0 for an empty slot name
    int32_t slotPriority = 0;  // higher shows first within a slot
    std::shared_ptr<server::DataCommand> consumeCommand;
    std::shared_ptr<server::IPriceData> price;  // the free price when the command carries none
    // The counter and value the purchase needs; none when it needs no counter.
    std::shared_ptr<PeriodicCounterDataCommandItem> cooldownCounter;
};

// "CurrencyProduct": a pack of a currency.
class CurrencyShopProductDataItem : public ShopProductDataItemBase {
public:
    std::shared_ptr<app::IDBItem> itemInfo;  // any record, for the screens
    std::shared_ptr<server::ICurrencyInfo> currencyInfo;
    int32_t amount = 0;
};

// "CrateProduct": a crate, opened on the server's reply.
class CrateShopProductDataItem : public ShopProductDataItemBase {
public:
    std::shared_ptr<CrateDescriptionData> descriptionData;
};

// "SpecialOfferProduct": a timed offer with an icon and a picture served over HTTP.
class SpecialOfferProductDataItem : public ShopProductDataItemBase {
public:
    std::string iconUrl;
    std::string imageUrl;
    engine::DateTime startedAt;  // UTC; the zero date when missing
    engine::DateTime expiredAt;  // UTC; the zero date when missing
};

// The offer popup's item.
class RemoteOfferDescriptionData : public server::IData {
public:
    std::string offerId;  // set only for an offer opened from a special-offer product
    // UTC; the special-offer product's expiry, the zero date for an offer that does not end on its screen
    engine::DateTime expiredAt = engine::DateTime::MinValue();
    std::string title;
    std::string imageUrl;
    std::shared_ptr<server::IPriceData> priceData;
};

// "RemoteOfferAction": an offer popup that the server pushes.
class RemoteOfferActionDataItem : public server::ActionDataItemBase {
public:
    std::shared_ptr<RemoteOfferDescriptionData> descriptionData;
};

// "category", "title", "slot", "priority" and "consume", with the price and counter derived from the command.
void ReadShopProductBase(ShopProductDataItemBase& item, const server::DataItemSerializationContext& context);

// Reads the keys every product has, then those of T.
template <class T>
class ShopProductDataItemBaseSerializer : public server::ITypedDataItemSerializer<T> {
public:
    void Deserialize(T& item, const server::DataItemSerializationContext& context) override {
        ReadShopProductBase(item, context);
        ReadProduct(item, context);
    }

protected:
    virtual void ReadProduct(T& item, const server::DataItemSerializationContext& context) = 0;
};

class CurrencyShopProductDataItemSerializer final
    : public ShopProductDataItemBaseSerializer<CurrencyShopProductDataItem> {
protected:
    void ReadProduct(CurrencyShopProductDataItem& item, const server::DataItemSerializationContext& context) override;
};

class CrateShopProductDataItemSerializer final : public ShopProductDataItemBaseSerializer<CrateShopProductDataItem> {
protected:
    void ReadProduct(CrateShopProductDataItem& item, const server::DataItemSerializationContext& context) override;
};

class SpecialOfferProductDataItemSerializer final
    : public ShopProductDataItemBaseSerializer<SpecialOfferProductDataItem> {
protected:
    void ReadProduct(SpecialOfferProductDataItem& item, const server::DataItemSerializationContext& context) override;
};

class RemoteOfferActionDataItemSerializer final
    : public server::ActionDataItemBaseSerializer<RemoteOfferActionDataItem> {
public:
    void Deserialize(RemoteOfferActionDataItem& item, const server::DataItemSerializationContext& context) override;
};

}  // namespace mv8k::meta
