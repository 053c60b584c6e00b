/*
 * Checks runtime type information: types are registered under a name and a module, then found,
 * inspected, created and called through that description. The sample types cover fields, a
 * property, methods, an event, an enum and several bases. SetUp registers them before each test
 * and TearDown empties the registry, so no test depends on another. Members take an untyped object
 * pointer, which must point to the part of the object that declares them.
 */
#include <gtest/gtest.h>

#include "engine/core/type_builder.h"

namespace mv8k::engine {
namespace {

enum class Mood { Calm, Keen = 5 };

// Abstract, so it can be registered and cast to but not created.
struct IScored {
    virtual ~IScored() = default;
    virtual int Score() const = 0;
};

struct Rider {
    virtual ~Rider() = default;
    std::string name = "Ada";
    int laps = 0;
    Mood mood = Mood::Calm;
    Event<int> lapped;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    int AddLaps(int count) {
        laps += count;
        // Raised after the count changes, so subscribers receive the new total, not the number
        // added.
        lapped(laps);
        return laps;
    }
    static std::string Kind() { return "rider"; }

    // Ties each name used in lookups to a C++ member. The private speed is reachable only through
    // its getter and setter.
    static void Describe(TypeBuilder<Rider>& type) {
        type.Field("name", &Rider::name)
            .Field("laps", &Rider::laps)
            .Field("mood", &Rider::mood)
            .Property("speed", &Rider::Speed, &Rider::SetSpeed)
            .Method("AddLaps", &Rider::AddLaps)
            .Method("Kind", &Rider::Kind)
            .Event("lapped", &Rider::lapped);
    }

private:
    float _speed = 0;
};

// A second base in front of Rider, so that the Rider part does not start at the object's address.
struct Padding {
    virtual ~Padding() = default;
    double filler[3] = {};
};

// Describe names Rider and IScored but not Padding, so the registered type shows only those two as
// bases.
struct Champion : Padding, Rider, IScored {
    int Score() const override { return 42; }
    static void Describe(TypeBuilder<Champion>& type) { type.Base<Rider>().Base<IScored>(); }
};

class TypeTest : public testing::Test {
protected:
    void SetUp() override {
        Types().AddEnum<Mood>("Test.Mood", "Test")("Calm", Mood::Calm)("Keen", Mood::Keen);
        Types().Add<IScored>("Test.IScored", "Test");
        Types().Add<Rider>("Test.Rider", "Test");
        Types().Add<Champion>("Test.Champion", "Test");
    }
    // The registry outlasts the fixture, so it is emptied here for the next SetUp to register the
    // same names anew.
    void TearDown() override { TypeRegistry::Reset(); }
};

TEST_F(TypeTest, FindsTypesByFullShortAndModuleQualifiedName) {
    const Type* rider = Types().Find("Test.Rider");
    ASSERT_NE(rider, nullptr);
    EXPECT_EQ(Types().Find("Rider"), rider);
    EXPECT_EQ(Types().Find("Test.Rider, Test"), rider);
    // With a module after the comma the module must match too; the type name alone is not enough.
    EXPECT_EQ(Types().Find("Test.Rider, Other"), nullptr);
    EXPECT_EQ(TypeOf<Rider>(), rider);
    EXPECT_EQ(rider->name(), "Rider");
}

TEST_F(TypeTest, ReadsAndWritesMembersOfBasesThroughTheDerivedObject) {
    Value value(std::make_shared<Champion>());
    ASSERT_EQ(value.type(), TypeOf<Champion>());
    const Type& champion = *value.type();
    const Member* laps = champion.FindMember("laps");
    ASSERT_NE(laps, nullptr);
    // laps belongs to Rider, whose part lies behind Padding. Passing the Champion address
    // unchanged would make the member pointer work on the wrong bytes, so the pointer is adjusted
    // first.
    void* asRider = champion.CastTo(value.objectPointer(), *TypeOf<Rider>());
    EXPECT_EQ(asRider, static_cast<Rider*>(value.AsObject<Champion>()));
    EXPECT_TRUE(laps->set(asRider, Value(3)));
    EXPECT_EQ(laps->get(asRider).AsInt(), 3);
    // Text does not convert to an int: set reports false and does not throw.
    EXPECT_FALSE(laps->set(asRider, Value("three")));

    const Member* speed = champion.FindMember("speed", MemberKind::Property);
    // The property holds a float but accepts a double; 2.5 is exact in both, so the comparison
    // below can be strict.
    EXPECT_TRUE(speed->set(asRider, Value(2.5)));
    EXPECT_EQ(value.AsObject<Rider>()->Speed(), 2.5f);

    ASSERT_NE(value.AsObject<IScored>(), nullptr);
    EXPECT_EQ(value.AsObject<IScored>()->Score(), 42);
    EXPECT_TRUE(champion.IsA(*TypeOf<IScored>()));
    EXPECT_FALSE(TypeOf<Rider>()->IsA(champion));
}

TEST_F(TypeTest, CallsMethodsAndSubscribesToEvents) {
    auto rider = std::make_shared<Rider>();
    const Type& type = *TypeOf<Rider>();
    Value seen;
    Subscription subscription =
        type.FindMember("lapped")->subscribe(rider.get(), [&](std::span<const Value> arguments) {
            seen = arguments[0];
            return Value();
        });
    const Value arguments[] = {Value(2)};
    // laps starts at 0, so adding 2 both returns 2 and raises the event with 2 before invoke
    // returns.
    EXPECT_EQ(type.FindMember("AddLaps")->invoke(rider.get(), arguments).AsInt(), 2);
    EXPECT_EQ(seen.AsInt(), 2);
    // A missing argument is a fault, not a default value.
    EXPECT_THROW(type.FindMember("AddLaps")->invoke(rider.get(), {}), Fault);
    // A static method needs no object, so null is accepted here.
    EXPECT_EQ(type.FindMember("Kind")->invoke(nullptr, {}).AsText(), "rider");
    EXPECT_TRUE(type.FindMember("Kind")->isStatic);
}

TEST_F(TypeTest, EnumsKeepTheirTypeAndNames) {
    auto rider = std::make_shared<Rider>();
    const Member* mood = TypeOf<Rider>()->FindMember("mood");
    // A plain number is accepted for an enum field: 5 is Keen's value.
    EXPECT_TRUE(mood->set(rider.get(), Value(5)));
    EXPECT_EQ(rider->mood, Mood::Keen);
    const Value read = mood->get(rider.get());
    EXPECT_EQ(read.kind(), Value::Kind::Enum);
    EXPECT_EQ(read.type(), TypeOf<Mood>());
    EXPECT_EQ(read.ToString(), "Keen");
    // No enumerator has the value 9, so the number itself serves as the name.
    EXPECT_EQ(TypeOf<Mood>()->EnumName(9), "9");
}

TEST_F(TypeTest, CreatesDataObjectsByName) {
    const Value created = Types().Find("Test.Rider")->Create();
    ASSERT_NE(created.AsObject<Rider>(), nullptr);
    // The name shows that Rider's default member values were applied.
    EXPECT_EQ(created.AsObject<Rider>()->name, "Ada");
    EXPECT_FALSE(Types().Find("Test.IScored")->canCreate());
}

}  // namespace
}  // namespace mv8k::engine
