#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/time/date_time.h"
#include "server/data/buckets/data_item.h"
#include "server/data/commands/data_command.h"
#include "server/data/commands/price_data.h"
#include "server/data/serializers/data_item_serializer.h"

namespace mv8k::meta {

// The state of one server counter; the client only reads it.
class ICounterData : public server::IData {};

// Refills to `maxValue` all at once when `periodLength` has passed since its last reset.
class PeriodicCounterData final : public ICounterData {
public:
    int32_t baseFillValue = 0;      // value at the last reset
    engine::DateTime baseFillDate;  // moment of the last reset, UTC
    int32_t maxValue = 0;           // value after a refill
    float periodLength = 0;         // seconds from the reset to the refill
};

// "PeriodicCounter" of the bucket "meta": the item's key is the counter's id.
class PeriodicCounterDataItem : public server::DataItem {
public:
    std::shared_ptr<PeriodicCounterData> counterData = std::make_shared<PeriodicCounterData>();
};

// "value", "resetAt", "maxValue", "cooldown".
class PeriodicCounterDataItemSerializer final : public server::ITypedDataItemSerializer<PeriodicCounterDataItem> {
public:
    void Deserialize(PeriodicCounterDataItem& item, const server::DataItemSerializationContext& context) override;
};

// "periodicCounterValuePrice": the counter "target" must have reached "value" for the command to be allowed.
class PeriodicCounterDataCommandItem final : public server::IDataCommandItem {
public:
    std::string counterId;
    int32_t value = 0;
};

class PeriodicCounterDataCommandItemSerializer final
    : public server::ITypedDataCommandItemSerializer<PeriodicCounterDataCommandItem> {
public:
    void Deserialize(PeriodicCounterDataCommandItem& item,
                     const server::DataCommandItemSerializationContext& context) override;
};

}  // namespace mv8k::meta
