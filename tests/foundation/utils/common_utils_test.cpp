#include "foundation/utils/common_utils.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/core/type_builder.h"
#include "foundation/utils/color_utils.h"
#include "foundation/utils/enum_utils.h"
#include "foundation/utils/math_utils.h"
#include "foundation/utils/random_utils.h"
#include "foundation/utils/string_utils.h"
#include "foundation/utils/vector_utils.h"

namespace mv8k::foundation {
namespace {

TEST(CommonUtils, InvokesAndInitialisesOnce) {
    std::function<void(int)> absent;
    EXPECT_FALSE(CommonUtils::SafeInvoke(absent, 1));
    int got = 0;
    EXPECT_TRUE(CommonUtils::SafeInvoke(std::function<void(int)>([&](int x) { got = x; }), 4));
    EXPECT_EQ(got, 4);

    std::optional<bool> isInited;
    int calls = 0;
    const auto init = [&] {
        ++calls;
        return false;
    };
    EXPECT_FALSE(CommonUtils::CheckInitialization(isInited, init));
    EXPECT_FALSE(CommonUtils::CheckInitialization(isInited, init));
    EXPECT_EQ(calls, 1);

    bool flag = false;
    EXPECT_THROW(CommonUtils::CheckInitialization(flag, [] { throw engine::Fault("no"); }), engine::Fault);
    EXPECT_FALSE(flag);
    CommonUtils::CheckInitialization(flag, [&] { ++calls; });
    CommonUtils::CheckInitialization(flag, [&] { ++calls; });
    EXPECT_TRUE(flag);
    EXPECT_EQ(calls, 2);
}

TEST(CommonUtils, MergesHashesWrapping) {
    EXPECT_EQ(CommonUtils::MergeHashcode(0u, 5), 16342u);
    EXPECT_EQ(CommonUtils::MergeHashcode(16342u, 5), 522944u);
    EXPECT_EQ(CommonUtils::MergeHashcode(0xFFFFFFFFu, 0), 16306u);  // -1 * 31 + 16337, wrapped
    EXPECT_EQ(CommonUtils::MergeHashcode(0u, 0.0f), CommonUtils::MergeHashcode(0u, -0.0f));
    EXPECT_EQ(CommonUtils::MergeHashcode(0u, std::string("ab")), CommonUtils::MergeHashcode(0u, std::string("ab")));
    EXPECT_THROW(CommonUtils::MergeHashcode(0u, std::shared_ptr<int>()), engine::Fault);
    EXPECT_EQ(CommonUtils::MergeHashcode(0u, std::make_shared<int>(5)), 16342u);
    struct Plain {};
    const auto object = std::make_shared<Plain>();
    EXPECT_EQ(CommonUtils::MergeHashcode(0u, object), CommonUtils::MergeHashcode(0u, object));
}

enum class Mode { None = 0, Fast = 1, Slow = 2, Quick = 1 };
enum class Wide : int64_t { Big = int64_t{1} << 40 };

TEST(EnumUtils, ParsesRegisteredNamesAndTestsFlags) {
    engine::Types().AddEnum<Mode>("Tests.Mode", "Tests")("Slow", Mode::Slow)("Quick", Mode::Quick)("Fast", Mode::Fast);
    Mode mode = Mode::Slow;
    const struct {
        const char* name;
        bool ignoreCase, found;
        Mode result;
    } cases[] = {
        {"Slow", false, true, Mode::Slow}, {"slow", false, false, Mode::None}, {"sLOW", true, true, Mode::Slow},
        {"2", true, false, Mode::None},    {"", true, false, Mode::None},      {"Quick", false, true, Mode::Quick},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EnumUtils::TryParseEnum(c.name, c.ignoreCase, mode), c.found) << c.name;
        EXPECT_EQ(mode, c.result) << c.name;
    }
    engine::TypeRegistry::Reset();

