/*
 * Checks two kinds of reuse: a pool that lends out the same records again and again, and a list
 * pool that takes lists by value and keeps their storage. The record tests share a fixture whose
 * hooks count gets and releases on the record itself and whose log sink collects the lines, so a
 * refused release can be read as text. The list pool is reached through static calls and is
 * separate for each element type, so the list tests use different element types.
 */
#include "foundation/pools/object_pool.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "foundation/pools/list_pool.h"

namespace mv8k::foundation {
namespace {

struct Record {
    int value = 0;
    int gets = 0;
    int releases = 0;
};

class ObjectPoolTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::Reset();
        engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view line, const engine::EngineObject*) { lines.emplace_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to go before lines is destroyed.
        engine::Log::SetSink({});
        engine::Log::Reset();
    }

    ObjectPool<Record> pool{[](Record& r) { ++r.gets; }, [](Record& r) { ++r.releases; }};
    std::vector<std::string> lines;
};

TEST_F(ObjectPoolTest, CreatesOnlyWhenEmptyAndHandsOutTheLastReleasedFirst) {
    auto a = pool.Get();
    EXPECT_EQ(pool.countAll(), 1);
    pool.Release(a);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.countAll(), 1);

    auto b = pool.Get();
    EXPECT_EQ(pool.countAll(), 2);
    pool.Release(a);
    pool.Release(b);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    // The get hook runs for a new object too: a was handed out at its creation, after its first
    // release and after the second one.
    EXPECT_EQ(a->gets, 3);
    EXPECT_EQ(a->releases, 2);
    EXPECT_TRUE(lines.empty());
}

TEST_F(ObjectPoolTest, RepeatedReleaseIsLoggedAndNotPushedAgain) {
    auto a = pool.Get();
    pool.Release(a);
    pool.Release(a);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Internal error. Trying to destroy object that is already released to pool.");
    // The refused release must not run the hook either, so the count stays at 1.
    EXPECT_EQ(a->releases, 1);

    // Handed out once only: the next Get makes a new object.
    EXPECT_EQ(pool.Get(), a);
    EXPECT_NE(pool.Get(), a);
    EXPECT_EQ(pool.countAll(), 2);
}

TEST(ListPoolTest, ListsComeBackEmptyWithTheirCapacity) {
    auto list = ListPool<std::string>::Get();
    list.assign({"a", "b", "c"});
    const auto* buffer = list.data();
    ListPool<std::string>::Release(std::move(list));

    auto again = ListPool<std::string>::Get();
    EXPECT_TRUE(again.empty());
    EXPECT_GE(again.capacity(), 3u);
    EXPECT_EQ(again.data(), buffer);
    ListPool<std::string>::Release(std::move(again));
}

TEST(ListPoolTest, LeaseGivesItsListBackOnceOnEveryWayOut) {
    // A local type gives this test a list pool of its own, so the capacities checked below cannot
    // come from lists released elsewhere.
    struct Tag {};
    using Pool = ListPool<Tag>;
    {
        auto lease = ListPoolUtils::Get<Tag>();
        lease.list().resize(4);
        lease.Dispose();
        EXPECT_TRUE(lease.list().empty());
        lease.Dispose();
    }
    // The list went back once: one Get takes it, the next one is new.
    auto first = Pool::Get();
    EXPECT_GE(first.capacity(), 4u);
    EXPECT_EQ(Pool::Get().capacity(), 0u);

    try {
        auto lease = ListPoolUtils::Get<Tag>();
        lease.list().resize(8);
        auto moved = std::move(lease);
        throw std::runtime_error("out");
    } catch (const std::runtime_error&) {
    }
    // The list resized to 8 comes back while the exception unwinds, through the lease it was moved
    // into; the moved-from lease must add nothing. Lists taken here are dropped, not released, so
    // the second Get finds nothing to reuse.
    EXPECT_GE(Pool::Get().capacity(), 8u);
    EXPECT_EQ(Pool::Get().capacity(), 0u);
}

}  // namespace
}  // namespace mv8k::foundation
