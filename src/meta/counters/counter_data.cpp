/*
 * Copies the JSON of counter items and counter price commands into their typed fields. Values are
 * stored as sent; PeriodicCounterController raises a negative one to 0 when it reads it.
 */
#include "meta/counters/counter_data.h"

#include "foundation/json/json_values_utils.h"

namespace mv8k::meta {
namespace Json = foundation::JsonValuesUtils;

void PeriodicCounterDataItemSerializer::Deserialize(PeriodicCounterDataItem& item,
                                                    const server::DataItemSerializationContext& context) {
    // Fills the object that the item already owns, the same one that CounterEntry later points to.
    PeriodicCounterData& data = *item.counterData;
    data.baseFillValue = Json::GetInt32(context.json, "value");
    const engine::DateTime resetAt = Json::GetDateTime(context.json, "resetAt");
    // The date is held in UTC, so a local time is converted; one of another kind is taken over
    // unchanged.
    data.baseFillDate = resetAt.kind == engine::DateTimeKind::Local ? resetAt.ToUniversalTime() : resetAt;
    data.maxValue = Json::GetInt32(context.json, "maxValue");
    data.periodLength = Json::GetSingle(context.json, "cooldown");
}

void PeriodicCounterDataCommandItemSerializer::Deserialize(PeriodicCounterDataCommandItem& item,
                                                           const server::DataCommandItemSerializationContext& context) {
    item.counterId = Json::GetString(context.json, "target");
    item.value = Json::GetInt32(context.json, "value");
}

}  // namespace mv8k::meta
