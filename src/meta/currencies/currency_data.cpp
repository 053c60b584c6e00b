#include "meta/currencies/currency_data.h"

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

}  // namespace

void SimpleCurrencyDataItemSerializer::Deserialize(SimpleCurrencyDataItem& item,
                                                   const server::DataItemSerializationContext& context) {
    item.value = Json::GetInt32(context.json, "value");
}

void FillableCurrencyDataItemSerializer::Deserialize(FillableCurrencyDataItem& item,
                                                     const server::DataItemSerializationContext& context) {
    item.baseValue = Json::GetSingle(context.json, "baseValue");
    const engine::DateTime baseDate = Json::GetDateTime(context.json, "baseValueAt");
    item.baseDate = baseDate.kind == engine::DateTimeKind::Local ? baseDate.ToUniversalTime() : baseDate;
    item.fillRate = Json::GetSingle(context.json, "fillFactor");
    item.maxValue = Json::GetInt32(context.json, "maxValue");
    item.isUnlimited = Json::GetInt32(context.json, "unlimited") > 0;
}

std::shared_ptr<server::IRewardData> CurrencyRewardDataCommandItem::GetReward() const {
    auto reward = std::make_shared<server::CurrencyRewardData>();
    reward->currencyInfo = currencyInfo;
    reward->count = value;
    return reward;
}

void CurrencyPriceDataCommandItemSerializer::Deserialize(CurrencyPriceDataCommandItem& item,
                                                         const server::DataCommandItemSerializationContext& context) {
    item.priceData->currencyInfo = Target(context.json);
    item.priceData->amount = Json::GetInt32(context.json, "value");
}

void CurrencyRewardDataCommandItemSerializer::Deserialize(CurrencyRewardDataCommandItem& item,
                                                          const server::DataCommandItemSerializationContext& context) {
    item.currencyInfo = Target(context.json);
    item.value = Json::GetInt32(context.json, "value");
}

}  // namespace mv8k::meta
