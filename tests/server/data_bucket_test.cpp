#include <string>
#include <vector>

#include "app/components/constructable.h"
#include "engine/core/fault.h"
#include "foundation/json/json_values_utils.h"
#include "server/data/buckets/data_bucket_utils.h"
#include "server/data/buckets/generic_data_item_storage.h"
#include "server/data/buckets/server_runtime_meta_utils.h"
#include "server/data_fixture.h"

namespace mv8k::server {
namespace {

std::vector<std::string>* bucketJournal = nullptr;

class CarItem : public DataItem, public app::IConstructable {
public:
    int32_t speed = 0;
    void Construct() override { Note("construct " + id() + " speed " + std::to_string(speed)); }
    void Deconstruct() override { Note("deconstruct " + id()); }
    static void Note(std::string line) {
        if (bucketJournal) bucketJournal->push_back(std::move(line));
    }
};
class BoatItem : public DataItem {};

class CarSerializer final : public ITypedDataItemSerializer<CarItem> {
public:
    void Deserialize(CarItem& item, const DataItemSerializationContext& context) override {
        engine::Check(!context.json->ContainsKey("explode"), "reader failed");
        item.speed = foundation::JsonValuesUtils::GetInt32(context.json, "speed");
    }
};

class BucketUpdateTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        bucketJournal = &lines;
        meta = AppDataBucketRegistry::RegisterBucket("meta");
        auto& settings = AppRuntimeMetaSettings::settings();
        settings.SetupItem<CarItem>("car", std::make_shared<CarSerializer>());
        settings.SetupItem<BoatItem>("boat");
        subscriptions.push_back(
            meta->itemAdded.Subscribe([this](const auto& item) { lines.push_back("added " + item->id()); }));
        subscriptions.push_back(
            meta->itemRemoved.Subscribe([this](const auto& item) { lines.push_back("removed " + item->id()); }));
    }
    void TearDown() override {
        bucketJournal = nullptr;
        DataFixture::TearDown();
    }
    // A reply at day `day` of 2026 holding `bucket` as "meta".
    void Apply(int day, std::string_view bucket) {
        const std::string time = "\"2026-01-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + "T00:00:00Z\"";
        ServerRuntimeMetaUtils::LoadBuckets(Json("{\"serverTime\":" + time + ",\"meta\":" + std::string(bucket) + "}"));
    }
    std::shared_ptr<CarItem> Car(std::string_view id) { return meta->GetItem<CarItem>(id); }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& item : meta->GetItems()) ids.push_back(item->id());
        return ids;
    }

    std::shared_ptr<DataBucket> meta;
    std::vector<std::string> lines;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(BucketUpdateTest, NewItemIsAddedConstructedThenReadOnce) {
    Apply(2, R"({"data":[{"key":"c1","type":"CAR","speed":7}]})");
    auto car = Car("C1");
    ASSERT_NE(car, nullptr);
    int changes = 0;
    auto subscription = car->changed.Subscribe([&] { ++changes; });
    EXPECT_EQ(lines, (std::vector<std::string>{"added c1", "construct c1 speed 0"}));
    EXPECT_EQ(car->speed, 7);
    EXPECT_EQ(car->state().version(), 1);
    EXPECT_EQ(car->state().updatedAt(),
              engine::DateTime::Create(2026, 1, 2, 0, 0, 0, 0, engine::DateTimeKind::Utc).ticks);

    Apply(3, R"({"data":[{"key":"C1","type":"car","speed":9}]})");  // letter case names the same item
    EXPECT_EQ(car->speed, 9);
    EXPECT_EQ(car->state().version(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(meta->Count(), 1u);
}

TEST_F(BucketUpdateTest, UpdatesOutOfDate) {
    Apply(5, R"({"data":[{"key":"a","type":"car","speed":1},{"key":"b","type":"car","speed":2}]})");
    const int64_t day5 = meta->updatedAt();

    // A complete update older than the bucket changes nothing at all.
    Apply(4, R"({"all":true,"data":[]})");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(meta->updatedAt(), day5);

    // A partial older one skips items that are newer, applies new items and moves the bucket's time back.
    Apply(4, R"({"data":[{"key":"a","type":"car","speed":10},{"key":"n","type":"car","speed":3}]})");
    EXPECT_EQ(Car("a")->speed, 1);
    EXPECT_EQ(Car("a")->state().version(), 1);
    EXPECT_EQ(Car("n")->speed, 3);
    EXPECT_LT(meta->updatedAt(), day5);

    // The item's own time is applied.
    Apply(5, R"({"data":[{"key":"a","type":"car","speed":11}]})");
    EXPECT_EQ(Car("a")->speed, 11);
    EXPECT_EQ(Car("a")->state().version(), 2);

    // A complete update that is not older removes what it does not name.
    lines.clear();
    Apply(6, R"({"all":true,"data":[{"key":"b","type":"car"}]})");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"b"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"deconstruct a", "removed a", "deconstruct n", "removed n"}));
}

