/*
 * Checks that the profile's player data follows the garage. The garage features are booted with
 * ranks, level and profile on top, and the player is read before and after a login. Until the
 * login both vehicle getters give null, since no vehicle has arrived yet.
 */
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
        BootFeatures({std::make_shared<VehiclesFeature>(), std::make_shared<VehiclesInventoryFeature>(),
                      std::make_shared<CharactersFeature>(), std::make_shared<RanksFeature>(),
                      std::make_shared<PlayerLevelFeature>(), std::make_shared<ProfileFeature>()});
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
    // Shared pointers compare by address, so this asks for the very object the garage holds, not
    // an equal copy of it.
    EXPECT_EQ(player->metaVehicleData(), garage.vehicleData());
    EXPECT_EQ(player->vehicleData(), garage.vehicleData()->baseVehicleData);
    ASSERT_NE(Get<CharactersManager>()->characterData(), nullptr);
    EXPECT_EQ(player->characterData(), Get<CharactersManager>()->characterData());
}

}  // namespace
}  // namespace mv8k::meta
