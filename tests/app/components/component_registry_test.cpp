/*
 * Checks the component registry and what is built on it: lookup by interface or reflected type,
 * cached list snapshots, change notifications, scene components that register themselves, and
 * runtime references. The components carry short names, so a joined string such as \"a;b;\" shows
 * both the content and the order of a list. The last test covers guarded callbacks and uses no
 * fixture, since it needs only a component and no registry.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/components/app_component.h"
#include "app/components/app_component_changes.h"
#include "app/components/app_component_registry.h"
#include "app/components/app_component_runtime_reference.h"
#include "app/components/base_app_component.h"
#include "engine/core/fault.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"

namespace mv8k::app {
namespace {

// Has no tie to AppComponent, so finding components by it shows that lookup works across unrelated
// interfaces.
class IObserver {
public:
    virtual ~IObserver() = default;
    virtual std::string Name() const = 0;
};

struct Named : AppComponent, IObserver {
    explicit Named(std::string name = {}) : name(std::move(name)) {}
    std::string Name() const override { return name; }
    std::string name;
};
struct Other : AppComponent {};

struct SceneObserver : BaseAppComponent, IObserver {
    std::string Name() const override { return "scene"; }
};

class ComponentRegistryTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The tests also look up and mark by reflected type, so the test types and their bases are
        // described here before use.
        engine::Types().Add<IObserver>("Test.IObserver", "Test");
        engine::Types().Add<Named>("Test.Named", "Test").Base<AppComponent>().Base<IObserver>();
        engine::Types().Add<Other>("Test.Other", "Test").Base<AppComponent>();
        engine::Types().Add<SceneObserver>("Test.SceneObserver", "Test").Base<BaseAppComponent>().Base<IObserver>();
        // Counts notifications and not components: a batch of three added in one call moves it by
        // 1.
        listChanges = AppComponentRegistry::componentListChanged().Subscribe([this] { ++changes; });
    }

    static std::string Names(const ComponentList<IObserver>& list) {
        std::string names;
        for (const auto& observer : list) names += observer->Name() + ";";
        return names;
    }

    std::shared_ptr<Named> a = std::make_shared<Named>("a");
    std::shared_ptr<Named> b = std::make_shared<Named>("b");
    std::shared_ptr<Other> other = std::make_shared<Other>();
    int changes = 0;
    engine::Subscription listChanges;
};

TEST_F(ComponentRegistryTest, FindsByInterfaceInRegistrationOrderAndFollowsRemovals) {
    // The component that is no observer stands first, so Get<IObserver> has to pass over it to
    // reach \"a\".
    const AppComponentRegistry::Object batch[] = {other, a, b};
    AppComponentRegistry::AddComponents(batch);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(AppComponentRegistry::Get<IObserver>()->Name(), "a");
    EXPECT_EQ(AppComponentRegistry::Get<Other>(), other);

    AppComponentRegistry::RemoveComponent(a.get());
    EXPECT_EQ(AppComponentRegistry::Get<IObserver>()->Name(), "b");
    AppComponentRegistry::RemoveComponent(b.get());
    EXPECT_EQ(AppComponentRegistry::Get<IObserver>(), nullptr);
}

TEST_F(ComponentRegistryTest, ListsAreSnapshotsAndDuplicatesCountTwice) {
    AppComponentRegistry::AddComponent(a);
    const auto before = AppComponentRegistry::GetAll<IObserver>();
    EXPECT_TRUE(before.SameAs(AppComponentRegistry::GetAll<IObserver>()));  // cached until a change

    AppComponentRegistry::AddComponent(b);
    AppComponentRegistry::AddComponent(a);
    // The earlier list still holds one entry after two more additions, so a caller can keep a list
    // while the registry changes.
    EXPECT_EQ(Names(before), "a;");
    EXPECT_EQ(Names(AppComponentRegistry::GetAll<IObserver>()), "a;b;a;");

    // Removing by pointer takes only the first of the two entries: \"a;b;a;\" becomes \"b;a;\".
    AppComponentRegistry::RemoveComponent(a.get());
    EXPECT_EQ(Names(AppComponentRegistry::GetAll<IObserver>()), "b;a;");
}

TEST_F(ComponentRegistryTest, RemovalsFireOnlyAsTheirRulesSay) {
    AppComponentRegistry::AddComponent(a);
    // The addition above was counted too, so the counter starts again from 0.
    changes = 0;

    AppComponentRegistry::RemoveComponent(b.get());  // not registered, still a change
    EXPECT_EQ(changes, 1);

    // Unlike the single removal, the batch and predicate forms stay silent when they remove
    // nothing.
    const AppComponentRegistry::Object absent[] = {b, other};
    EXPECT_EQ(AppComponentRegistry::RemoveComponents(absent), 0);
    EXPECT_EQ(AppComponentRegistry::RemoveComponents([](const auto&) { return false; }), 0);
    EXPECT_EQ(changes, 1);

    AppComponentRegistry::AddComponent(b);
    AppComponentRegistry::AddComponent(a);
    changes = 0;
    // The predicate form takes every match, here both entries of \"a\", and still notifies once.
    EXPECT_EQ(AppComponentRegistry::RemoveComponents([&](const auto& c) { return c == a; }), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Names(AppComponentRegistry::GetAll<IObserver>()), "b;");
}

TEST_F(ComponentRegistryTest, FindsByReflectedType) {
    const AppComponentRegistry::Object batch[] = {other, a};
    AppComponentRegistry::AddComponents(batch);
    // The result is compared with the component itself, as a lookup by reflected type gives no
    // IObserver to call.
    EXPECT_EQ(AppComponentRegistry::Get(*engine::TypeOf<IObserver>()), a);
    EXPECT_EQ(AppComponentRegistry::GetAll(*engine::TypeOf<AppComponent>()).size(), 2u);
}

TEST_F(ComponentRegistryTest, SceneComponentIsRegisteredWhileEnabled) {
    auto& object = engine::SceneObject::Create("Provider");
    auto& component = object.AddComponent<SceneObserver>();
    // No step has run, so the component registers as soon as it is added.
    EXPECT_EQ(Names(AppComponentRegistry::GetAll<IObserver>()), "scene;");

    component.SetEnabled(false);
    EXPECT_TRUE(AppComponentRegistry::GetAll<IObserver>().empty());
    component.SetEnabled(true);
    EXPECT_EQ(AppComponentRegistry::GetAll<IObserver>().size(), 1u);

    // Destroying an enabled object must take its component out of the registry as well, or the
    // list would keep an entry for a dead component.
    engine::ObjectStore::Instance().DestroyImmediate(object);
    EXPECT_TRUE(AppComponentRegistry::GetAll<IObserver>().empty());
}

// The subscriptions are made in the order that matters: the throwing one stands between the two
// counting ones, so the last counter shows whether the pass went on after the exception.
TEST_F(ComponentRegistryTest, TypeChangesReachSubscribersOfBasesAndInterfacesOnly) {
    int observers = 0, others = 0, last = 0;
    auto first = AppComponentChanges::Subscribe<IObserver>([&] { ++observers; });
    auto thrower = AppComponentChanges::Subscribe<AppComponent>([] { throw std::runtime_error("broken"); });
    auto unrelated = AppComponentChanges::Subscribe<Other>([&] { ++others; });
    auto after = AppComponentChanges::Subscribe<IObserver>([&] { ++last; });

    AppComponentChanges::MarkAsChanged<Named>();
    EXPECT_EQ(observers, 1);
    // Other shares the base AppComponent with Named but is not a base of it, so its subscribers
    // hear nothing.
    EXPECT_EQ(others, 0);
    EXPECT_EQ(last, 1);  // the failing callback before it did not stop the pass
    EXPECT_EQ(errors.size(), 1u);

    first.End();
    AppComponentChanges::MarkAsChanged<Named>();
    // The ended subscription stays at 1 while the one still active goes on to 2.
    EXPECT_EQ(observers, 1);
    EXPECT_EQ(last, 2);

    // A null type is a fault in both calls and is not silently ignored.
    EXPECT_THROW(AppComponentChanges::MarkAsChanged(nullptr), engine::Fault);
    EXPECT_THROW((void)AppComponentChanges::Subscribe(nullptr, [] {}), engine::Fault);
}

TEST_F(ComponentRegistryTest, SceneComponentMarksItsTypeChanged) {
    auto& component = engine::SceneObject::Create("Provider").AddComponent<SceneObserver>();
    int own = 0, byType = 0;
    auto ownSubscription = component.changed.Subscribe([&] { ++own; });
    auto typeSubscription = AppComponentChanges::Subscribe<IObserver>([&] { ++byType; });
    // One call reaches both channels: the component's own event and the subscribers of an
    // interface it implements.
    component.MarkAsChanged();
    EXPECT_EQ(own, 1);
    EXPECT_EQ(byType, 1);
}

TEST_F(ComponentRegistryTest, RuntimeReferencesFollowTheRegistryWhileEnabled) {
    AppComponentRuntimeReference<IObserver> reference;
    AppComponentRuntimeReferenceList<IObserver> list;
    // Both are enabled while the registry is empty, so what they hold later can only come from
    // following its changes.
    reference.Enable();
    list.Enable();
    EXPECT_FALSE(reference.hasComponent());
    EXPECT_FALSE(list.hasComponents());

    AppComponentRegistry::AddComponent(a);
    AppComponentRegistry::AddComponent(b);
    // The single reference takes the first match, and the list takes both.
    EXPECT_EQ(reference.component(), a);
    EXPECT_EQ(list.components().size(), 2u);

    reference.Disable();
    list.Disable();
    // Both components are still registered here; disabling alone clears the reference and the
    // list.
    EXPECT_EQ(reference.component(), nullptr);
    EXPECT_FALSE(list.hasComponents());
    AppComponentRegistry::RemoveComponent(b.get());
    EXPECT_EQ(reference.component(), nullptr);  // no longer follows
}

// A reply that comes after the deconstruct, or after the component was freed, must not reach it.
TEST(AppComponentGuardTest, ACallbackRunsOnlyWhileItsComponentStaysConstructed) {
    // Each callback adds a different amount, so the sum tells which ones ran. A guard belongs to
    // the life in which it was made: the one made before Construct adds nothing, and the total is
    // 10, not 11.
    auto component = std::make_shared<Named>();
    int calls = 0;
    auto beforeConstruct = component->Guard([&](int step) { calls += step; });
    component->Construct();
    auto whileConstructed = component->Guard([&](int step) { calls += step; });
    beforeConstruct(1);
    whileConstructed(10);
    EXPECT_EQ(calls, 10);

    // From here on the callback made in the first life stays dead, so neither later call adds its
    // 100.
    component->Deconstruct();
    whileConstructed(100);
    EXPECT_EQ(calls, 10);

    component->Construct();  // a new life does not revive the old callbacks
    whileConstructed(100);
    auto again = component->Guard([&] { calls += 1000; });
    // This drops the last owner while the callback is still held. Calling it must do nothing: had
    // it run, the total would be 1010.
    component.reset();
    again();
    EXPECT_EQ(calls, 10);
}

}  // namespace
}  // namespace mv8k::app