TEST_F(BucketUpdateTest, DeletedDataAndTypes) {
    Apply(1, R"({"data":[{"key":"a","type":"car"},{"key":"b","type":"car"},{"key":"c","type":"car"}]})");
    Apply(2, R"({"data":[{"key":"b","type":"car","speed":5},{"key":"x"},{"key":"u","type":"plane"},
                         {"key":"boat","type":"boat"}],
                 "deleted":["B","zzz","boat"]})");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"a", "c", "u", "boat"}));  // middle removal keeps order
    EXPECT_EQ(errors, (std::vector<std::string>{"Unknown item type: \"\""}));
    // An unregistered type becomes the bucket's default class, versioned but unread.
    auto plane = meta->GetItem("u");
    EXPECT_EQ(typeid(*plane), typeid(DataItem));
    EXPECT_EQ(plane->state().version(), 1);
    EXPECT_NE(meta->GetItem<BoatItem>("boat"), nullptr);  // "deleted" ignores ids created in this update
    EXPECT_EQ(AppRuntimeMetaSettings::settings().dataItemJsonFactory().defaultFactory(), nullptr);
}

TEST_F(BucketUpdateTest, NewIdTwiceIsCreatedOnceAndReadTwice) {
    Apply(1, R"({"data":[{"key":"d","type":"car","speed":1},{"key":"D","type":"car","speed":2}]})");
    ASSERT_EQ(meta->Count(), 1u);
    EXPECT_EQ(Car("d")->speed, 2);
    EXPECT_EQ(Car("d")->state().version(), 2);
    EXPECT_TRUE(errors.empty());
}

// Mutated replies are logged and skipped element by element; nothing throws, and the default factory is
// always taken out again.
TEST_F(BucketUpdateTest, MalformedRepliesNeverStall) {
    Apply(1, R"({"data":[{"key":"a","type":"car"}]})");
    const std::vector<std::string> bodies = {
        R"(5)",
        R"([])",
        R"(null)",
        R"({"data":5,"deleted":{}})",
        R"({"data":[1,"x",null,[],{"key":"b","type":"car"}]})",
        R"({"deleted":[1,null,{},"a"]})",
        R"({"data":[{"key":"a","type":"car","explode":1},{"key":"e","type":"car","speed":4}]})",
        R"({"all":"yes","data":[{"key":7,"type":8}]})"};
    for (const auto& body : bodies) EXPECT_NO_THROW(Apply(2, body)) << body;
    // "a" was deleted and came back with a reader that threw: it stays unread (version 0) for the next
    // reply. Keys and types that are numbers read through their text.
    EXPECT_EQ(Ids(), (std::vector<std::string>{"b", "a", "e", "7"}));
    EXPECT_EQ(Car("a")->state().version(), 0);
    EXPECT_EQ(Car("e")->speed, 4);
    EXPECT_EQ(AppRuntimeMetaSettings::settings().dataItemJsonFactory().defaultFactory(), nullptr);
    EXPECT_FALSE(errors.empty());
}