    EXPECT_TRUE(EnumUtils::IsFlag(Mode::Slow, Mode::None));
    EXPECT_TRUE(EnumUtils::IsFlag(Mode::Slow, Mode::Slow));
    EXPECT_FALSE(EnumUtils::IsFlag(Mode::Slow, Mode::Fast));
    EXPECT_THROW(EnumUtils::IsFlag(Wide::Big, Wide::Big), engine::Fault);
}

TEST(StringUtils, MasksSymbolsAndWhitespace) {
    EXPECT_TRUE(StringUtils::ContainsMask("BodyMesh", "body"));
    EXPECT_FALSE(StringUtils::ContainsMask("", "x"));
    EXPECT_TRUE(StringUtils::ContainsMask("text", ""));
    EXPECT_FALSE(StringUtils::ContainsMask("Body", "bodys"));
    EXPECT_TRUE(StringUtils::Equal("Ärger", "äRGER", true));
    EXPECT_FALSE(StringUtils::Equal("Ärger", "äRGER", false));
    // ASCII first, then letters beyond it, in either text.
    EXPECT_TRUE(StringUtils::Equal("EngineIdle", "engineIDLE", true));
    EXPECT_TRUE(StringUtils::Equal("GearÄ", "gEARä", true));
    EXPECT_FALSE(StringUtils::Equal("Gear", "Gears", true));
    EXPECT_FALSE(StringUtils::Equal("Gear", "Gea[", true));
    EXPECT_FALSE(StringUtils::Equal("a", "ä", true));

    std::string whitespace;
    for (char32_t c : {U' ', U'\t'}) whitespace += static_cast<char>(c);
    EXPECT_EQ(StringUtils::RemoveSymbols("a b\tc", whitespace), "abc");
    EXPECT_EQ(StringUtils::RemoveSymbols("a\u00A0b\u00E9", "\u00A0"), "ab\u00E9");
    EXPECT_EQ(StringUtils::RemoveSymbols("same", ""), "same");

    EXPECT_EQ(StringUtils::WhitespaceChars().size(), 28u);
    EXPECT_TRUE(StringUtils::IsWhitespace(0x200B));
    EXPECT_TRUE(StringUtils::IsWhitespace(0xFEFF));
    EXPECT_FALSE(StringUtils::IsWhitespace(0x200C));
}

TEST(MathUtils, FlagsRangesAndAngles) {
    EXPECT_FALSE(MathUtils::Even(-3));
    EXPECT_TRUE(MathUtils::Even(0));
    EXPECT_EQ(MathUtils::IndexToFlag(33), 2);
    EXPECT_FALSE(MathUtils::HasFlag(MathUtils::IndexToFlag(31) | 1, MathUtils::IndexToFlag(31)));
    EXPECT_TRUE(MathUtils::HasFlag(6, 2));
    EXPECT_EQ(MathUtils::SetFlag(6, 2, false), 4);
    EXPECT_EQ(MathUtils::SetFlag(4, 1, true), 5);
    EXPECT_TRUE(MathUtils::InRange(5, 5, 5));
    EXPECT_EQ(MathUtils::FreeLerp(0, 10, 1.5f), 15.0f);
    const struct {
        int index, count;
        float angle;
    } angles[] = {{1, 4, 90}, {5, 4, 360}, {1, 0, 0}, {-1, 4, 0}};
    for (const auto& c : angles) EXPECT_EQ(MathUtils::CalculateAngleInLoop(c.index, c.count), c.angle);
    const glm::vec2 up = MathUtils::CalculateOffsetInCircle(90);
    EXPECT_NEAR(up.x, 0, 1e-6);
    EXPECT_NEAR(up.y, 1, 1e-6);
}

TEST(RandomUtils, WeightsAndChances) {
    struct Item {
        float weight;
        int id;
    };
    const auto weight = [](const Item& i) { return i.weight; };
    const std::vector<Item> items{{1, 1}, {2, 2}};
    const struct {
        float random;
        int id;
    } picks[] = {{0, 1}, {1, 1}, {1.5f, 2}, {3, 2}, {4, 0}};
    for (const auto& c : picks) EXPECT_EQ(RandomUtils::PickRandomItemByWeight(items, weight, c.random).id, c.id);

    const std::vector<Item> onlyThird{{0, 1}, {-1, 2}, {3, 3}};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomUtils::RandomItem(onlyThird, weight).id, 3);
    EXPECT_EQ(RandomUtils::RandomItem(std::vector<Item>{}, weight).id, 0);
    EXPECT_EQ(RandomUtils::RandomItem(std::vector<Item>{{0, 1}, {NAN, 2}}, weight).id, 0);
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(RandomUtils::IsChance(0));
        EXPECT_TRUE(RandomUtils::IsChance(1.5f));
    }
    engine::Random::Reset();
}

TEST(ColorAndVectorUtils, TextAndComparisons) {
    EXPECT_EQ(ColorUtils::ColorToString({1, 0.5f, 0, 1}, false), "FF7F00");
    EXPECT_EQ(ColorUtils::ColorToString({1, 1, 1, 1}, true), "FFFFFFFF");
    EXPECT_EQ(ColorUtils::ColorToString({0.02f, 2, NAN, 0}, true), "05FE0000");
    EXPECT_EQ(ColorUtils::SetAlpha({1, 1, 1, 1}, 0.5f).a, 0.5f);
    EXPECT_EQ(ConvertUtils::ToVector3({1, 2}), glm::vec3(1, 2, 0));
    EXPECT_TRUE(Vector2Utils::Approximately({1, 1000000}, {1, 1000000.5f}));
    EXPECT_FALSE(Vector2Utils::Approximately({1, 0}, {1.001f, 0}));
    EXPECT_EQ(Vector3Utils::FreeLerp({0, 0, 0}, {2, 4, 6}, 0.5f), glm::vec3(1, 2, 3));
}

}  // namespace
}  // namespace mv8k::foundation
