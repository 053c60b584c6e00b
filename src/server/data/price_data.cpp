#include "server/data/price_data.h"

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

}  // namespace mv8k::server
