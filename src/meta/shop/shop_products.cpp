/*
 * Fills shop products and the pushed offer popup from JSON. A product gets its shared keys first
 * and its own type's keys second, and the order matters: a currency pack takes its amount from the
 * command that the shared step has just built. Price, cooldown counter and currency amount are
 * derived from the items of that command instead of having keys of their own. Categories, crates
 * and other records appear in the JSON as ids and are looked up in the database list.
 */
#include "meta/shop/shop_products.h"

#include "app/db/db_list.h"
#include "engine/core/text/text_hash.h"
#include "foundation/json/json_values_utils.h"
#include "meta/currencies/currency_data.h"
#include "meta/prices/price_utils.h"
#include "meta/shop/shop_records.h"
#include "server/data/commands/data_command_utils.h"

namespace mv8k::meta {
namespace Json = foundation::JsonValuesUtils;

namespace {

// Converts local dates only; a date of another kind passes through unchanged and so counts as UTC
// already. On a device at UTC+2, 12:00 local becomes 10:00, while 12:00 of another kind stays
// 12:00.
engine::DateTime UtcDate(const std::shared_ptr<foundation::Hash>& json, std::string_view key) {
    const engine::DateTime date = Json::GetDateTime(json, key);
    return date.kind == engine::DateTimeKind::Local ? date.ToUniversalTime() : date;
}

}  // namespace

void ReadShopProductBase(ShopProductDataItemBase& item, const server::DataItemSerializationContext& context) {
    const std::string category = Json::GetString(context.json, "category");
    item.categoryInfo = category.empty() ? nullptr : app::DBList::GetItem<ShopCategoryInfo>(category);
    item.title = Json::GetString(context.json, "title");
    item.slotId = Json::GetString(context.json, "slot");
    // Slot hashes reach stored remark states, so they must not change between runs.
    item.slotIdHash = item.slotId.empty() ? 0 : static_cast<int32_t>(engine::HashText(item.slotId));
    item.slotPriority = Json::GetInt32(context.json, "priority");
    item.consumeCommand = server::DataCommandUtils::CreateDataCommandFromJson(nullptr, context, "consume");
    item.price = PriceUtils::FindPriceInCommand(item.consumeCommand.get(), true);
    // Cleared before the search, so an item that is read again does not keep the counter of its
    // former command. The first counter in the command wins and later ones are ignored.
    item.cooldownCounter = nullptr;
    for (const auto& commandItem : item.consumeCommand->items)
        if (auto counter = std::dynamic_pointer_cast<PeriodicCounterDataCommandItem>(commandItem)) {
            item.cooldownCounter = std::move(counter);
            break;
        }
}

// Needs consumeCommand to be set already, which Deserialize ensures by running ReadShopProductBase
// first. The first currency reward gives both currency and amount, and rewards are not summed: 100
// followed by 50 yields 100. With no reward the pack has no currency and the amount 0.
void CurrencyShopProductDataItemSerializer::ReadProduct(CurrencyShopProductDataItem& item,
                                                        const server::DataItemSerializationContext& context) {
    const std::string info = Json::GetString(context.json, "info");
    item.itemInfo = info.empty() ? nullptr : app::DBList::GetItem<app::IDBItem>(info);
    item.currencyInfo = nullptr;
    item.amount = 0;
    for (const auto& commandItem : item.consumeCommand->items)
        if (auto reward = std::dynamic_pointer_cast<CurrencyRewardDataCommandItem>(commandItem)) {
            item.currencyInfo = reward->currencyInfo;
            item.amount = reward->value;
            break;
        }
}

void CrateShopProductDataItemSerializer::ReadProduct(CrateShopProductDataItem& item,
                                                     const server::DataItemSerializationContext& context) {
    // A new object on each read, so whoever holds the former description keeps it unchanged. Its
    // title comes from the same key as the product's own title.
    auto description = std::make_shared<CrateDescriptionData>();
    description->title = Json::GetString(context.json, "title");
    description->description = Json::GetString(context.json, "description");
    const std::string crate = Json::GetString(context.json, "info");
    description->crateInfo = crate.empty() ? nullptr : app::DBList::GetItem<CrateInfo>(crate);
    item.descriptionData = std::move(description);
}

void SpecialOfferProductDataItemSerializer::ReadProduct(SpecialOfferProductDataItem& item,
                                                        const server::DataItemSerializationContext& context) {
    item.iconUrl = Json::GetString(context.json, "iconUrl");
    item.imageUrl = Json::GetString(context.json, "imageUrl");
    // Both ends go through the same conversion, so the length of the period does not depend on the
    // device's time zone.
    item.startedAt = UtcDate(context.json, "startedAt");
    item.expiredAt = UtcDate(context.json, "finishAt");
}

void RemoteOfferActionDataItemSerializer::Deserialize(RemoteOfferActionDataItem& item,
                                                      const server::DataItemSerializationContext& context) {
    ActionDataItemBaseSerializer::Deserialize(item, context);
    // The offer id and expiry keep their defaults here, which marks the popup as one that does not
    // end on its screen.
    auto description = std::make_shared<RemoteOfferDescriptionData>();
    description->imageUrl = Json::GetString(context.json, "imageUrl");
    description->title = Json::GetString(context.json, "title");
    auto price = server::DataCommandUtils::TryCreateDataCommandFromJson(nullptr, context, "price");
    // The price is optional: without a command it stays null, and the popup's model then reports
    // that it has no price.
    description->priceData = price ? PriceUtils::FindPriceInCommand(price.get(), true) : nullptr;
    item.descriptionData = std::move(description);
}

}  // namespace mv8k::meta
