/*
 * Checks helpers that work on the engine's runtime type registry: type names written as full name
 * and module and resolved back, walks up the base types, member lookup, delegates made from a
 * described method, and a component store queried by type. The fixture registers a chain in which
 * C derives from B and B from A, plus two unrelated types with the same short name in different
 * modules. The registry is global, so it is reset after every test.
 */
#include "foundation/reflection/reflection_utils.h"

#include <gtest/gtest.h>

#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "foundation/reflection/component_storage.h"

namespace mv8k::foundation {
namespace {

struct A {
    virtual ~A() = default;
    int width = 1;
    static void Describe(engine::TypeBuilder<A>& type) { type.Field("width", &A::width); }
};
struct B : A {
    engine::Event<int> changed;
    // The result depends on the object's width, so a call through a delegate also shows which
    // object it was bound to.
    int Twice(int x) const { return 2 * x + width; }
    static void Describe(engine::TypeBuilder<B>& type) {
        type.Base<A>().Event("changed", &B::changed).Method("Twice", &B::Twice);
    }
};
struct C : B {
    static void Describe(engine::TypeBuilder<C>& type) { type.Base<B>(); }
};
struct OtherBar {};
struct Bar {};

class ReflectionUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Types().Add<A>("Foo.A", "Lib");
        engine::Types().Add<B>("Foo.B", "Lib");
        engine::Types().Add<C>("Foo.C", "Lib");
        // This Bar is added before Foo.Bar, so a bare "Bar" that resolves to Foo.Bar does not
        // follow the order in which the two were added.
        engine::Types().Add<OtherBar>("Zed.Bar", "Other");
        engine::Types().Add<Bar>("Foo.Bar", "Lib");
    }
    void TearDown() override { engine::TypeRegistry::Reset(); }
};