// A reply shuffled at random in structure and kinds: whatever it holds, applying it neither throws nor
// leaves the bucket inconsistent.
TEST_F(BucketUpdateTest, RandomlyMutatedRepliesNeverCrash) {
    const std::vector<std::string> values = {"1",
                                             "\"car\"",
                                             "\"boat\"",
                                             "\"a\"",
                                             "null",
                                             "{}",
                                             "[]",
                                             "true",
                                             "\"2026-01-01T00:00:00Z\"",
                                             "[\"a\",\"b\"]",
                                             "{\"key\":\"a\",\"type\":\"car\"}"};
    const std::vector<std::string> keys = {"key", "type", "speed", "all", "data", "deleted", "explode"};
    uint32_t seed = 12345;
    auto next = [&](std::size_t n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<std::size_t>(seed >> 8) % n;
    };
    for (int round = 0; round < 300; ++round) {
        std::string data = "[";
        for (std::size_t i = 0, count = next(5); i < count; ++i) {
            if (i) data += ",";
            std::string object = "{";
            for (std::size_t k = 0, fields = next(4); k < fields; ++k)
                object += (k ? ",\"" : "\"") + keys[next(keys.size())] + "\":" + values[next(values.size())];
            data += next(6) == 0 ? values[next(values.size())] : object + "}";
        }
        data += "]";
        const std::string body = "{\"all\":" + values[next(values.size())] + ",\"data\":" + data +
                                 ",\"deleted\":" + values[next(values.size())] + "}";
        ASSERT_NO_THROW(Apply(1 + static_cast<int>(next(9)), body)) << body;
        for (const auto& item : meta->GetItems()) ASSERT_EQ(meta->GetItem(item->id()), item);
    }
}

TEST_F(DataFixture, BucketKeysIgnoreCaseButNotHashCollisions) {
    auto bucket = DataBucket::CreateBucket("test");
    bucket->AddItem(DataItemUtils::CreateItem<DataItem>("car"));
    EXPECT_THROW(bucket->AddItem(DataItemUtils::CreateItem<DataItem>("Car")), engine::Fault);
    EXPECT_THROW(bucket->AddItem(nullptr), engine::Fault);
    EXPECT_NE(bucket->GetItem("CAR"), nullptr);
    EXPECT_EQ(bucket->GetItem(""), nullptr);

    // These two ids share their hash; they are still two items.
    ASSERT_EQ(CommonMetaUtils::GetStringHashCode("ID522789"), CommonMetaUtils::GetStringHashCode("ID739192"));
    bucket->AddItem(DataItemUtils::CreateItem<DataItem>("ID522789"));
    bucket->AddItem(DataItemUtils::CreateItem<DataItem>("ID739192"));
    EXPECT_EQ(bucket->GetItem("id739192")->id(), "ID739192");
    EXPECT_EQ(bucket->Count(), 3u);

    // Removing an absent item still raises itemRemoved.
    int removed = 0;
    auto subscription = bucket->itemRemoved.Subscribe([&](const auto&) { ++removed; });
    bucket->RemoveItem(DataItemUtils::CreateItem<DataItem>("none"));
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(bucket->Count(), 3u);
    EXPECT_THROW(bucket->GetItem<CarItem>("car"), engine::Fault);
}

TEST_F(DataFixture, StorageHashesFollowItemsAndUpdates) {
    auto bucket = DataBucket::CreateBucket("meta");
    GenericDataItemStorage<CarItem> storage;
    storage.FillFromBucket(*bucket);
    EXPECT_EQ(storage.itemsHash(), 1);
    storage.Clear();
    EXPECT_EQ(storage.itemsStateHash(), 0);

    auto empty = DataItemUtils::CreateItem<CarItem>("");
    bucket->AddItem(empty);
    bucket->AddItem(DataItemUtils::CreateItem<BoatItem>("boat"));
    storage.FillFromBucket(*bucket);
    EXPECT_EQ(storage.items().size(), 1u);
    EXPECT_EQ(storage.itemsHash(), 16368);
    EXPECT_EQ(storage.itemsStateHash(), 32705);
    empty->state().UpdateVersion();
    storage.FillFromBucket(*bucket);
    EXPECT_EQ(storage.itemsHash(), 16368);
    EXPECT_NE(storage.itemsStateHash(), 32705);
}

}  // namespace
}  // namespace mv8k::server
