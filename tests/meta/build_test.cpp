#include <algorithm>

#include "garage_fixture.h"
#include "meta/actions/action_queue_api.h"
#include "meta/core/game_api.h"
#include "meta/costumes/characters_manager.h"
#include "meta/currencies/currencies_manager.h"
#include "meta/inventory/inventory_api.h"
#include "meta/vehicles/vehicles_manager.h"

namespace mv8k::meta {
namespace {

class BuildTest : public GarageFixture {
protected:
    // The player's "BuildInfo" item rewritten on the server; the reply brings it back.
    void PutBuildInfo(const nlohmann::json& fields) {
        // A fatal assertion in a helper returns from the helper alone, so a failed put still lets
        // the calling test run on to its own checks.
        ASSERT_TRUE(GameCommand("Test", "put", {{"key", "build"}, {"type", "BuildInfo"}, {"fields", fields}}));
    }
};

TEST_F(BuildTest, TheServerAsksForAnUpdateAndLaterTakesItBack) {
    BootGarage();
    Login();
    auto& build = *Get<BuildManager>();
    int changes = 0;
    auto counting = build.changed.Subscribe([&] { ++changes; });
    PutBuildInfo({{"hasNewVersion", true},
                  {"url", "https://store.example/mv8k"},
                  {"metaVersion", "2"},
                  {"interstitialAdEnabled", 3},
                  {"firebaseEnabled", true}});
    EXPECT_TRUE(build.needForceUpdate);
    EXPECT_EQ(build.storeUrl, "https://store.example/mv8k");
    EXPECT_TRUE(build.interstitialAdEnabled);
    EXPECT_TRUE(build.firebaseEnabled);
    EXPECT_EQ(build.fullAppVersion(), std::string(applicationVersion) + "#2");
    // A lower bound, so the manager may raise the event more than once for one reply.
    EXPECT_GE(changes, 1);

    // A count of 0 or below is off, as are keys that are missing.
    PutBuildInfo({{"hasNewVersion", false}, {"interstitialAdEnabled", -1}});
    // The second put leaves out url, metaVersion and firebaseEnabled, and they must not keep the
    // first put's values: the version goes from "#2" to a bare "#".
    EXPECT_FALSE(build.needForceUpdate);
    EXPECT_FALSE(build.interstitialAdEnabled);
    EXPECT_FALSE(build.firebaseEnabled);
    EXPECT_EQ(build.storeUrl, "");
    EXPECT_EQ(build.fullAppVersion(), std::string(applicationVersion) + "#");
}

template <class T>
bool IsAGameApi() {
    const auto apis = app::AppComponentRegistry::GetAll<IGameApi>();
    return std::ranges::any_of(apis, [](const auto& api) { return dynamic_cast<T*>(api.get()) != nullptr; });
}

TEST_F(BuildTest, EveryFeaturesApiIsFoundAmongTheComponentsAsAGameApi) {
    BootGarage();
    EXPECT_TRUE(IsAGameApi<IActionQueueApi>());
    EXPECT_TRUE(IsAGameApi<ICurrenciesApi>());
    EXPECT_TRUE(IsAGameApi<IVehiclesApi>());
    EXPECT_TRUE(IsAGameApi<IVehicleInventoryApi>());
    EXPECT_TRUE(IsAGameApi<ICharactersApi>());
    EXPECT_TRUE(IsAGameApi<IBuildApi>());
}

}  // namespace
}  // namespace mv8k::meta
