/*
 * Checks the variant that carries numbers, text, objects, lists and callbacks between typed and
 * untyped code. It covers comparison, reading as another kind, object lifetime and conversion
 * there and back.
 */
#include <gtest/gtest.h>

#include "engine/core/object_store.h"
#include "engine/core/value_traits.h"

namespace mv8k::engine {
namespace {

struct Thing : EngineObject {};

TEST(Value, ComparesNumbersByValueAndObjectsByIdentity) {
    EXPECT_EQ(Value(1), Value(1.0));
    EXPECT_LT(Value(1), Value(1.5));
    EXPECT_NE(Value("1"), Value(1));
    // An empty value sorts before false.
    EXPECT_LT(Value(), Value(false));
    auto a = std::make_shared<int>(1);
    EXPECT_EQ(Value(a), Value(a));
    // Equal contents do not make two objects equal; the pointers differ.
    EXPECT_NE(Value(a), Value(std::make_shared<int>(1)));
    EXPECT_TRUE(std::isnan(std::nan("")) && !(Value(std::nan("")) == Value(std::nan(""))));
}

TEST(Value, ReadingTheWrongKindIsAFault) {
    EXPECT_THROW(Value("text").AsBool(), Fault);
    // The fraction is cut off, not rounded.
    EXPECT_EQ(Value(2.9).AsInt(), 2);
    // A number too large for an int is a fault.
    EXPECT_THROW(Value(1e300).AsInt(), Fault);
}

TEST(Value, EngineObjectsAreHeldWeakly) {
    Thing& thing = ObjectStore::Instance().New<Thing>();
    const Value value(&thing);
    EXPECT_EQ(value.AsObject<Thing>(), &thing);
    EXPECT_FALSE(value.isNull());
    // The value holds no ownership, so once the object is destroyed it reads as null instead of
    // dangling.
    ObjectStore::Instance().DestroyImmediate(thing);
    EXPECT_TRUE(value.isNull());
    EXPECT_EQ(value.AsObject<Thing>(), nullptr);
    ObjectStore::Reset();
}

TEST(Value, ConvertsListsAndCallbacks) {
    const Value list = ToValue(std::vector<int>{1, 2, 3});
    EXPECT_EQ(FromValue<std::vector<int>>(list), (std::vector<int>{1, 2, 3}));
    // A failed list conversion gives an empty result and does not throw.
    EXPECT_FALSE(FromValue<std::vector<int>>(Value("no")));

    int sum = 0;
    const Value callback = ToValue(std::function<void(int, int)>([&](int x, int y) { sum = x + y; }));
    auto function = FromValue<std::function<void(int, int)>>(callback);
    ASSERT_TRUE(function);
    (*function)(2, 3);
    EXPECT_EQ(sum, 5);
}

}  // namespace
}  // namespace mv8k::engine
