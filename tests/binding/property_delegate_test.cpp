/*
 * Checks a delegate that reads and writes a property by its name, on a target object or as a
 * static member of a registered type. Initialize resolves the member for one requested value type,
 * after which GetValue and SetValue convert between that type and the member's own. The accessors
 * come from a cache shared by all delegates, while the target stays with each delegate. The helper
 * functions resolve on demand and give a default where a delegate cannot be resolved.
 */
#include "binding/delegates/property_delegate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "binding_fixture.h"
#include "engine/core/object_store.h"

namespace mv8k::binding {
namespace {

using engine::Fault;
using engine::Value;
using testing::ElementsAre;
using testing::HasSubstr;

class PropertyDelegateTest : public BindingFixture {
protected:
    Gauge& gauge = engine::SceneObject::Create("Gauge").AddComponent<Gauge>();
};

TEST_F(PropertyDelegateTest, ReadsAndWritesThroughTheConverter) {
    gauge.count = 3;
    PropertyDelegate count = Bind(gauge, "count");
    ASSERT_TRUE(count.Initialize<float>());
    EXPECT_EQ(count.GetValue<float>(), 3.0f) << "an int read as float";
    // 1.5 lies halfway between 1 and 2 and goes to the even 2; cutting off the fraction would have
    // given 1.
    count.SetValue(1.5f);
    EXPECT_EQ(gauge.count, 2) << "a float written to an int rounds half to even";

    PropertyDelegate on = Bind(gauge, "on");
    ASSERT_TRUE(on.Initialize<int>());
    on.SetValue(0);
    EXPECT_FALSE(gauge.on);
    // Any number but zero has to count as true, not only 1.
    on.SetValue(7);
    EXPECT_TRUE(gauge.on);

    gauge.label = "12";
    PropertyDelegate label = Bind(gauge, "label");
    ASSERT_TRUE(label.Initialize<Value>());
    EXPECT_EQ(label.GetValue<Value>(), Value("12")) << "any value reads without conversion";
    // The same delegate may be initialised again for another type; later reads have to use the
    // latest one.
    ASSERT_TRUE(label.Initialize<int>());
    EXPECT_EQ(label.GetValue<int>(), 12);
    // Initialising for a colour succeeds because the text is not looked at yet. The fault comes on
    // reading, when "12" cannot be converted.
    ASSERT_TRUE(label.Initialize<engine::Color>());
    EXPECT_THROW(label.GetValue<engine::Color>(), Fault);

    PropertyDelegate tint = Bind(gauge, "tint");
    ASSERT_TRUE(tint.Initialize<glm::vec3>());
    EXPECT_THROW(tint.GetValue<glm::vec3>(), Fault) << "a colour is no vector";
    EXPECT_THROW(tint.GetValue<float>(), Fault) << "read as another type than the one it was bound for";
}

TEST_F(PropertyDelegateTest, TheCacheTellsMembersAndValueTypesApart) {
    const engine::Type& type = *engine::TypeOf<Gauge>();
    const engine::Member& level = *type.FindMember("level");
    const engine::Member& count = *type.FindMember("count");
    const auto asFloat = engine::reflection::ValueTypeOf<float>();
    const auto asInt = engine::reflection::ValueTypeOf<int>();
    // The cache outlives a single test, so only its growth is compared, not its absolute size.
    const int before = PropertyAccessCache::count();
    // This reference is used after further entries have been added, so entries must keep their
    // address while the cache grows.
    const PropertyAccess& levelFloat = PropertyAccessCache::Get(level, asFloat);
    EXPECT_EQ(&PropertyAccessCache::Get(level, asFloat), &levelFloat) << "one entry per pair for the whole run";
    const PropertyAccess& countFloat = PropertyAccessCache::Get(count, asFloat);
    const PropertyAccess& levelInt = PropertyAccessCache::Get(level, asInt);
    // Four requests for three different pairs: level as float twice, count as float, and level as
    // int. A key of the member alone or the type alone would merge two of them.
    EXPECT_EQ(PropertyAccessCache::count(), before + 3);
    EXPECT_EQ(countFloat.property, &count);
    EXPECT_EQ(levelInt.property, &level);
    EXPECT_EQ(levelInt.valueType, typeid(int));
    // level is a float already and is read directly, whereas count is an int and needs converting.
    EXPECT_FALSE(levelFloat.readConverts);
    EXPECT_TRUE(countFloat.readConverts);

    // Two delegates on one pair share the entry and keep their own targets.
    Gauge& other = engine::SceneObject::Create("Other").AddComponent<Gauge>();
    // Different values, so a target kept in the shared entry would make both delegates read the
    // same gauge.
    gauge.level = 1;
    other.level = 2;
    PropertyDelegate first = Bind(gauge, "level");
    PropertyDelegate second = Bind(other, "level");
    ASSERT_TRUE(first.Initialize<float>() && second.Initialize<float>());
    EXPECT_EQ(first.GetValue<float>(), 1.0f);
    EXPECT_EQ(second.GetValue<float>(), 2.0f);
}

TEST_F(PropertyDelegateTest, AnUnresolvedDelegateGivesTheDefaultAndIsLoggedOnce) {
    PropertyDelegate misspelt = Bind(gauge, "levle");
    // Not zero, so the 0 read below is clearly the default and not the gauge's value. The attempt
    // to write 3 must leave it at 5 as well.
    gauge.level = 5;
    EXPECT_EQ(PropertyDelegateUtils::Get<float>(misspelt), 0.0f);
    EXPECT_EQ(PropertyDelegateUtils::Get<float>(misspelt), 0.0f);
    PropertyDelegateUtils::Set<float>(misspelt, 3.0f);
    EXPECT_THAT(errors, ElementsAre("Can't find member with name levle in Gauge"));
    EXPECT_EQ(gauge.level, 5);

    errors.clear();
    PropertyDelegate empty = Bind(gauge, "");
    EXPECT_FALSE(empty.Initialize<float>());
    PropertyDelegate none;
    EXPECT_FALSE(none.Initialize<float>());
    EXPECT_TRUE(none.IsEmpty());
    PropertyDelegate quiet = Bind(gauge, "nothing");
    // The argument turns logging off, which is why the list below has two entries for three failed
    // attempts.
    EXPECT_FALSE(quiet.Initialize<float>(false));
    EXPECT_THAT(errors, ElementsAre("Empty member name in Gauge", "No target"));
    // A null delegate is answered with false instead of being dereferenced.
    EXPECT_FALSE(PropertyDelegateUtils::SafeInitialize<float>(nullptr, false));
}

TEST_F(PropertyDelegateTest, ADestroyedTargetIsNoTargetButTheRecordStaysSet) {
    PropertyDelegate level = Bind(gauge, "level");
    // gauge refers to a destroyed component from here on and must not be used again; only the
    // delegate is asked. IsEmpty tells whether a target was ever set, Initialize whether it still
    // exists.
    engine::ObjectStore::Instance().DestroyImmediate(gauge.sceneObject());
    EXPECT_FALSE(level.IsEmpty());
    EXPECT_FALSE(level.Initialize<float>());
    EXPECT_THAT(errors, ElementsAre("No target"));
}

TEST_F(PropertyDelegateTest, ReadOnlyAndStaticProperties) {
    gauge.count = 4;
    PropertyDelegate doubled = Bind(gauge, "doubled");
    // The last argument asks whether the property has to be writable. doubled has no setter, so it
    // passes for reading and is refused for writing.
    EXPECT_TRUE(PropertyDelegateUtils::SafeInitialize<int>(&doubled, false));
    EXPECT_TRUE(doubled.canRead());
    EXPECT_FALSE(doubled.canWrite());
    EXPECT_FALSE(PropertyDelegateUtils::SafeInitialize<int>(&doubled, true));
    EXPECT_EQ(doubled.GetValue<int>(), 8);
    doubled.SetValue(1);  // no setter: nothing happens
    EXPECT_EQ(gauge.count, 4);

    PropertyDelegate shared;
    // A static property is named by its registered type and member and needs no target object.
    shared.SetStatic("Tests.Gauge", "shared");
    ASSERT_TRUE(shared.Initialize<float>());
    EXPECT_EQ(shared.GetValue<float>(), 4.5f);
    PropertyDelegate unknown;
    unknown.SetStatic("Tests.Nothing", "shared");
    EXPECT_FALSE(unknown.Initialize<float>());
    // The only entry, so neither the refused write access nor the ignored SetValue above was
    // logged as an error.
    EXPECT_THAT(errors, ElementsAre("Unknown type"));
}

}  // namespace
}  // namespace mv8k::binding
