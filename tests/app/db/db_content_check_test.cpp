/*
 * Runs the content check over a fixture folder of its own and expects exactly four mistakes in a
 * fixed order.
 */
#include "app/db/loading/db_content_check.h"

#include "db_test_fixture.h"
#include "engine/assets/content_check.h"

namespace mv8k::app::testing_db {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class DBContentCheckTest : public DBTest {
protected:
    DBContentCheckTest() : DBTest("tests/app/db/check_fixtures") {}
};

TEST_F(DBContentCheckTest, RecordsTemplatesAndTextTablesAreChecked) {
    std::vector<std::string> mistakes;
    // ElementsAre fixes the count as well as the order, so one more mistake among the fixtures
    // fails the test. HasSubstr leaves room for other text around the part that matters here.
    for (const auto& mistake : engine::ContentCheck::Run()) mistakes.push_back(mistake.text());
    EXPECT_THAT(mistakes, ElementsAre(HasSubstr("texts/Arabic.json: one JSON object from text key to text"),
                                      HasSubstr("texts/German.json: the language's texts were expected here"),
                                      HasSubstr("db/modules/Bad@Template.yaml:4: TextLogView has no field 'colour'"),
                                      HasSubstr("db/modules/Stray.yaml:1: a record or sub-asset was expected")));
    EXPECT_TRUE(Lines(engine::LogLevel::Info).empty());  // no hook of a built template ran
}

}  // namespace
}  // namespace mv8k::app::testing_db
