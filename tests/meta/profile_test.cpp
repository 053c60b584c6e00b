#include "garage_fixture.h"
#include "meta/costumes/characters_manager.h"
#include "meta/inventory/inventory_manager.h"

namespace mv8k::meta {
namespace {

class ProfileTest : public GarageFixture {
protected:
    // The garage's features, then the rank, level and profile after them, as the modules load them.
    void BootWithProfile() {
        UseGarageRecords();
        node = app::AppNode::CreateNode("Meta");
        for (auto feature : std::vector<std::shared_ptr<app::AssetFeature>>{
                 std::make_shared<server::ServerInitializerFeature>(), std::make_shared<server::GameErrorsFeature>(),
                 std::make_shared<server::ActionQueueFeature>(), std::make_shared<RuntimeMetaFeature>(),
                 std::make_shared<MetaInitializerFeature>(), std::make_shared<TimerFeature>(),
                 std::make_shared<ActionQueueFeature>(), std::make_shared<MetaUIFeature>(),
                 std::make_shared<PricesFeature>(), std::make_shared<RewardFeature>(),
                 std::make_shared<CurrenciesFeature>(), std::make_shared<VehiclesFeature>(),
                 std::make_shared<VehiclesInventoryFeature>(), std::make_shared<CharactersFeature>(),
                 std::make_shared<RanksFeature>(), std::make_shared<PlayerLevelFeature>(),
                 std::make_shared<ProfileFeature>()})
            node->AddFeature(feature);
        node->Construct();
    }
};

TEST_F(ProfileTest, ThePlayerRacesWithTheGaragesBikeAndRider) {
    BootWithProfile();
    auto player = std::dynamic_pointer_cast<IPlayerData>(Get<ProfileManager>()->playerData());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->metaVehicleData(), nullptr);
    EXPECT_EQ(player->vehicleData(), nullptr);
    Login();
    const auto& garage = *Get<VehiclesInventoryManager>();
    ASSERT_NE(garage.vehicleData(), nullptr);
    EXPECT_EQ(player->metaVehicleData(), garage.vehicleData());
    EXPECT_EQ(player->vehicleData(), garage.vehicleData()->baseVehicleData);
    ASSERT_NE(Get<CharactersManager>()->characterData(), nullptr);
    EXPECT_EQ(player->characterData(), Get<CharactersManager>()->characterData());
}

}  // namespace
}  // namespace mv8k::meta
