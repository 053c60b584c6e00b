#include "foundation/collections/linq_replacement.h"

#include <climits>
#include <cmath>

#include <gtest/gtest.h>

namespace mv8k::foundation {
namespace {

using namespace LinqReplacement;

// An endless sequence that counts how far it was read.
struct Endless {
    int* reads;
    struct iterator {
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        int* reads;
        int at = 0;
        int operator*() const { return at; }
        iterator& operator++() {
            ++at;
            ++*reads;
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::unreachable_sentinel_t) const { return false; }
    };
    iterator begin() const { return {reads}; }
    std::unreachable_sentinel_t end() const { return {}; }
};

TEST(LinqReplacement, EmptySequencesNeedingAnElementFail) {
    const std::vector<float> none;
    EXPECT_THROW(First(none), EmptyListException);
    EXPECT_THROW(First(std::vector<int>{1}, [](int x) { return x > 1; }), EmptyListException);
    EXPECT_THROW(Max(none), EmptyListException);
    EXPECT_THROW(Min(none, [](float x) { return x; }), EmptyListException);
    try {
        First(none);
    } catch (const engine::Fault& fault) {
        EXPECT_STREQ(fault.what(), "The source sequence is empty");
    }
    EXPECT_EQ(Sum(none, [](float x) { return x; }), 0.0f);
    EXPECT_EQ(Count(none), 0);
    EXPECT_FALSE(Any(none));
    EXPECT_EQ(FirstOrDefault(none), 0.0f);
}

TEST(LinqReplacement, ExtremesUsePlainComparison) {
    EXPECT_EQ(Max(std::vector<float>{1, NAN, 3}), 3.0f);
    EXPECT_TRUE(std::isnan(Max(std::vector<float>{NAN, 5})));
    EXPECT_EQ(Min(std::vector<float>{2, 1, 1}, [](float x) { return x; }), 1.0f);
    EXPECT_EQ(Max(std::vector<int>{4, 9, 2}, [](int x) { return x; }), 9);
}

TEST(LinqReplacement, IntegerSumsWrap) {
    EXPECT_EQ(Sum(std::vector<int>{INT_MAX, 1}, [](int x) { return x; }), INT_MIN);
    EXPECT_EQ(Sum(std::vector<int>{1, 2, 3}, [](int x) { return x; }), 6);
}

TEST(LinqReplacement, LazyOperatorsCallAgainOnEveryEnumeration) {
    const std::vector<int> source{1, 2, 3, 4};
    int calls = 0;
    auto even = Where(source, [&](int x) {
        ++calls;
        return x % 2 == 0;
    });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Count(even), 2);
    EXPECT_EQ(Count(even), 2);
    EXPECT_EQ(calls, 8);
    EXPECT_EQ(ToArray(Select(even, [](int x) { return x * 10; })), (std::vector<int>{20, 40}));

    const std::vector<std::vector<int>> nested{{1, 2}, {}, {3}, {}};
    EXPECT_EQ(ToArray(SelectMany(nested, [](const std::vector<int>& v) { return v; })), (std::vector<int>{1, 2, 3}));

    int reads = 0;
    EXPECT_TRUE(Any(Endless{&reads}));
    EXPECT_EQ(reads, 0);
    EXPECT_TRUE(Any(Endless{&reads}, [](int x) { return x == 3; }));
    EXPECT_EQ(reads, 3);
}

TEST(LinqReplacement, CastYieldsUpToTheFirstWrongElement) {
    struct Base {
        virtual ~Base() = default;
    };
    struct A : Base {};
    struct B : Base {};
    const auto a = std::make_shared<A>();
    const std::vector<std::shared_ptr<Base>> withAbsent{a, nullptr};
    EXPECT_EQ(ToArray(Cast<std::shared_ptr<A>>(withAbsent)), (std::vector<std::shared_ptr<A>>{a, nullptr}));

    const std::vector<std::shared_ptr<Base>> mixed{a, std::make_shared<B>()};
    std::vector<std::shared_ptr<A>> seen;
    EXPECT_THROW(for (const auto& x : Cast<std::shared_ptr<A>>(mixed)) seen.push_back(x), engine::Fault);
    EXPECT_EQ(seen.size(), 1u);

    const std::vector<engine::Value> values{engine::Value(1), engine::Value(), engine::Value("x")};
    EXPECT_THROW(ToArray(Cast<int>(values)), engine::Fault);
}

TEST(LinqReplacement, ContainsAndToArray) {
    const std::vector<std::shared_ptr<int>> pointers{std::make_shared<int>(1), nullptr};
    EXPECT_TRUE(Contains(pointers, nullptr));
    EXPECT_FALSE(Contains(std::vector<int>{1, 2}, 3));

    const std::vector<int> five{1, 2, 3, 4, 5};
    const auto copy = ToArray(Where(five, [](int) { return true; }));
    EXPECT_EQ(copy, five);
    EXPECT_EQ(copy.capacity(), 5u);
}

}  // namespace
}  // namespace mv8k::foundation
