#include "foundation/collections/comparers.h"

#include <climits>

#include <gtest/gtest.h>

#include "foundation/collections/array_utils.h"

namespace mv8k::foundation {
namespace {

struct InventoryPart {
    int rarity = 0;
    int level = 0;
    int id = 0;
};

int Sign(int x) {
    return (x > 0) - (x < 0);
}

TEST(MultiComparer, CriteriaDecideInOrderAndReverseOneByOne) {
    MultiComparer<InventoryPart> empty;
    EXPECT_EQ(empty.Compare({1, 1, 1}, {2, 2, 2}), 0);

    MultiComparer<InventoryPart> byRarityThenLevel;
    byRarityThenLevel.Add([](const InventoryPart& p) { return p.rarity; });
    byRarityThenLevel.Add([](const InventoryPart& p) { return p.level; }, true);
    byRarityThenLevel.Add([](const InventoryPart& p) { return p.id; });
    const struct {
        InventoryPart x, y;
        int expected;
    } cases[] = {
        {{1, 9, 0}, {2, 1, 0}, -1},  // rarity decides whatever the levels
        {{2, 3, 0}, {2, 5, 0}, 1},   // equal rarity: the higher level first (reversed)
        {{2, 5, 1}, {2, 5, 2}, -1},  // the third criterion stays ascending
        {{2, 5, 2}, {2, 5, 2}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Sign(byRarityThenLevel.Compare(c.x, c.y)), c.expected);
}

TEST(MultiComparer, AFilteredCriterionIsNeutralUnlessBothPass) {
    MultiComparer<InventoryPart> comparer;
    comparer.Add([](const InventoryPart& p) { return p.level; }, false,
                 [](const InventoryPart& p) { return p.rarity > 0; });
    comparer.Add([](const InventoryPart& p) { return p.id; });
    EXPECT_EQ(Sign(comparer.Compare({0, 9, 1}, {1, 1, 2})), -1);  // one fails: the id decides
    EXPECT_EQ(Sign(comparer.Compare({1, 9, 1}, {1, 1, 2})), 1);   // both pass: the level decides
}

TEST(Comparers, ConvertInverseAndFactory) {
    std::vector<int> calls;
    ConvertedComparer<int, int> converted(&CompareNatural<int>, [&](const int& x) {
        calls.push_back(x);
        return x;
    });
    EXPECT_LT(converted.Compare(1, 2), 0);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));

    InversedComparer<int> inversed([](const int&, const int&) { return 0; });
    EXPECT_EQ(inversed.Compare(1, 2), 0);
    InversedComparer<int> extreme([](const int&, const int&) { return INT_MIN; });
    EXPECT_EQ(extreme.Compare(1, 2), INT_MIN);  // wraps, no overflow

    const auto a =
        CustomComparerUtils::CreateComparerForValue<InventoryPart, int>([](const InventoryPart& p) { return p.level; });
    const auto b =
        CustomComparerUtils::CreateComparerForValue<InventoryPart, int>([](const InventoryPart& p) { return p.level; });
    EXPECT_EQ(a.Compare({0, 1, 0}, {0, 2, 0}), b.Compare({0, 1, 0}, {0, 2, 0}));

    std::vector<InventoryPart> parts{{0, 3, 1}, {0, 1, 2}, {0, 2, 3}};
    MultiComparer<InventoryPart> byLevel;
    byLevel.Add([](const InventoryPart& p) { return p.level; }, true);
    ArrayUtils::Sort(parts, byLevel);
    EXPECT_EQ(parts[0].id, 1);
    EXPECT_EQ(parts[2].id, 2);
}

}  // namespace
}  // namespace mv8k::foundation
