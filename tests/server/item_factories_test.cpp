/*
 * Checks how a type key selects the class to create and the serializer to use, and what happens
 * when nothing matches. Keys are compared without regard to case, while classes have to match
 * exactly. Type settings and buckets are shared state, so a test registers what it needs before it
 * deserializes, and DataFixture resets that state afterwards. Depending on the path, an unknown
 * type is skipped, gives null or falls back to a default class.
 */
#include "app/register_types.h"
#include "engine/core/type.h"
#include "foundation/json/json_values_utils.h"
#include "server/data/buckets/server_runtime_meta_utils.h"
#include "server/data/commands/data_command_utils.h"
#include "server/data/commands/runtime_meta_utils.h"
#include "server/data/serializers/type_serializer_map.h"
#include "server/data_fixture.h"
#include "server/register_types.h"

namespace mv8k::server {
namespace {

class VehicleItem : public DataItem {};
class TruckItem : public DataItem {};
// Stays unregistered, to show that a serializer lookup does not climb to the entry of the base
// class.
class SportsVehicleItem : public VehicleItem {};

class PriceItem : public IDataCommandItem {
public:
    // The value -1 shows that no reader has touched the item, as the JSON in the test holds 5.
    int32_t amount = -1;
};
class RewardItem : public IDataCommandItem {};

class PriceReader final : public foundation::IJsonSerializer<PriceItem> {
public:
    void Serialize(const PriceItem&, const std::shared_ptr<foundation::Hash>&) override {}
    void Deserialize(PriceItem& item, const std::shared_ptr<foundation::Hash>& json) override {
        item.amount = foundation::JsonValuesUtils::GetInt32(json, "amount");
    }
};

TEST_F(DataFixture, TypeKeysReplaceByFoldedTextAndCollisionsStayApart) {
    TypeMapDataItemJsonFactory factory;
    auto make = [](std::string key) { return std::make_shared<GenericDateItemJsonFactory<VehicleItem>>(key, nullptr); };
    factory.SetFactory("Vehicle", typeid(VehicleItem), make("Vehicle"));
    // VEHICLE folds to the same key as Vehicle, so creation by key now gives a TruckItem. The
    // lookup by class is separate and still finds the entry of VehicleItem.
    factory.SetFactory("VEHICLE", typeid(TruckItem),
                       std::make_shared<GenericDateItemJsonFactory<TruckItem>>("VEHICLE", nullptr));
    EXPECT_EQ(typeid(*factory.CreateEmpty("vehicle", "v")), typeid(TruckItem));
    EXPECT_NE(factory.GetSerializer(VehicleItem{}), nullptr);        // both classes keep their entries
    EXPECT_EQ(factory.GetSerializer(SportsVehicleItem{}), nullptr);  // exact class only

    factory.SetFactory("ID522789", typeid(VehicleItem), make("ID522789"));  // same hash as ID739192
    // An equal hash is not enough: the text of the key is compared too, so the colliding key finds
    // nothing.
    EXPECT_EQ(factory.CreateEmpty("ID739192", "x"), nullptr);
    factory.SetDefaultFactory(std::make_shared<GenericDateItemJsonFactory<DataItem>>("", nullptr));
    auto fallback = factory.CreateEmpty("ID739192", "x");
    EXPECT_EQ(typeid(*fallback), typeid(DataItem));
    EXPECT_EQ(fallback->id(), "x");

    // Clear drops the entries by key and by class but keeps the default factory, so Vehicle now
    // falls back to DataItem.
    factory.Clear();
    EXPECT_EQ(typeid(*factory.CreateEmpty("Vehicle", "v")), typeid(DataItem));
    EXPECT_EQ(factory.GetSerializer(VehicleItem{}), nullptr);

    KeyTypeMap<IDataCommandItem> keys;
    keys.SetType<RewardItem>("reward");
    ASSERT_NE(keys.GetType("Reward"), nullptr);
    // Lookup ignores case, but the key comes back in the spelling it was registered with.
    EXPECT_EQ(keys.GetTypeKey(typeid(RewardItem)), "reward");
    EXPECT_EQ(keys.GetType("ID739192"), nullptr);

    TypeSerializerMap<IDataCommandItem, int> map;
    // Even a null serializer takes the place of its class, so the second call throws, whereas
    // SetFactory above replaces an entry.
    map.SetSerializer(typeid(RewardItem), nullptr);
    EXPECT_THROW(map.SetSerializer(typeid(RewardItem), nullptr), engine::Fault);
}

TEST_F(DataFixture, CommandsKeepRegisteredItemsInOrder) {
    auto& settings = AppRuntimeMetaSettings::settings();
    settings.SetCommandItemTypeKey<PriceItem>("currencyValuePrice");
    settings.SetCommandItemTypeKey<RewardItem>("currencyValueReward");
    settings.SetCommandItemTypeSerializer<PriceItem>(std::make_shared<PriceReader>());
    // Of the five entries, nope is unknown, 3 is not an object and the last one has no type. These
    // are dropped without an error, and the remaining two keep their order.
    const auto json = Json(R"({"buy":{"items":[{"type":"CURRENCYVALUEPRICE","amount":5},{"type":"nope"},3,
                                              {"type":"currencyValueReward"},{"amount":1}]}})");
    auto command = RuntimeMetaUtils::CreateDataCommandFromJson(json, "buy");
    ASSERT_EQ(command->items.size(), 2u);
    EXPECT_EQ(dynamic_cast<PriceItem&>(*command->items[0]).amount, 5);
    EXPECT_NE(dynamic_cast<RewardItem*>(command->items[1].get()), nullptr);

    // For a command that is not in the JSON, the Try form gives null, while the other gives an
    // empty command that carries the requested name.
    EXPECT_EQ(RuntimeMetaUtils::TryCreateDataCommandFromJson(json, "upgrade"), nullptr);
    auto empty = RuntimeMetaUtils::CreateDataCommandFromJson(json, "upgrade");
    EXPECT_EQ(empty->commandName, "upgrade");
    EXPECT_TRUE(empty->items.empty());

    // Without its key the reward becomes unknown and is dropped. The price loses just its reader,
    // so it is still created.
    settings.RemoveCommandItemTypeKey("currencyValueReward");
    settings.SetCommandItemTypeSerializer(typeid(PriceItem), nullptr);
    command = RuntimeMetaUtils::CreateDataCommandFromJson(json, "buy");
    ASSERT_EQ(command->items.size(), 1u);
    EXPECT_EQ(dynamic_cast<PriceItem&>(*command->items[0]).amount, -1);  // no reader: constructor defaults
}

