/*
 * Exercises the record database through its static interface: the index, lookups by name, guid and
 * type, references, JSON storage, custom runtimes and pooled load requests. The index is built by
 * the first lookup, not by the fixture, so tests that watch the initialized event subscribe before
 * they look anything up. State lives behind static calls and is reset between tests by the
 * fixture. Expected names, orders and values come from the record files in the fixture folder, so
 * an edit there has to be matched here.
 */
#include "app/db/db_list.h"

#include "app/db/db_item_reference.h"
#include "app/db/db_utils.h"
#include "app/db/json_db_item_utils.h"
#include "app/db/loading/db_loader.h"
#include "db_test_fixture.h"
#include "engine/core/fault.h"

namespace mv8k::app::testing_db {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::vector<std::string> Names(const DBItems& items) {
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item->name());
    return names;
}

using DBListTest = DBTest;

TEST_F(DBListTest, TheIndexIsDerivedFromTheRecordFilesInPathOrder) {
    int raised = 0;
    // Subscribing must not build the index by itself, which is why isInitialized is still false on
    // the next line. The GetItems call below builds it and raises the event once.
    auto subscription = DBList::initialized().Subscribe([&] { ++raised; });
    EXPECT_FALSE(DBList::isInitialized());

    // Files that hold no record (db/notes) are left out; names are the file names, guids the paths.
    EXPECT_THAT(Names(DBList::GetItems()),
                ElementsAre("DE", "XX", "Gold", "Silver", "Arabic", "English", "French", "German", "Gold", "Hill"));
    EXPECT_TRUE(DBList::isInitialized());
    EXPECT_EQ(raised, 1);
    auto silver = DBList::GetItem<TestCurrency>("Silver");
    ASSERT_NE(silver, nullptr);
    EXPECT_EQ(silver->value, 1);
    EXPECT_EQ(*DBList::GetItemGuid(silver.get()), "db/currencies/Silver");
    EXPECT_EQ(DBList::GetItemByGuid<TestCurrency>("db/currencies/Silver"), silver);
    EXPECT_TRUE(DBList::GetItemComponents(silver.get()).empty());
    EXPECT_THAT(ContentMistakes(), ElementsAre());
}

TEST_F(DBListTest, NamesAndGuidsAreMatchedExactlyAndByType) {
    EXPECT_EQ(DBList::GetItem("silver"), nullptr);
    EXPECT_EQ(DBList::GetItem<TestCurrency>("Hill"), nullptr);  // a level, not a currency
    EXPECT_NE(DBList::GetItem<TestLevel>("Hill"), nullptr);
    EXPECT_EQ(DBList::GetItem(""), nullptr);
    // Guids are case-sensitive too: this one differs from Silver's only in its first two letters.
    EXPECT_EQ(DBList::GetItemByGuid("DB/currencies/Silver"), nullptr);

    // Two records named alike: the later one is found by name, both are listed.
    EXPECT_NE(std::dynamic_pointer_cast<TestLevel>(DBList::GetItem("Gold")), nullptr);
    // The name is resolved first and the type checked afterwards. "Gold" leads to the level, so
    // asking for a currency gives null although a currency of that name exists. GetItem without a
    // key goes by type alone and still reaches it.
    EXPECT_EQ(DBList::GetItem<TestCurrency>("Gold"), nullptr);
    EXPECT_EQ(DBList::GetItems<DBItem>().size(), 10u);
    EXPECT_EQ(DBList::GetItem<TestCurrency>()->name(), "Gold");

    try {
        // Hill exists, but as a level. With throwError set, the wrong type counts as a miss and
        // the fault names the requested type and the key.
        DBList::GetItem<TestCurrency>("Hill", true);
        // Reached only if nothing was thrown; without it a quiet return would pass the test.
        ADD_FAILURE() << "a miss with throwError must fail";
    } catch (const engine::Fault& fault) {
        EXPECT_STREQ(fault.what(), "No item TestCurrency with key Hill");
    }
    try {
        DBList::GetItemByGuid<TestCurrency>("", true);
        ADD_FAILURE() << "an empty key with throwError must fail";
    } catch (const engine::Fault& fault) {
        EXPECT_STREQ(fault.what(), "Can't find item with empty key");
    }
    // Unlike a lookup with a key, the one by type alone throws on a miss without being asked to.
    EXPECT_THROW(DBList::GetItem<TestNote>(), engine::Fault);  // no record of the type
}

