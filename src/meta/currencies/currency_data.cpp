/*
 * Reads currency items and the price and reward commands from the server's JSON into typed
 * objects. Balances are copied field by field, with the refill numbers checked against the float
 * range and a local base date brought to UTC. Commands turn the name under "target" into a
 * currency record, and GetReward hands a reward command on as a CurrencyRewardData.
 */
#include "meta/currencies/currency_data.h"

#include <cmath>
#include <limits>

#include "app/db/db_list.h"
#include "foundation/json/json_values_utils.h"
#include "meta/currencies/currency_records.h"

namespace mv8k::meta {
namespace Json = foundation::JsonValuesUtils;

namespace {

// The record named under "target"; none when no currency has that name.
std::shared_ptr<server::ICurrencyInfo> Target(const std::shared_ptr<foundation::Hash>& json) {
    const std::string name = Json::GetString(json, "target");
    return name.empty() ? nullptr : app::DBList::GetItem<CurrencyInfo>(name);
}

// A number from the server that a float holds; one that is not finite or beyond the float's range reads as 0,
// the field's default, so that no balance or time of the refill becomes infinite or NaN.
float FiniteSingle(const std::shared_ptr<foundation::Hash>& json, std::string_view key) {
    const foundation::JsonValue* stored = json ? json->Find(key) : nullptr;
    double value = 0;
    if (!stored || !Json::ConvertToDouble(*stored, value)) return 0;
    // The range is checked on the double, before narrowing, because casting a double beyond the
    // float's range is undefined: 1e39 is finite as a double but reads as 0 here.
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value)
                                                                                         : 0.0f;
}

}  // namespace

void SimpleCurrencyDataItemSerializer::Deserialize(SimpleCurrencyDataItem& item,
                                                   const server::DataItemSerializationContext& context) {
    item.value = Json::GetInt32(context.json, "value");
}

void FillableCurrencyDataItemSerializer::Deserialize(FillableCurrencyDataItem& item,
                                                     const server::DataItemSerializationContext& context) {
    item.baseValue = FiniteSingle(context.json, "baseValue");
    const engine::DateTime baseDate = Json::GetDateTime(context.json, "baseValueAt");
    // Only a date marked Local is converted; any other kind is kept as it is.
    item.baseDate = baseDate.kind == engine::DateTimeKind::Local ? baseDate.ToUniversalTime() : baseDate;
    // A 0 here, also from an absent or unusable number, means that the balance does not grow.
    item.fillRate = FiniteSingle(context.json, "fillFactor");
    item.maxValue = Json::GetInt32(context.json, "maxValue");
    // The flag arrives as a number: 1 or more is unlimited, 0 and negative values are not.
    item.isUnlimited = Json::GetInt32(context.json, "unlimited") > 0;
}

std::shared_ptr<server::IRewardData> CurrencyRewardDataCommandItem::GetReward() const {
    // A new object on each call, so a later change of its count does not reach back into the
    // command item.
    auto reward = std::make_shared<server::CurrencyRewardData>();
    reward->currencyInfo = currencyInfo;
    reward->count = value;
    return reward;
}

void CurrencyPriceDataCommandItemSerializer::Deserialize(CurrencyPriceDataCommandItem& item,
                                                         const server::DataCommandItemSerializationContext& context) {
    // priceData is created together with the item and filled in place here; an unknown target
    // leaves its currency null.
    item.priceData->currencyInfo = Target(context.json);
    item.priceData->amount = Json::GetInt32(context.json, "value");
}

void CurrencyRewardDataCommandItemSerializer::Deserialize(CurrencyRewardDataCommandItem& item,
                                                          const server::DataCommandItemSerializationContext& context) {
    item.currencyInfo = Target(context.json);
    item.value = Json::GetInt32(context.json, "value");
}

}  // namespace mv8k::meta
