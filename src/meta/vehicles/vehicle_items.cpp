/*
 * Fills the bikes' data items from the server's JSON and turns a bike with its parts and stat
 * upgrades into the VehicleData that the view models expose. The serializers resolve names to
 * database records, and links to other items through the context's bucket, so a linked item has to
 * be in the bucket to be found. Reading does not rebuild vehicleData; Refresh does that from the
 * item's current fields and has to run after they change.
 */
#include "meta/vehicles/vehicle_items.h"

#include "app/db/db_reference_fields.h"
#include "engine/core/type_builder.h"
#include "forms/screens/ui_map_fields.h"
#include "foundation/json/json_values_utils.h"
#include "meta/prices/price_utils.h"
#include "meta/vehicles/vehicle_record_lookup.h"
#include "server/data/buckets/data_bucket.h"
#include "server/data/buckets/data_bucket_utils.h"
#include "server/data/commands/data_command_utils.h"
#include "vehicles/spawn/vehicles_spawn_utils.h"
#include "vehicles/spawn/vehicles_utils.h"

namespace mv8k::meta {
namespace Json = foundation::JsonValuesUtils;

namespace {

// Null without a bucket, and also when the found item is not a bike, as the dynamic cast then
// fails. Callers keep the result in a weak_ptr, so the link does not keep the bike alive.
std::shared_ptr<VehicleDataItem> OwnerVehicle(const server::DataItemSerializationContext& context) {
    if (!context.bucket) return nullptr;
    return std::dynamic_pointer_cast<VehicleDataItem>(
        server::DataBucketUtils::GetItem(context.json, "vehicle", *context.bucket));
}

// The command and its price; the free price when it has none.
void ReadPricedCommand(const server::DataItemSerializationContext& context, std::string_view name,
                       std::shared_ptr<server::DataCommand>& command, std::shared_ptr<server::IPriceData>& price) {
    command = server::DataCommandUtils::CreateDataCommandFromJson(nullptr, context, name);
    price = PriceUtils::FindPriceInCommand(command.get(), true);
}

}  // namespace

// Works on a new object and swaps it in at the end, so whoever holds the former VehicleData does
// not see it change halfway.
void VehicleDataItem::Refresh() {
    auto data = std::make_shared<vehicles::VehicleData>();
    data->info = vehicleInfo;
    for (const auto& part : parts) {
        if (!part) continue;
        data->parts.push_back(
            std::make_shared<vehicles::VehiclePartData>(vehicles::VehiclePartData{part->partInfo, part->partTypeInfo}));
        vehicles::VehicleStatUtils::InsertTo(part->statContainer, data->statContainer);
    }
    for (const auto& stat : stats) {
        if (!stat || !stat->statInfo) continue;
        const std::string& name = stat->statInfo->name();
        // The stat's name picks the field: "Agility" goes to jump, and a name other than these
        // three adds nothing. A value of 2.5 for "Speed" raises speed by 2.5 on top of what the
        // parts gave.
        if (name == "Power") data->statContainer.power += stat->value;
        if (name == "Speed") data->statContainer.speed += stat->value;
        if (name == "Agility") data->statContainer.jump += stat->value;
    }
    // Comes after the bike's own parts are in, so the check sees them; it is skipped without a
    // model.
    if (data->info) vehicles::VehiclesUtils::CheckDefaultParts(*data);
    vehicleData = std::move(data);
}

void VehicleDataItemSerializer::Deserialize(VehicleDataItem& item,
                                            const server::DataItemSerializationContext& context) {
    item.vehicleInfo = VehicleRecordLookup::Find<vehicles::VehicleInfo>(Json::GetString(context.json, "info"));
    // The flags come as numbers: 1 is true, while 0 and negative values are false.
    item.isUnlocked = Json::GetInt32(context.json, "unlocked") > 0;
    item.isHidden = Json::GetInt32(context.json, "hidden") > 0;
    item.cost = Json::GetInt32(context.json, "cost");
    item.rateIndex = Json::GetInt32(context.json, "rate");
    item.maxRateIndex = Json::GetInt32(context.json, "maxRate");
    // Cleared first so that a repeated read does not list a stat twice; without a "stats" child or
    // a bucket the list stays empty.
    item.stats.clear();
    if (auto stats = Json::GetChild(context.json, "stats"); stats && context.bucket)
        for (const auto& [key, value] : *stats) {
            const std::string id = value.ToText();
            if (id.empty()) continue;
            // Ids that the bucket does not resolve to a stat item are left out, so the list can be
            // shorter than the one in the JSON.
            if (auto stat = std::dynamic_pointer_cast<VehicleStatDataItem>(context.bucket->GetItem(id)))
                item.stats.push_back(std::move(stat));
        }
    ReadPricedCommand(context, "buy", item.unlockCommand, item.unlockPrice);
}

void VehiclePartDataItemSerializer::Deserialize(VehiclePartDataItem& item,
                                                const server::DataItemSerializationContext& context) {
    item.vehicleDataItem = OwnerVehicle(context);
    item.partTypeInfo =
        VehicleRecordLookup::Find<vehicles::VehiclePartTypeInfo>(Json::GetString(context.json, "partType"));
    item.partInfo = VehicleRecordLookup::Find<vehicles::VehiclePartInfo>(Json::GetString(context.json, "info"));
    // Reset as a whole so that fields not read below do not keep values of an earlier read.
    item.statContainer = {};
    item.statContainer.speed = Json::GetSingle(context.json, "speed");
    item.statContainer.power = Json::GetSingle(context.json, "power");
    item.statContainer.jump = Json::GetSingle(context.json, "jump");
    item.level = Json::GetInt32(context.json, "level");
    item.maxLevel = Json::GetInt32(context.json, "maxLevel");
    ReadPricedCommand(context, "upgrade", item.upgradeCommand, item.upgradePrice);
}

void VehicleStatDataItemSerializer::Deserialize(VehicleStatDataItem& item,
                                                const server::DataItemSerializationContext& context) {
    item.vehicleDataItem = OwnerVehicle(context);
    item.statInfo = VehicleRecordLookup::Find<vehicles::VehicleStatInfo>(Json::GetString(context.json, "statType"));
    item.value = Json::GetSingle(context.json, "value");
    item.level = Json::GetInt32(context.json, "level");
    item.maxLevel = Json::GetInt32(context.json, "maxLevel");
    ReadPricedCommand(context, "upgrade", item.upgradeCommand, item.upgradePrice);
}

void VehiclesFeatureDataItemSerializer::Deserialize(VehiclesFeatureDataItem& item,
                                                    const server::DataItemSerializationContext& context) {
    // Kept as text; no bike is looked up here.
    item.equippedVehicle = Json::GetString(context.json, "selected");
}

void VehicleLogoInfo::Describe(engine::TypeBuilder<VehicleLogoInfo>& type) {
    type.Base<app::DBItem>();
}

void VehiclesUIMap::Describe(engine::TypeBuilder<VehiclesUIMap>& type) {
    type.Base<app::DBItem>();
    forms::UIMapUtils::ScreenReference(type, "_vehiclesScreenReference", &VehiclesUIMap::_vehiclesScreenReference,
                                       "vehiclesScreen");
}

}  // namespace mv8k::meta