TEST_F(DBListTest, TypedListsAreCachedUntilClear) {
    // Kept as a reference so that addresses can be compared: equal ones mean the second call
    // returned the same list, not an equal copy. It is not used after Clear, since the cached list
    // may be gone by then.
    const auto& first = DBList::GetItems<TestCurrency>();
    EXPECT_EQ(&DBList::GetItems<TestCurrency>(), &first);
    EXPECT_EQ(first.size(), 2u);

    int raised = 0;
    auto subscription = DBList::initialized().Subscribe([&] { ++raised; });
    DBList::Clear();
    EXPECT_FALSE(DBList::isInitialized());
    // Clear raises nothing and rebuilds nothing. The next lookup does both, so the count goes from
    // 0 to 1 at the GetItems call below.
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(DBList::GetItems<TestCurrency>().size(), 2u);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(DBList::isInitialized());
}

class DBWithoutRecordsTest : public DBTest {
protected:
    // Roots the content in the texts folder of the usual fixtures, where the records under db are
    // out of reach and no loader is found.
    DBWithoutRecordsTest() : DBTest("tests/app/db/fixtures/texts") {}
};

TEST_F(DBWithoutRecordsTest, WithoutTheLoaderTheDatabaseIsEmptyButInitialized) {
    int raised = 0;
    auto subscription = DBList::initialized().Subscribe([&] { ++raised; });
    // This failed lookup already counts as the initialization. The calls after it do not try
    // again, so the event is raised once and each of the two log lines appears once.
    EXPECT_EQ(DBList::GetItem("Gold"), nullptr);
    EXPECT_TRUE(DBList::GetItems().empty());
    EXPECT_EQ(DBList::dbRuntime(), nullptr);
    EXPECT_TRUE(DBList::isInitialized());
    EXPECT_EQ(raised, 1);
    EXPECT_THAT(Lines(engine::LogLevel::Info),
                ElementsAre("No DBLoader instance", "DB initialized without IDBRuntime"));
}

TEST_F(DBListTest, ReferencesPreferTheGuidAndFallBackToTheName) {
    auto silver = DBList::GetItem<TestCurrency>("Silver");
    DBItemReference reference = DBItemReference::Create(silver.get());
    EXPECT_EQ(reference.itemName, "Silver");
    EXPECT_EQ(reference.itemGuid, "db/currencies/Silver");
    EXPECT_EQ(DBItemReferenceUtils::Get<TestCurrency>(reference), silver);
    EXPECT_TRUE(DBItemReferenceUtils::Is(&reference, silver.get()));
    EXPECT_FALSE(DBItemReferenceUtils::Has<TestLevel>(reference));

    // Stored under an old name, still found through its guid, on every access.
    DBItemReference renamed("Argent", "db/currencies/Silver");
    EXPECT_EQ(renamed.CheckCache(), silver);
    EXPECT_EQ(renamed.CheckCache(), silver);
    // A guid that no longer resolves gives way to the name.
    DBItemReference moved("Hill", "db/levels/Gone");
    EXPECT_EQ(moved.CheckCache()->name(), "Hill");

    // Without a guid the name alone decides, and an unknown name gives null instead of a fault.
    DBItemReference unknown("Copper");
    EXPECT_EQ(unknown.CheckCache(), nullptr);
    EXPECT_EQ(DBItemReferenceUtils::Get(static_cast<const DBItemReference*>(nullptr)), nullptr);
    // A null reference and a null record count as a match.
    EXPECT_TRUE(DBItemReferenceUtils::Is(nullptr, nullptr));
    EXPECT_EQ(DBItemReferenceUtils::To<TestLevel>(unknown), nullptr);
    // To tells a missing record from one of the wrong type: the unresolved reference above gives
    // null, while Silver is found but is no level, which is a fault. Has answers the same mismatch
    // with false.
    EXPECT_THROW(DBItemReferenceUtils::To<TestLevel>(reference), engine::Fault);
    EXPECT_EQ(DBItemReference::Create(nullptr).itemName, "");
}