TEST_F(DataFixture, LooseResultItemsSkipUnknownTypesAndBuckets) {
    auto& settings = AppRuntimeMetaSettings::settings();
    settings.SetupItem<VehicleItem>("vehicle");
    // Names the class that the actions bucket uses for items whose type it does not know.
    settings.SetBucketBaseType<TruckItem>("actions");
    auto actions = AppDataBucketRegistry::RegisterBucket("actions");
    auto meta = AppDataBucketRegistry::RegisterBucket("meta");
    EXPECT_EQ(AppDataBucketRegistry::GetBucket("META"), meta);
    // Bucket names ignore case, so Meta counts as a second registration of meta.
    EXPECT_THROW(AppDataBucketRegistry::RegisterBucket("Meta"), engine::Fault);

    std::vector<std::shared_ptr<IDataItem>> items;
    // Loose items belong to no bucket whose base class could step in, so a with its empty type and
    // b with its unknown one are left out.
    ServerRuntimeMetaUtils::DeserializeDataItemsFromServerResult(
        Json(R"({"result":{"items":[{"key":"a","type":""},{"key":"b","type":"other"},{"key":"c","type":"vehicle"}]}})"),
        items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->id(), "c");
    EXPECT_EQ(items[0]->state().version(), 0);

    // The same unknown type ends differently in each bucket: actions uses its base class
    // TruckItem, while meta has none set and gets a plain DataItem.
    ServerRuntimeMetaUtils::LoadBuckets(Json(R"({"actions":{"data":[{"key":"x","type":"other"}]},
                                                  "meta":{"data":[{"key":"x","type":"other"}]}})"));
    EXPECT_EQ(typeid(*actions->GetItem("x")), typeid(TruckItem));
    EXPECT_EQ(typeid(*meta->GetItem("x")), typeid(DataItem));
}

TEST_F(DataFixture, ContentNamesTheDataLayerTypes) {
    // The fixture registers no types itself, so both calls are needed before Find can succeed.
    // Content refers to classes by these strings, so renaming a C++ class must leave them
    // unchanged.
    app::RegisterTypes();
    RegisterTypes();
    EXPECT_NE(engine::Types().Find("Velmora.ActionQueue.ActionQueueFeature"), nullptr);
    EXPECT_NE(engine::Types().Find("SimulatorRequestQueue"), nullptr);
    EXPECT_NE(engine::Types().Find("Velmora.Factory.SerializableTypeListInfo"), nullptr);
    EXPECT_NE(engine::Types().Find("MV8K.Core.Simulators.SimulatorsInitializerFeature"), nullptr);
}

}  // namespace
}  // namespace mv8k::server
