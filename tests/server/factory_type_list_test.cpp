/*
 * Checks how type records in the database lead to classes, instances and serializers, with prices
 * as the practical case. The fixture registers a small class family, fills ListRuntime with
 * records and one type list, and installs it as the database, so the lookups reach those records
 * through app::DBList. The order of the records matters, because the first one that fits both key
 * and class wins. Types and records have to be in place before a lookup runs, which is why SetUp
 * does all of it.
 */
#include "app/db/db_list.h"
#include "app/register_types.h"
#include "engine/core/type_builder.h"
#include "server/data/buckets/entry_base.h"
#include "server/data/commands/price_data.h"
#include "server/data/register_data_types.h"
#include "server/data/serializers/serializer_sources.h"
#include "server/data/types/factory_item_type_info.h"
#include "server/data_fixture.h"

namespace mv8k::server {
namespace {

// The virtual destructor makes the family polymorphic, which the dynamic_cast on a created
// instance needs.
class Reward {
public:
    virtual ~Reward() = default;
};
class CrateReward : public Reward {};
class CoinReward : public Reward {};
class Stranger {};
// Being both a database item and a currency lets a price point at it and lets a reader find it
// again by asset name.
class TestCurrency : public app::DBItem, public ICurrencyInfo {};

// The database as a fixed list of records.
class ListRuntime final : public app::IDBRuntime {
public:
    std::vector<std::shared_ptr<app::RawDBItem>> items;
    bool isInitialized() const override { return true; }
    bool isSorted() const override { return true; }
    void Initialize(bool) override {}
    std::string GetDBItemAssetPath(const app::IDBItem*, const std::string& key) const override { return "@" + key; }
    // Returns a copy of the list, so a record pushed after a load does not appear in the list
    // already handed out.
    std::vector<std::shared_ptr<app::RawDBItem>> LoadDBItems() const override { return items; }
};

class FactoryTypeListTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        app::RegisterTypes();
        RegisterDataTypes();
        auto& types = engine::Types();
        // The records below refer to classes by these names. Base links the two rewards to Reward,
        // without which a lookup by that base could not accept them.
        types.Add<Reward>("Test.Reward", "Test");
        types.Add<CrateReward>("Test.CrateReward", "Test").Base<Reward>();
        types.Add<CoinReward>("Test.CoinReward", "Test").Base<Reward>();
        types.Add<Stranger>("Test.Stranger", "Test");
        Record("Stranger", "crate", "Test.Stranger");  // matches the key but not the base
        Record("First", "Crate", "Test.CrateReward");
        // Differs from the key of First in case alone; First stands earlier and therefore wins.
        Record("Second", "crate", "Test.CoinReward");
        Record("Broken", "coin", "Test.Nothing");
        auto ads = std::make_shared<SerializableFactoryItemTypeInfo>();
        ads->key = "ads";
        // Both names carry a further part after the comma, and the lookup still resolves them to
        // the registered classes.
        ads->typeName = "Velmora.Data.AdsPriceData,Velmora.Server";
        ads->serializerTypeName = "Velmora.Data.AdsPriceDataSerializer,Velmora.Server";
        runtime->items.push_back(std::make_shared<app::RawDBItem>(app::RawDBItem{"g-ads", "Ads", ads, {}}));
        Record("Plain", "plain", "Velmora.Data.AdsPriceData");
        gold->SetAssetName("Gold");
        runtime->items.push_back(std::make_shared<app::RawDBItem>(app::RawDBItem{"g-gold", "Gold", gold, {}}));
        auto list = std::make_shared<SerializableTypeListInfo>();
        // The first two keys are equal apart from case but name unrelated classes, so a lookup by
        // key has to check the class as well.
        for (auto [key, name] : {std::pair{"gift", "Test.Stranger"},
                                 {"Gift", "Test.CoinReward"},
                                 {"free", "Velmora.Data.FreePriceData"}}) {
            auto entry = std::make_shared<SerializableType>();
            entry->_key = key;
            entry->_typeName = name;
            list->_list.push_back(entry);
        }
        runtime->items.push_back(std::make_shared<app::RawDBItem>(app::RawDBItem{"g-list", "List", list, {}}));
        app::DBList::SetCustomRuntime(runtime);
    }
    void TearDown() override {
        // The runtime was installed by this fixture, so it is removed here, before the base class
        // resets the registries.
        app::DBList::Clear();
        app::DBList::SetCustomRuntime(nullptr);
        DataFixture::TearDown();
    }
    // Appends one record, so the order of the calls is the order of the database. The id is built
    // from the name, so names have to differ for ids to stay distinct.
    void Record(std::string name, std::string key, std::string typeName) {
        auto record = std::make_shared<FactoryItemTypeInfo>();
        record->key = std::move(key);
        record->typeName = std::move(typeName);
        runtime->items.push_back(std::make_shared<app::RawDBItem>(app::RawDBItem{"g-" + name, name, record, {}}));
    }
    std::shared_ptr<ListRuntime> runtime = std::make_shared<ListRuntime>();
    std::shared_ptr<TestCurrency> gold = std::make_shared<TestCurrency>();
};