TEST_F(DBListTest, RecordsAreStoredInJsonByName) {
    foundation::Hash json;
    // A null record is stored as an explicit JSON null, so the key exists. TryGetDBItem further
    // down still reports it as not found.
    JsonDBItemUtils::Set(json, "none", nullptr);
    ASSERT_TRUE(json.ContainsKey("none"));
    EXPECT_TRUE(json.Find("none")->isNull());
    auto silver = DBList::GetItem<TestCurrency>("Silver");
    JsonDBItemUtils::Set(json, "coin", silver.get());
    EXPECT_EQ(JsonDBItemUtils::GetDBItem<TestCurrency>(json, "coin"), silver);
    // The stored name resolves to a currency, so a request for a level gives null here, where
    // DBItemReferenceUtils::To would throw.
    EXPECT_EQ(JsonDBItemUtils::GetDBItem<TestLevel>(json, "coin"), nullptr);
    auto hill = DBList::GetItem<TestLevel>("Hill");
    EXPECT_EQ(JsonDBItemUtils::GetDBItem<TestLevel>(json, "missing", hill), hill);
    std::shared_ptr<TestCurrency> found;
    EXPECT_FALSE(JsonDBItemUtils::TryGetDBItem<TestCurrency>(json, "none", found));

    // The pair of name and guid finds a record renamed since it was stored.
    JsonDBItemUtils::SerializeDBItemIntegrity(silver.get(), "prize", json);
    EXPECT_EQ(json.Find("prizeName")->ToText(), "Silver");
    EXPECT_EQ(json.Find("prizeGuid")->ToText(), "db/currencies/Silver");
    json.Set("prizeName", "Argent");
    EXPECT_EQ(JsonDBItemUtils::DeserializeDBItemIntegrity("prize", json), silver);
    // There is no oldName or oldGuid beside this entry, so the value under the bare key is taken
    // as the name. Data that holds just a name can thus be read by the integrity form as well.
    json.Set("old", "Hill");
    EXPECT_EQ(JsonDBItemUtils::DeserializeDBItemIntegrity("old", json), hill);
    EXPECT_EQ(JsonDBItemUtils::DeserializeDBItemIntegrity("nothing", json), nullptr);
}

std::shared_ptr<DBItemResourceDescription> Description(std::string name, std::string path, engine::Value item = {}) {
    auto description = std::make_shared<DBItemResourceDescription>();
    description->name = std::move(name);
    description->path = std::move(path);
    // Reads the stored name, because the parameter has been moved from by now. "Coin" gives
    // "g-Coin", so guid and path differ in these descriptions.
    description->guid = "g-" + description->name;
    description->item = std::move(item);
    return description;
}

