#include "foundation/collections/array_utils.h"

#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "engine/core/object_store.h"

namespace mv8k::foundation {
namespace {

struct Entry {
    int priority = 0;
    int id = 0;
};

std::vector<int> Ids(const std::vector<Entry>& list) {
    std::vector<int> ids;
    for (const auto& e : list) ids.push_back(e.id);
    return ids;
}

TEST(ArrayUtils, InsertAfterKeepsPriorityOrderStable) {
    std::vector<Entry> ascending;
    int id = 0;
    for (int priority : {5, 1, 5, 3})
        ArrayUtils::InsertAfter(ascending, Entry{priority, ++id},
                                [&](const Entry& e) { return priority >= e.priority; });
    EXPECT_EQ(Ids(ascending), (std::vector<int>{2, 4, 1, 3}));  // 1, 3, 5, 5 with the first 5 ahead

    std::vector<Entry> descending;
    id = 0;
    for (int priority : {3, 5, 3})
        ArrayUtils::InsertAfter(descending, Entry{priority, ++id},
                                [&](const Entry& e) { return e.priority > priority; });
    EXPECT_EQ(Ids(descending), (std::vector<int>{2, 3, 1}));  // 5, 3, 3 with the later 3 ahead

    std::vector<int> all{1, 2};
    ArrayUtils::InsertAfter(all, 9, [](int) { return true; });
    EXPECT_EQ(all, (std::vector<int>{1, 2, 9}));
}

TEST(ArrayUtils, RemovesOneOccurrencePerEntry) {
    std::vector<std::string> list{"a", "a"};
    EXPECT_EQ(ArrayUtils::RemoveAll(list, std::vector<std::string>{"a"}), 1);
    EXPECT_EQ(list, (std::vector<std::string>{"a"}));
    std::vector<std::string> b{"b"};
    EXPECT_EQ(ArrayUtils::RemoveAll(b, std::vector<std::string>{"a", "b"}), 1);
    EXPECT_TRUE(b.empty());

    std::vector<int> numbers{1, 2, 1};
    EXPECT_TRUE(ArrayUtils::RemoveOne(numbers, [](int x) { return x == 1; }));
    EXPECT_EQ(numbers, (std::vector<int>{2, 1}));
    EXPECT_FALSE(ArrayUtils::RemoveOne(numbers, [](int x) { return x == 7; }));

    EXPECT_EQ(ArrayUtils::Pop(numbers), 1);
    EXPECT_EQ(numbers, (std::vector<int>{2}));
    std::vector<int> empty;
    EXPECT_THROW(ArrayUtils::Pop(empty), engine::Fault);
}

TEST(ArrayUtils, IndexHelpers) {
    const std::vector<int> three{10, 20, 30};
    const std::vector<int> none;
    const struct { int index, expected; } cases[] = {{-1, 2}, {-7, 2}, {3, 0}, {10, 0}, {1, 1}};
    for (const auto& c : cases) EXPECT_EQ(ArrayUtils::NormalizeIndex(three, c.index), c.expected) << c.index;
    EXPECT_EQ(ArrayUtils::NormalizeIndex(none, -1), -1);
    EXPECT_EQ(ArrayUtils::NormalizeIndex(none, 0), 0);

    EXPECT_EQ(ArrayUtils::ElementAtOrDefault(three, -1), 0);
    EXPECT_EQ(ArrayUtils::ElementAtOrDefault(three, 3), 0);
    EXPECT_EQ(ArrayUtils::ElementAtOrDefault(three, 2), 30);
    EXPECT_TRUE(ArrayUtils::HasIndex(three, 2));
    EXPECT_FALSE(ArrayUtils::HasIndex(three, 3));
    EXPECT_EQ(ArrayUtils::LastOrDefault(three, [](int x) { return x < 30; }), 20);
    EXPECT_EQ(ArrayUtils::FirstOrDefault(none), 0);
    EXPECT_EQ(ArrayUtils::FirstIndexOf(three, [](int x) { return x > 10; }), 1);
    EXPECT_EQ(ArrayUtils::FirstIndexOf(three, [](int x) { return x > 99; }), -1);
    EXPECT_TRUE(ArrayUtils::All(none, [](int) { return false; }));
    EXPECT_FALSE(ArrayUtils::Any(none, [](int) { return true; }));
    EXPECT_TRUE(ArrayUtils::SequenceEqual(none, std::vector<int>{}));
    EXPECT_FALSE(ArrayUtils::SequenceEqual(three, std::vector<int>{10, 20}));
    EXPECT_FALSE(ArrayUtils::SequenceEqual(three, std::vector<int>{10, 20, 31}));
}

TEST(ArrayUtils, ExtremesKeepTheFirstOnTiesAndOrderNaNLowest) {
    const std::vector<Entry> entries{{2, 1}, {5, 2}, {5, 3}};
    EXPECT_EQ(ArrayUtils::MaxElementOrDefault(entries, [](const Entry& e) { return e.priority; }).id, 2);
    EXPECT_EQ(ArrayUtils::MinElementOrDefault(entries, [](const Entry& e) { return -e.priority; }).id, 2);
    EXPECT_EQ(ArrayUtils::MaxElementOrDefault(std::vector<Entry>{}, [](const Entry& e) { return e.priority; }).id, 0);

    const std::vector<float> keys{NAN, 1.0f};
    EXPECT_TRUE(std::isnan(ArrayUtils::MinElementOrDefault(keys, [](float k) { return k; })));
    EXPECT_EQ(ArrayUtils::MaxElementOrDefault(keys, [](float k) { return k; }), 1.0f);
}

TEST(ArrayUtils, SortsStablyWithNaNKeysFirst) {
    std::vector<Entry> entries{{3, 1}, {1, 2}, {3, 3}, {1, 4}};
    ArrayUtils::Sort(entries, [](const Entry& e) { return e.priority; });
    EXPECT_EQ(Ids(entries), (std::vector<int>{2, 4, 1, 3}));
    ArrayUtils::Sort(entries, [](const Entry& a, const Entry& b) { return b.id - a.id; });
    EXPECT_EQ(Ids(entries), (std::vector<int>{4, 3, 2, 1}));

    auto sorted = ArrayUtils::ToArraySorted(std::vector<float>{2, NAN, 1, NAN}, [](float k) { return k; });
    EXPECT_TRUE(std::isnan(sorted[0]) && std::isnan(sorted[1]));
    EXPECT_EQ(sorted[2], 1);
    EXPECT_EQ(sorted[3], 2);

    std::vector<engine::Value> mixed{engine::Value(2), engine::Value(0.5), engine::Value(1)};
    ArrayUtils::Sort(mixed, [](const engine::Value& v) { return v; });
    EXPECT_EQ(mixed[0], engine::Value(0.5));
}

TEST(ArrayUtils, ShuffleTouchesOnlyItsRangeAndDrawsOncePerStep) {
    const auto nextDraw = [] { return engine::Random::Shared().Range(0, 1000000); };
    const std::vector<int> original{0, 1, 2, 3, 4};
    for (auto [start, end] : {std::pair{0, 1}, std::pair{2, 3}, std::pair{0, 0}}) {
        engine::Random::Reset(7);
        std::vector<int> list = original;
        ArrayUtils::Shuffle(list, start, end);
        EXPECT_EQ(list, original);
        const int draw = nextDraw();
        engine::Random::Reset(7);
        EXPECT_EQ(draw, nextDraw()) << "no draw for a range of " << end - start;
    }

    std::vector<int> list = original;
    ArrayUtils::Shuffle(list, 1, 4);
    EXPECT_EQ(list[0], 0);
    EXPECT_EQ(list[4], 4);
    std::ranges::sort(list);
    EXPECT_EQ(list, original);
    EXPECT_THROW(ArrayUtils::Shuffle(list, 0, 6), engine::Fault);
    EXPECT_EQ(list, original);
    engine::Random::Reset();
}

TEST(ArrayUtils, ForEachOverAListRereadsItsCount) {
    std::vector<int> list{1, 2};
    std::vector<int> seen;
    ArrayUtils::ForEach(list, [&](int x) {
        seen.push_back(x);
        if (x == 1) list.push_back(3);
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    seen.clear();
    ArrayUtils::ForEach(list, [&](int x) {
        seen.push_back(x);
        list.pop_back();
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(ArrayUtils, ContainersAndDictionaries) {
    EXPECT_EQ(&ArrayUtils::EmptyArray<int>(), &ArrayUtils::EmptyArray<int>());

    std::map<std::string, int> map;
    ArrayUtils::AddOrSet(map, "a", 1);
    ArrayUtils::AddOrSet(map, "a", 2);
    EXPECT_EQ(map.at("a"), 2);
    EXPECT_EQ(ArrayUtils::GetValue(map, "b"), 0);
    EXPECT_EQ(ArrayUtils::GetValue(map, "b", 7), 7);

    const std::vector<Entry> entries{{1, 1}, {1, 2}, {2, 3}};
    const auto unique = ArrayUtils::ToUniqueDictionary(entries, [](const Entry& e) { return e.priority; });
    EXPECT_EQ(unique.at(1).id, 2);
    EXPECT_EQ(ArrayUtils::ToHashSet(std::vector<int>{1, 1, 2}).size(), 2u);
    EXPECT_EQ(ArrayUtils::SelectArray(entries, [](const Entry& e) { return e.id * 10; }),
              (std::vector<int>{10, 20, 30}));
    std::vector<int> target{9};
    ArrayUtils::SetItems(target, std::vector<int>{1, 2});
    EXPECT_EQ(target, (std::vector<int>{1, 2}));
}

struct Body : engine::EngineObject {};

TEST(ArrayUtils, LazyFiltersReadTheSourceOnEveryEnumeration) {
    std::vector<int> source{1, 2, 1, 3};
    auto except = ArrayUtils::Except(source, 1);
    EXPECT_EQ(LinqReplacement::ToArray(except), (std::vector<int>{2, 3}));
    source.push_back(4);
    EXPECT_EQ(LinqReplacement::ToArray(except), (std::vector<int>{2, 3, 4}));

    auto& store = engine::ObjectStore::Instance();
    Body& alive = store.New<Body>();
    Body& dead = store.New<Body>();
    const std::vector<engine::Handle<Body>> bodies{alive, nullptr, dead};
    store.DestroyImmediate(dead);
    EXPECT_EQ(LinqReplacement::Count(ArrayUtils::SelectNotNull(bodies)), 1);
    EXPECT_EQ(LinqReplacement::Count(ArrayUtils::SelectNotNull(bodies, [](const auto& b) { return b; })), 2);
    engine::ObjectStore::Reset();

    struct Base {
        virtual ~Base() = default;
    };
    struct Derived : Base {};
    const std::vector<std::shared_ptr<Base>> objects{std::make_shared<Base>(), nullptr, std::make_shared<Derived>()};
    EXPECT_EQ(LinqReplacement::Count(ArrayUtils::SelectOfType<std::shared_ptr<Derived>>(objects)), 1);
}

}  // namespace
}  // namespace mv8k::foundation