TEST_F(FactoryTypeListTest, KeysFindTheFirstFittingRecord) {
    const engine::Type& reward = *engine::TypeOf<Reward>();
    // CRATE first meets the Stranger record, which has the key but is no Reward, and goes on to
    // First, which yields CrateReward.
    auto found = FactoryUtils::FindByBaseType(reward, "CRATE");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetItemType(), engine::TypeOf<CrateReward>());
    EXPECT_EQ(FactoryUtils::FindByBaseType(reward, "coin"), nullptr);  // its class does not resolve
    EXPECT_EQ(FactoryUtils::FindTypeInfo(*engine::TypeOf<CoinReward>()),
              FactoryUtils::FindTypeInfo(*engine::TypeOf<CoinReward>()));
    EXPECT_EQ(FactoryUtils::FindTypeInfo(reward), nullptr);  // exact class only

    auto instance = FactoryUtils::CreateInstance<Reward>("crate");
    EXPECT_NE(dynamic_cast<CrateReward*>(instance.get()), nullptr);
    // The last argument names the JSON field that holds the key. No record has the key chest, and
    // the result is null, not an exception.
    EXPECT_EQ(FactoryUtils::CreateFromJson<Reward>(Json(R"({"kind":"chest"})"), "kind"), nullptr);
    // By base type, gift is passed over since Stranger is no Reward, and Gift with CoinReward is
    // found; by class, the same list gives gift.
    EXPECT_EQ(SerializableTypeListUtils::FindByBaseType(reward, "GIFT")->_key, "Gift");
    EXPECT_EQ(SerializableTypeListUtils::FindByInstanceType(*engine::TypeOf<Stranger>())->_key, "gift");
}

TEST_F(FactoryTypeListTest, TheDatabaseNamesSerializersByKeyAndClass) {
    auto serializer = CreateDatabaseSerializer<IPriceData>();
    // The type field selects the ads record regardless of case, and the serializer named in that
    // record then reads placementId.
    auto ads = serializer.Deserialize(Json(R"({"type":"ADS","placementId":"p7"})"));
    ASSERT_NE(dynamic_cast<AdsPriceData*>(ads.get()), nullptr);
    EXPECT_EQ(dynamic_cast<AdsPriceData&>(*ads).placementId, "p7");

    auto json = Json("{}");
    // The type is written with the spelling of the record, ads, not the ADS it was read from, and
    // goes in front of the fields of the class.
    EXPECT_TRUE(serializer.Serialize(ads.get(), json));
    EXPECT_EQ(json->ToString(), R"({"type":"ads","placementId":"p7"})");
    auto free = serializer.Deserialize(Json(R"({"type":"free"})"));  // a list entry without serializer
    EXPECT_NE(dynamic_cast<FreePriceData*>(free.get()), nullptr);
    // A plain record found by key cannot name a serializer.
    EXPECT_THROW(serializer.Deserialize(Json(R"({"type":"plain"})")), engine::Fault);
}

TEST_F(FactoryTypeListTest, PricesTravelByCurrencyName) {
    CurrencyPriceDataSerializer serializer;
    CurrencyPriceData price;
    auto json = Json("{}");
    // A price without a currency still writes the key, with null as its value.
    serializer.Serialize(price, json);
    EXPECT_EQ(json->ToString(), R"({"currency":null,"amount":0})");
    price.currencyInfo = gold;
    price.amount = 3;
    // Writes into the object filled above, so the null and the 0 are replaced in place.
    serializer.Serialize(price, json);
    EXPECT_EQ(json->ToString(), R"({"currency":"Gold","amount":3})");

    CurrencyPriceData read;
    serializer.Deserialize(read, json);
    // The JSON carries just the name; the database lookup leads back to the same object, not to a
    // copy.
    EXPECT_EQ(read.currencyInfo, gold);
    // The target still holds gold from the previous read. An unknown name has to clear it, while
    // the amount is taken as usual.
    serializer.Deserialize(read, Json(R"({"currency":"Silver","amount":4})"));
    EXPECT_EQ(read.currencyInfo, nullptr);
    EXPECT_EQ(read.amount, 4);

    AdsPriceData ads;
    AdsPriceDataSerializer().Deserialize(ads, Json("{}"));
    EXPECT_EQ(ads.placementId, "");

    EntryBase entry;
    int changes = 0;
    auto subscription = entry.changed.Subscribe([&] { ++changes; });
    entry.MarkAsChanged();
    // ResetBase cuts off the subscriber although subscription is still held: two MarkAsChanged
    // calls leave the count at 1.
    entry.ResetBase();
    entry.MarkAsChanged();
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace mv8k::server