TEST_F(ReflectionUtilsTest, StoredNamesResolveBack) {
    const engine::Type* bar = engine::TypeOf<Bar>();
    EXPECT_EQ(ReflectionUtils::SerializeTypeName(bar), "Foo.Bar,Lib");
    EXPECT_EQ(ReflectionUtils::SerializeTypeName(nullptr), "");
    // Each stored name is paired with the type it must give. A space after the comma is accepted
    // and the module may be left out, but a wrong module gives null even when the full name
    // exists, and letter case matters.
    const struct {
        const char* name;
        const engine::Type* type;
    } cases[] = {
        {"Foo.Bar,Lib", bar},
        {"Foo.Bar, Lib", bar},
        {"Foo.Bar", bar},
        {"Foo.Bar,Other", nullptr},
        {"Bar", engine::TypeOf<Bar>()},  // module Lib comes first among the modules
        {"bar", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(ReflectionUtils::DeserializeType(c.name), c.type) << c.name;
    EXPECT_EQ(ReflectionUtils::GetAssemblies(), (std::vector<std::string>{"Lib", "Other"}));
    // The types come grouped by module, so the one in Other is last although Foo.Bar was
    // registered after it.
    EXPECT_EQ(ReflectionUtils::GetAppTypes().back(), engine::TypeOf<OtherBar>());
}

TEST_F(ReflectionUtilsTest, WalksBasesAndFindsMembers) {
    const engine::Type& c = *engine::TypeOf<C>();
    std::vector<const engine::Type*> walked;
    // The second argument is where the walk stops and is itself left out: from C the walk gives C
    // and B, but not A.
    for (const engine::Type* type : ReflectionUtils::GetTypesHierarchy(c, engine::TypeOf<A>())) walked.push_back(type);
    EXPECT_EQ(walked, (std::vector<const engine::Type*>{&c, engine::TypeOf<B>()}));

    const engine::Member* width = ReflectionUtils::FindPropertyInfo(c, "width");
    ASSERT_NE(width, nullptr);
    // The search climbs from C through B, and the member it finds still names the type that
    // declared it.
    EXPECT_EQ(width->declaringType, engine::TypeOf<A>());
    EXPECT_EQ(ReflectionUtils::FindPropertyInfo(c, "height"), nullptr);
    // The event exists under this name, but the property search must not return it; events have
    // their own lookup.
    EXPECT_EQ(ReflectionUtils::FindPropertyInfo(c, "changed"), nullptr);
    const engine::Member* changed = ReflectionUtils::FindEventInfo(c, "changed");
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(ReflectionUtils::GetEventMethodInfo(*changed).size(), 1u);

    // Conversion runs from the first type to the second, upward only. The source may be null,
    // which gives false.
    EXPECT_TRUE(ReflectionUtils::CanConvert(&c, *engine::TypeOf<A>()));
    EXPECT_FALSE(ReflectionUtils::CanConvert(engine::TypeOf<A>(), c));
    EXPECT_FALSE(ReflectionUtils::CanConvert(nullptr, c));
}

TEST_F(ReflectionUtilsTest, DelegatesBindOnlyWhenTheSignatureFits) {
    const engine::Member& twice = *engine::TypeOf<B>()->FindMember("Twice");
    // The method is declared on B and the target is a C, so binding has to accept a derived
    // object.
    auto target = std::make_shared<C>();
    target->width = 5;
    auto call = ReflectionUtils::CreateDelegate<std::function<int(int)>>(twice, engine::Value(target), false);
    ASSERT_TRUE(call);
    // Twice 3 plus the width of 5 set above makes 11.
    EXPECT_EQ(call(3), 11);

    // With false as the last argument a misfit gives an empty function. The three misfits are one
    // parameter too many, no target, and a target that is an A but not a B. The extra parentheses
    // keep the commas in the template arguments from splitting the macro's argument.
    EXPECT_FALSE((ReflectionUtils::CreateDelegate<std::function<int(int, int)>>(twice, engine::Value(target), false)));
    EXPECT_FALSE((ReflectionUtils::CreateDelegate<std::function<int(int)>>(twice, engine::Value(), false)));
    EXPECT_FALSE(
        (ReflectionUtils::CreateDelegate<std::function<int(int)>>(twice, engine::Value(std::make_shared<A>()), false)));
    // With true the same kind of misfit throws; here the return type does not fit.
    EXPECT_THROW((ReflectionUtils::CreateDelegate<std::function<std::string(int)>>(twice, engine::Value(target), true)),
                 engine::Fault);
}

struct Wheel : engine::EngineObject {};
struct FrontWheel : Wheel {};
struct Seat : engine::EngineObject {};

TEST_F(ReflectionUtilsTest, ComponentStorageFindsTheFirstAssignable) {
    engine::Types().Add<Wheel>("Foo.Wheel", "Lib");
    engine::Types().Add<FrontWheel>("Foo.FrontWheel", "Lib").Base<Wheel>();
    engine::Types().Add<Seat>("Foo.Seat", "Lib");
    auto& store = engine::ObjectStore::Instance();
    Seat& seat = store.New<Seat>();
    FrontWheel& front = store.New<FrontWheel>();
    const ComponentStorage<> storage({engine::Handle<engine::EngineObject>(seat), front});
    // The seat stands first but is no Wheel, so the search goes on to the front wheel, which
    // matches through its base.
    EXPECT_EQ(storage.Get(*engine::TypeOf<Wheel>()), engine::Handle<engine::EngineObject>(front));
    EXPECT_FALSE(ComponentStorage<>().Get(*engine::TypeOf<Wheel>()).isAssigned());
    store.DestroyImmediate(seat);
    // The dead seat stands before the front wheel, and the search throws on it instead of passing
    // over it to the match.
    EXPECT_THROW(storage.Get(*engine::TypeOf<Wheel>()), engine::Fault);
    // The fixture's TearDown resets only the types, so the objects made here are cleared by the
    // test itself.
    engine::ObjectStore::Reset();
}

}  // namespace
}  // namespace mv8k::foundation
