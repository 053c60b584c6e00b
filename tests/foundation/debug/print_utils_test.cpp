#include "foundation/debug/print_utils.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/debug/engine_debug_utils.h"

namespace mv8k::foundation {
namespace {

TEST(PrintUtilsTest, PrintsSequencesInBrackets) {
    const std::vector<int> numbers{1, 2, 3};
    const std::vector<int> none;
    const std::vector<int>* missing = nullptr;
    const std::vector<std::shared_ptr<std::string>> holes{std::make_shared<std::string>("A"), nullptr,
                                                          std::make_shared<std::string>("B")};
    const std::vector<double> floats{0.5, -2};

    EXPECT_EQ(PrintUtils::PrintAll(numbers, ", ").ToString(), "[1, 2, 3]");
    EXPECT_EQ(PrintUtils::PrintAll(none, ", ").ToString(), "[]");
    EXPECT_EQ(PrintUtils::PrintAll(missing, ", ").ToString(), "[list is null]");
    EXPECT_EQ(PrintUtils::PrintAll(holes, ", ").ToString(), "[A,  element is null , B]");
    EXPECT_EQ(PrintUtils::PrintAll(floats, "\n").ToString(), "[0.5\n-2]");
    EXPECT_EQ(PrintUtils::PrintAll(
                  numbers, [](int n) { return n == 2 ? std::optional<int>() : std::optional<int>(n * 10); }, "; ")
                  .ToString(),
              "[10;  print is null ; 30]");
    EXPECT_EQ(PrintUtils::PrintAll(
                  holes, [](const std::shared_ptr<std::string>& s) { return s->size(); }, ",")
                  .ToString(),
              "[1, element is null ,1]");
}

TEST(PrintUtilsTest, BuildsTheTextOnceOnFirstConversion) {
    std::vector<std::string> names{"a"};
    int prints = 0;
    auto query = PrintUtils::PrintAll(
        names,
        [&](const std::string& name) {
            ++prints;
            return name;
        },
        ", ");
    EXPECT_EQ(prints, 0);
    names.push_back("b");
    EXPECT_EQ(query.ToString(), "[a, b]");
    names.push_back("c");
    EXPECT_EQ(query.ToString(), "[a, b]");
    EXPECT_EQ(prints, 2);
}

TEST(EngineDebugUtilsTest, MeasuresFromAStampOfRealTime) {
    double now = 10.25;
    EngineDebugUtils::SetRealTimeSource([&] { return now; });
    EXPECT_FLOAT_EQ(EngineDebugUtils::ElapsedMilliseconds(10.0f), 250.0f);
    now = 12;
    EXPECT_FLOAT_EQ(EngineDebugUtils::ElapsedSeconds(10.0f), 2.0f);
    EngineDebugUtils::SetRealTimeSource({});
    EXPECT_GE(EngineDebugUtils::ElapsedSeconds(0), 0.0f);
}

}  // namespace
}  // namespace mv8k::foundation
