#include <gtest/gtest.h>

#include "foundation/collections/array_utils.h"

namespace mv8k::foundation {
namespace {

TEST(SelectionCollection, ProjectsLiveWithoutCaching) {
    std::vector<int> source;
    int calls = 0;
    auto view = ArrayUtils::ToSelectionCollection(source, [&](int x) {
        ++calls;
        return x % 10;
    });
    EXPECT_EQ(view.Count(), 0);
    EXPECT_EQ(view.IndexOf(1), -1);
    EXPECT_EQ(LinqReplacement::Count(view), 0);
    std::vector<int> target(2, -1);
    view.CopyTo(target, 0);
    EXPECT_EQ(target, (std::vector<int>{-1, -1}));

    source = {11, 21, 32};
    EXPECT_EQ(view.Count(), 3);
    EXPECT_EQ(view[2], 2);
    EXPECT_EQ(view.IndexOf(1), 0);  // two elements project to 1: the lower position
    calls = 0;
    (void)view[0];
    (void)view[0];
    EXPECT_EQ(calls, 2);
    calls = 0;
    EXPECT_TRUE(view.Contains(2));
    EXPECT_EQ(calls, 3);
    EXPECT_THROW((void)view[3], engine::Fault);
    static_assert(SelectionCollection<int>::isReadOnly && SelectionCollection<int>::isFixedSize);
}

TEST(SelectionCollection, EnumerationFollowsTheSourceCount) {
    std::vector<int> source{1, 2, 3, 4};
    auto view = SelectionCollection<int>::SelectCollection(source, [](int x) { return x * 2; });
    std::vector<int> seen;
    for (int x : view) {
        seen.push_back(x);
        source.pop_back();
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 4}));

    std::vector<int> shortArray(2);
    source = {1, 2, 3};
    EXPECT_THROW(view.CopyTo(shortArray, 0), engine::Fault);
    EXPECT_EQ(shortArray, (std::vector<int>{2, 4}));
}

}  // namespace
}  // namespace mv8k::foundation
