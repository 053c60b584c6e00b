/*
 * Checks a data source that is given a component type by its registered name and follows the app's
 * component registry while it is enabled. The type name and the bindings are set while the object
 * is inactive, so that activation finds them in place. The registry is static and shared between
 * tests, so the fixture resets it after each one.
 */
#include "binding/library/data_source_app_component.h"

#include <gtest/gtest.h>

#include "app/components/app_component_registry.h"
#include "binding/core/link_receivers.h"
#include "binding_fixture.h"

namespace mv8k::binding {
namespace {

struct Wallet : app::AppObject {
    int coins = 0;
    static void Describe(engine::TypeBuilder<Wallet>& type) { type.Field("coins", &Wallet::coins); }
};

class DataSourceAppComponentTest : public BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        engine::Types().Add<Wallet>("Tests.Wallet", "Tests");
    }
    void TearDown() override {
        // A test that stops early can leave its component registered, and the static registry
        // would carry it into the next test.
        app::AppComponentRegistry::Reset();
        BindingFixture::TearDown();
    }
};

TEST_F(DataSourceAppComponentTest, ReceiversFollowTheRegistryWhileTheSourceIsEnabled) {
    engine::SceneObject& object = Inactive("Wallet");
    auto& source = object.AddComponent<DataSourceAppComponent>();
    SetField(source, "_componentTypeName", std::string("Tests.Wallet"));
    auto& link = object.AddComponent<DataReceiverLinkBool>();
    SetField(link, "_sourceProperty", Bind(source, "hasComponent"));
    Gauge& gauge = engine::SceneObject::Create("Gauge").AddComponent<Gauge>();
    SetField(link, "_targetProperty", Bind(gauge, "on"));
    object.SetActive(true);
    // A known type with no component in the registry yet still leaves the source enabled;
    // hasComponent just reads false.
    EXPECT_TRUE(source.sourceEnabled());
    EXPECT_FALSE(gauge.on);

    // The test keeps its own shared pointer so that the raw address stays valid for the comparison
    // and for the removal below.
    auto wallet = std::make_shared<Wallet>();
    app::AppComponentRegistry::AddComponent(wallet);
    EXPECT_TRUE(gauge.on);
    EXPECT_EQ(source.component().AsObject<Wallet>(), wallet.get());

    // Each round has to give back the subscription it takes. If disabling left one behind, the
    // count after the final disable would not be zero.
    for (int i = 0; i < 10; ++i) {
        source.SetEnabled(false);
        source.SetEnabled(true);
    }
    source.SetEnabled(false);
    EXPECT_EQ(app::AppComponentRegistry::componentListChanged().size(), 0u) << "no subscription is left behind";
    // The removal would turn hasComponent false, so a gauge that stays true shows that the news
    // did not arrive.
    app::AppComponentRegistry::RemoveComponent(wallet.get());
    EXPECT_TRUE(gauge.on) << "a disabled source hears nothing";
}

TEST_F(DataSourceAppComponentTest, AnUnknownTypeLeavesTheSourceDisabled) {
    engine::SceneObject& object = Inactive("Wallet");
    auto& source = object.AddComponent<DataSourceAppComponent>();
    // No type is registered under this name, so unlike a known type without a component, the
    // source does not become enabled.
    SetField(source, "_componentTypeName", std::string("Tests.Nothing"));
    object.SetActive(true);
    EXPECT_FALSE(source.sourceEnabled());
    EXPECT_TRUE(source.component().isNone());
}

}  // namespace
}  // namespace mv8k::binding