TEST_F(DBListTest, TheRuntimeSkipsMissingPathsAndDuplicates) {
    // Five descriptions leave three records. Coin loads the currency at its path, Lost finds
    // nothing and is warned about, and Again leads to the same currency and is reported as a
    // duplicate. Linked brings its record along, so its path db/none does not matter. Fallback
    // brings a note, which is no record, so its path is used and gives the level Hill.
    auto linked = std::make_shared<TestLevel>();
    linked->SetAssetName("Linked");
    auto note = std::make_shared<TestNote>();
    auto runtime = std::make_shared<DBRuntimeResources>(
        std::vector{Description("Coin", "db/currencies/Gold"), Description("Lost", "db/currencies/Lost"),
                    Description("Again", "db/currencies/Gold"), Description("Linked", "db/none", engine::Value(linked)),
                    Description("Fallback", "db/levels/Hill", engine::Value(note))},
        true);
    DBList::SetCustomRuntime(runtime);

    // The index keeps the names and guids of the descriptions.
    EXPECT_THAT(Names(DBList::GetItems()), ElementsAre("Gold", "Linked", "Hill"));
    // The lookup goes by the description's name while the record keeps its own: "Coin" finds the
    // record whose name() is "Gold".
    EXPECT_EQ(DBList::GetItem<TestCurrency>("Coin")->value, 5);
    EXPECT_EQ(DBList::GetItem("Linked"), linked);
    EXPECT_NE(DBList::GetItem<TestLevel>("Fallback"), nullptr);
    EXPECT_THAT(Lines(engine::LogLevel::Warning), ElementsAre("No item for path \"db/currencies/Lost\""));
    auto errors = Lines(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Duplicate item\ndb/currencies/Gold\ndb/currencies/Gold (Coin"));
    auto infos = Lines(engine::LogLevel::Info);
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_THAT(infos[0], HasSubstr("DBLoaderResources init time: "));
    EXPECT_THAT(infos[1], HasSubstr("DBLoader init stats: [Type "));
    // The count of 2 covers both Coin and Again, although the index keeps just one of them.
    EXPECT_THAT(infos[1], HasSubstr("Type TestCurrency (2) load time: "));

    auto gold = DBList::GetItem("Coin");
    EXPECT_EQ(runtime->GetDBItemAssetPath(gold.get(), "Feature"), "db/currencies/Gold@Feature");
    // A null record contributes an empty path, so only the suffix with its @ remains.
    EXPECT_EQ(runtime->GetDBItemAssetPath(nullptr, "Feature"), "@Feature");
}

TEST_F(DBListTest, AnEmptyDescriptionListLogsEmptyStatistics) {
    DBList::SetCustomRuntime(
        std::make_shared<DBRuntimeResources>(std::vector<std::shared_ptr<DBItemResourceDescription>>(), true));
    EXPECT_TRUE(DBList::GetItems().empty());
    EXPECT_TRUE(DBList::isInitialized());
    // Only the last line is compared, as others may be logged before the statistics.
    EXPECT_THAT(Lines(engine::LogLevel::Info).back(), "DBLoader init stats: []");
}

TEST_F(DBListTest, AnAsyncLoadCompletesOnALaterFrameAndOnlyForItsOwnUse) {
    auto request = DBUtils::LoadRequest<TestCurrency>(DBList::dbRuntime(), "db/currencies/Silver", false);
    request->Start();
    // Start leaves this request pending because its last argument, false, asks for a load that is
    // not immediate. One frame of the engine loop completes it.
    EXPECT_FALSE(request->done());
    EXPECT_EQ(request->progress(), 0.0f);
    Step();
    ASSERT_TRUE(request->done());
    EXPECT_EQ(request->result(), DBList::GetItem<TestCurrency>("Silver"));
    request->Dispose();

    // Disposed while loading and taken again from the pool: the first load must not complete the second use.
    request = DBUtils::LoadRequest<TestCurrency>(DBList::dbRuntime(), "db/currencies/Silver", false);
    request->Start();
    request->Dispose();
    auto reused = DBUtils::LoadRequest<TestCurrency>(DBList::dbRuntime(), "db/currencies/Gold", false);
    // The rest of the test depends on this: only if the pool hands out the very object that was
    // disposed with its load pending can the old load reach the new use.
    EXPECT_EQ(reused, request);
    int completions = 0;
    reused->SubscribeCompleted([&] { ++completions; });
    reused->Start();
    Step();
    // One completion with Gold's value 5 shows that the Silver load was dropped. A second
    // completion, or Silver's value 1, would mean that it had reached the new use.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(reused->result()->value, 5);
    reused->Dispose();

    // Immediate loads are done when Start returns; a missing sub-asset gives nothing.
    auto gold = DBList::GetItem<TestCurrency>();
    EXPECT_EQ(DBUtils::Load<TestCurrency>(gold.get(), "Feature"), nullptr);
    EXPECT_EQ(DBUtils::LoadAsset<TestCurrency>(DBList::dbRuntime(), "db/currencies/Gold"), gold);
    // Not even the missing Feature sub-asset is recorded as a content mistake.
    EXPECT_THAT(ContentMistakes(), ElementsAre());
}

}  // namespace
}  // namespace mv8k::app::testing_db
