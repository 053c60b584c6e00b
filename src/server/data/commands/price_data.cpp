#include "server/data/commands/price_data.h"

#include "app/db/json_db_item_utils.h"
#include "foundation/json/json_values_utils.h"

namespace mv8k::server {

const std::shared_ptr<FreePriceData>& FreePriceData::instance() {
    static const auto shared = std::make_shared<FreePriceData>();
    return shared;
}

void AdsPriceDataSerializer::Serialize(const AdsPriceData& item, const std::shared_ptr<foundation::Hash>& data) {
    foundation::JsonValuesUtils::Set(data, "placementId", foundation::JsonValue(item.placementId));
}

void AdsPriceDataSerializer::Deserialize(AdsPriceData& item, const std::shared_ptr<foundation::Hash>& data) {
    item.placementId = foundation::JsonValuesUtils::GetString(data, "placementId");
}

void CurrencyPriceDataSerializer::Serialize(const CurrencyPriceData& item,
                                            const std::shared_ptr<foundation::Hash>& data) {
    app::JsonDBItemUtils::Set(*data, "currency", dynamic_cast<const app::IDBItem*>(item.currencyInfo.get()));
    foundation::JsonValuesUtils::Set(data, "amount", foundation::JsonValue(item.amount));
}

void CurrencyPriceDataSerializer::Deserialize(CurrencyPriceData& item, const std::shared_ptr<foundation::Hash>& data) {
    item.currencyInfo = app::JsonDBItemUtils::GetDBItem<ICurrencyInfo>(*data, "currency");
    item.amount = foundation::JsonValuesUtils::GetInt32(data, "amount");
}

}  // namespace mv8k::server
