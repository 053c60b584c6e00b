/*
 * Loads records and textures through Assets and checks the values, the sharing of loaded objects,
 * asynchronous loading and the reported mistakes. Errors gather in a collector that the fixture
 * holds, and a test clears them between steps so that each check sees only its own. Most tests
 * read the fixture files, while the one on dates writes its own to a temporary root.
 */
#include "engine/assets/assets.h"

#include <filesystem>
#include <fstream>

#include "content_fixture.h"

namespace mv8k::engine::testing_content {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using AssetsTest = ContentTest;

TEST_F(AssetsTest, ARecordUsesAnotherAndOverridesItsFields) {
    auto racer = Assets::Load<Bike>("records/bikes/Racer");
    ASSERT_NE(racer, nullptr);
    EXPECT_THAT(Errors(), ElementsAre());
    EXPECT_EQ(racer->name, "Racer");
    EXPECT_FLOAT_EQ(racer->power, 55.5f);
    EXPECT_EQ(racer->gears, 5);
    // Colour parts run from 0 to 1, so an alpha byte of 128 is 128 / 255, about 0.502.
    EXPECT_EQ(racer->paint, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(racer->wheelBase, glm::vec3(0, 0.6f, 1.4f));
    EXPECT_THAT(racer->parts, ElementsAre("chain", "slick"));
}

TEST_F(AssetsTest, ScalarsOfEveryKindAndUntypedValues) {
    auto sample = Assets::Load<Sample>("records/Sample");
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->when.ticks, 630822816000000000 + 10 * TimeSpan::ticksPerSecond);  // 2000-01-01, 00:00:10
    EXPECT_EQ(sample->when.kind, DateTimeKind::Utc);
    EXPECT_EQ(sample->length, TimeSpan::FromSeconds(1.5));
    EXPECT_EQ(sample->area, (Rect{1, 2, 3, 4}));
    // Without a declared type the YAML text decides: a bare 12 is a number, a quoted one a string.
    // The list below does the same for each of its elements.
    EXPECT_EQ(sample->plain, Value(12));
    EXPECT_EQ(sample->quoted, Value("12"));
    ASSERT_EQ(sample->mixed.kind(), Value::Kind::List);
    EXPECT_THAT(sample->mixed.AsList(), ElementsAre(Value(true), Value(2.5), Value("word")));
}

TEST_F(AssetsTest, TheSamePathGivesTheSameObject) {
    auto bike = Assets::Load<Bike>("records/bikes/Base");
    // This compares which object it is, not its contents. The path with the extension must lead to
    // the same one.
    EXPECT_EQ(Assets::Load<Bike>("records/bikes/Base"), bike);
    EXPECT_EQ(Assets::Load<Bike>("records/bikes/Base.yaml"), bike);
    auto picture = Assets::Load<Picture>("textures/ui/coin");
    ASSERT_TRUE(picture);
    EXPECT_EQ(Assets::Load<Picture>("textures/ui/coin"), picture);

    // All bikes of the folder, in path order; the style beside them is of another type and left out.
    auto bikes = Assets::LoadAll<Bike>("records");
    // The errors have to go here, or the checks further down would count them as their own.
    ClearErrors();  // records/broken.yaml is a bike too, and is reported
    ASSERT_EQ(bikes.size(), 2u);
    // LoadAll hands out the bike that Load gave before, not a new one.
    EXPECT_EQ(bikes[0], bike);
    EXPECT_EQ(bikes[1]->name, "Racer");

    ClearErrors();
    EXPECT_EQ(Assets::LoadAll<Style>("records").size(), 1u);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("broken.yaml:3")));  // of unknown type, so tried
    ClearErrors();

    // Asked for as another type, an asset is refused with the reason.
    EXPECT_EQ(Assets::Load<Style>("records/bikes/Base"), nullptr);
    // The bike is loaded already, so this also shows that the type is checked for an object that
    // is shared.
    EXPECT_THAT(Errors(), ElementsAre("records/bikes/Base: this asset is a Bike; a Style was expected"));
}

TEST_F(AssetsTest, AnAsyncLoadCompletesOnALaterFrame) {
    auto load = Assets::LoadAsync<Bike>("records/bikes/Racer");
    int completions = 0;
    auto subscription = load->completed.Subscribe([&] { ++completions; });
    // The request alone finishes nothing. That leaves time to subscribe before the load completes.
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(load->progress(), 0.0f);

    // One update stands for the next frame. It finishes the load and calls the subscribers.
    Assets::Instance().Update();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    // Both ways of loading give the same object.
    EXPECT_EQ(load->asset(), Assets::Load<Bike>("records/bikes/Racer"));
    // A finished load must not announce itself again.
    Assets::Instance().Update();
    EXPECT_EQ(completions, 1);
}

TEST_F(AssetsTest, ABrokenOrMissingFileIsReportedAndGivesNothing) {
    EXPECT_EQ(Assets::Load<Bike>("records/broken"), nullptr);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("fixtures/records/broken.yaml:3: ")));
    ClearErrors();

    EXPECT_EQ(Assets::Load<Bike>("records/bikes/Missing"), nullptr);
    EXPECT_EQ(Assets::Load<Picture>("textures/missing"), nullptr);
    // One error for each missing asset, in the order of the loads. A picture may come from either
    // of two file kinds, and the message names both.
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("no asset 'records/bikes/Missing'; expected the file "
                                                "tests/engine/assets/fixtures/records/bikes/Missing.yaml"),
                                      HasSubstr("textures/missing.yaml or .txt")));

    // Without a collector the mistake goes to the log as an error.
    _errors.reset();
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view line, const EngineObject*) { lines.emplace_back(line); });
    // The same file failed above and is reported again, so a failed load is not remembered as
    // done.
    EXPECT_EQ(Assets::Load<Bike>("records/broken"), nullptr);
    EXPECT_EQ(Log::errorCount(), 1);
    EXPECT_THAT(lines, ElementsAre(HasSubstr("broken.yaml:3")));
    // The sink writes to the local `lines`, so it has to go before they do.
    Log::SetSink({});
    // Puts back the collector that the fixture began with.
    _errors = std::make_unique<ContentErrors::Collector>();
}

// A date that no calendar has is a mistake, not a day of the next month or a time before the first year.
TEST_F(AssetsTest, ImpossibleDatesAreMistakes) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "mv8k-assets-dates-test";
    std::filesystem::create_directories(root);
    // From here on, paths are looked up in the temporary folder instead of the fixtures.
    ContentFiles::SetRoot(root.string());
    // 2024 is a leap year and 2023 is not, April has 30 days, and there is no year 0, no hour -1
    // and no month 13. The last second of a day is still valid.
    const struct {
        const char* when;
        bool valid;
    } cases[] = {{"2024-02-29", true},          {"2023-02-29", false},          {"2026-04-31", false},
                 {"0000-01-01", false},         {"2026-01-01T-1:00:00", false}, {"2026-01-01T23:59:59Z", true},
                 {"2026-13-01T00:00:00", false}};
    int index = 0;
    for (const auto& test : cases) {
        // A path that was loaded gives the same object again, so each case needs a name of its
        // own.
        const std::string name = fmt::format("Date{}", index++);
        std::ofstream(root / (name + ".yaml")) << "type: Sample\nwhen: " << test.when << "\n";
        ClearErrors();
        // A valid date gives an object and no error, an impossible one gives an error and no
        // object. Both halves are checked for each case.
        EXPECT_EQ(Assets::Load<Sample>(name) != nullptr, test.valid) << test.when;
        EXPECT_EQ(Errors().empty(), test.valid) << test.when;
    }
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace mv8k::engine::testing_content
