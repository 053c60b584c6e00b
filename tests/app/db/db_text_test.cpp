/*
 * Checks how text keys become visible text: the current language is searched first, then English,
 * and a key found in neither is shown as it stands. Tests choose the language on DBText and read
 * through DBTextUtils. The fixture writes the loaded and changed events into one list, so that
 * their order can be compared along with their number.
 */
#include "app/db/db_text.h"

#include "app/db/country_info.h"
#include "app/db/db_text_utils.h"
#include "app/db/language_info.h"
#include "db_test_fixture.h"

namespace mv8k::app::testing_db {
namespace {

using ::testing::ElementsAre;

enum class RaceFinishCode { Finish, Exit };

class DBTextTest : public DBTest {
protected:
    void SetUp() override {
        DBTest::SetUp();
        // Registration supplies the names that text keys are built from: Exit with the suffix
        // Title becomes "RaceFinishCode.Exit@Title", without the "Test." of the registered name.
        engine::Types().AddEnum<RaceFinishCode>("Test.RaceFinishCode", "Test")("Finish", RaceFinishCode::Finish)(
            "Exit", RaceFinishCode::Exit);
        subscriptions += DBText::textLoaded().Subscribe([this] { events.push_back("loaded"); });
        subscriptions += DBText::textChanged().Subscribe([this] { events.push_back("changed"); });
    }

    std::vector<std::string> events;
    // Declared after events and therefore destroyed before it, so no handler is left that could
    // write to a list already gone.
    engine::Subscriptions subscriptions;
};

TEST_F(DBTextTest, TheCurrentLanguageShowsOverEnglish) {
    auto gold = DBList::GetItem<TestCurrency>();  // the currency; the level of that name is found by name
    auto silver = DBList::GetItem<TestCurrency>("Silver");
    auto de = DBList::GetItem("DE");
    EXPECT_EQ(DBTextUtils::GetTitle(*gold), "Gold");
    // Reading the first title loads the texts. That is no change of language, so only "loaded" is
    // reported.
    EXPECT_THAT(events, ElementsAre("loaded"));

    DBText::SetCurrentLanguage(DBText::GetLanguage("German"));
    // Choosing a language loads its texts before the change is announced, in that order.
    EXPECT_THAT(events, ElementsAre("loaded", "loaded", "changed"));
    EXPECT_EQ(DBTextUtils::GetTitle(*gold), "Gold (de)");
    EXPECT_EQ(DBTextUtils::GetTitle(*silver), "Silver");  // missing from German: English
    EXPECT_EQ(DBTextUtils::GetTitle(*de), "DE@Title");    // missing from both: the key
    EXPECT_FALSE(DBTextUtils::HasTitle(*de));
    EXPECT_EQ(DBTextUtils::Localize("Greeting", "Ann"), "Hallo Ann");

    // Setting the language that is already current does nothing, so the count of events stays at
    // three.
    DBText::SetCurrentLanguage(DBText::currentLanguage());
    EXPECT_EQ(events.size(), 3u);
    // Null leaves English as the only source of texts.
    DBText::SetCurrentLanguage(nullptr);
    EXPECT_EQ(DBTextUtils::Localize("Greeting", "Ann"), "Hello Ann");
}

TEST_F(DBTextTest, KeysAreExactAndValuesKeepTheirTextForm) {
    EXPECT_EQ(DBTextUtils::Localize("Count"), "3");
    EXPECT_FALSE(DBTextUtils::IsLocalized("count"));
    std::string text;
    // A miss still writes the output: the key itself, or the fallback when one is given. Only the
    // return value tells a miss from a hit.
    EXPECT_FALSE(DBTextUtils::TryLocalize("gold@Title", text));
    EXPECT_EQ(text, "gold@Title");
    EXPECT_FALSE(DBTextUtils::TryLocalize("gold@Title", text, "fallback"));
    EXPECT_EQ(text, "fallback");
    EXPECT_TRUE(DBTextUtils::TryLocalize("Hill@Title", text));
    EXPECT_EQ(text, "Hill");

    DBText::SetText("Extra", "added");
    EXPECT_EQ(DBTextUtils::Localize("Extra"), "added");
    // SetText changes just the loaded texts. Reloading drops the addition, and the key shows
    // through again.
    DBText::ReloadText();
    EXPECT_EQ(DBTextUtils::Localize("Extra"), "Extra");

    auto gold = DBList::GetItem("Gold");
    // An empty suffix gives the bare name, without an @ at its end.
    EXPECT_EQ(DBTextUtils::GetTextKey(*gold, ""), "Gold");
    EXPECT_EQ(DBTextUtils::GetTextKey(*gold, "Description"), "Gold@Description");
    EXPECT_EQ(DBTextUtils::Localize(RaceFinishCode::Exit, "Title"), "RaceFinishCode.Exit@Title");
}

TEST_F(DBTextTest, DisabledOrBrokenLanguagesGiveNoTexts) {
    // French has a record in the index, yet the result is null, just as for a name that does not
    // exist.
    EXPECT_EQ(DBText::GetLanguage("French"), nullptr);  // disabled
    EXPECT_EQ(DBText::GetLanguage("Klingon"), nullptr);
    // A text table that is not a JSON object adds nothing; English still shows.
    DBText::SetCurrentLanguage(DBText::GetLanguage("Arabic"));
    EXPECT_EQ(DBTextUtils::Localize("Gold@Title"), "Gold");
    // A broken table does not undo the choice of language.
    EXPECT_EQ(DBText::currentLanguage()->name(), "Arabic");
}

TEST_F(DBTextTest, CountriesFallBackToTheDefault) {
    EXPECT_EQ(CountryInfo::GetCountryOrDefault("DE")->title, "Germany");
    // An empty code and an unknown one both lead to the default country, whose record is XX.
    EXPECT_EQ(CountryInfo::GetCountryOrDefault("")->name(), "XX");
    EXPECT_EQ(CountryInfo::GetCountryOrDefault("ZZ"), CountryInfo::defaultCountry());
}

}  // namespace
}  // namespace mv8k::app::testing_db
