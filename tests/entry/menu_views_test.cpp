/*
 * Drives the menu's bike and rider views through the garage managers and checks the scene objects
 * they build. Both views sit on one stage object and hang their models under separate points, set
 * before the views are constructed on a logged-in garage. The tests then equip parts, switch suits
 * or open the bike inspection through the managers, without calling the views again, so a changed
 * scene proves that the views follow the managers by themselves.
 */
#include "entry/menu/menu_views.h"

#include <memory>

#include "engine/net/http_client.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "meta/costumes/characters_manager.h"
#include "meta/garage_fixture.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/vehicles/vehicles_manager.h"
#include "server/data/types/common_meta_utils.h"

namespace mv8k::entry {
namespace {

// The menu's bike and rider over the new player's own garage.
class MenuViewsTest : public meta::GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        BootGarage();
        Login();
        auto& stage = engine::SceneObject::Create("Stage");
        auto& vehiclePoint = engine::SceneObject::Create("VehiclePoint");
        auto& characterPoint = engine::SceneObject::Create("CharacterPoint");
        vehiclePoint.transform().SetParent(&stage.transform(), false);
        characterPoint.transform().SetParent(&stage.transform(), false);
        vehicleView = &stage.AddComponent<MenuVehicleView>();
        vehicleView->_vehiclePoint = &vehiclePoint.transform();
        characterView = &stage.AddComponent<MenuCharacterView>();
        characterView->_characterPoint = &characterPoint.transform();
        this->characterPoint = &characterPoint;
        // The points are assigned before this call because construction already builds the models:
        // the first test finds a bike with no further step.
        vehicleView->Construct();
        characterView->Construct();
    }
    void TearDown() override {
        vehicleView->Deconstruct();
        characterView->Deconstruct();
        GarageFixture::TearDown();
    }
    // The inventory looks parts up by the hash of their id, so the readable id is hashed here
    // first.
    meta::PartEntryPtr Part(const std::string& id) {
        return Get<meta::VehiclesInventoryManager>()->FindPart(server::CommonMetaUtils::GetStringHashCode(id));
    }
    // Null when nothing hangs under the point. Child 0 is the oldest, so just after a switch this
    // can still be the outgoing rider until a frame has passed.
    engine::SceneObject* Rider() const {
        return characterPoint->transform().childCount() > 0 ? &characterPoint->transform().GetChild(0).sceneObject()
                                                            : nullptr;
    }

    MenuVehicleView* vehicleView = nullptr;
    MenuCharacterView* characterView = nullptr;
    engine::SceneObject* characterPoint = nullptr;
};

TEST_F(MenuViewsTest, TheBikeIsThePlayersOwnAndIsRebuiltOnlyForOtherParts) {
    engine::SceneObject* first = vehicleView->vehicle();
    ASSERT_NE(first, nullptr);
    auto inventory = Get<meta::VehiclesInventoryManager>();
    // Equipping what is already mounted must keep the same scene object, which the pointer
    // comparison below shows; a rebuild would give another address.
    inventory->EquipPart(Part("wheels1"));  // already on the bike
    EXPECT_EQ(vehicleView->vehicle(), first);
    inventory->EquipPart(Part("wheels4"));
    ASSERT_NE(vehicleView->vehicle(), nullptr);
    EXPECT_NE(vehicleView->vehicle(), first);
}

TEST_F(MenuViewsTest, TheRiderWearsTheCurrentSuitAndStepsAsideWhileABikeIsInspected) {
    auto riders = Get<meta::CharactersManager>();
    ASSERT_NE(riders->currentCharacter(), nullptr);
    EXPECT_EQ(riders->currentCharacter()->id(), "motocross");
    engine::SceneObject* first = Rider();
    ASSERT_NE(first, nullptr);

    // Another suit the player owns changes the rider at once, before the server answers.
    ASSERT_TRUE(GameCommand("enduro", "buy", nlohmann::json::object()));
    for (const auto& suit : riders->characters())
        if (suit->id() == "enduro") riders->EquipCharacter(suit);
    EXPECT_EQ(riders->currentCharacter()->id(), "enduro");
    Frame();  // the old rider goes at the end of the frame
    ASSERT_NE(Rider(), nullptr);
    EXPECT_NE(Rider(), first);
    // The switch was applied locally first, so its request may still be travelling; waiting here
    // keeps it from running into the teardown.
    EXPECT_TRUE(Pump([] { return !engine::HttpClient::Instance().hasPending(); }));

    auto overview = Get<meta::VehicleOverviewManager>();
    overview->Activate();
    // The view switches off the point and not the rider beneath it, so the rider object survives
    // the inspection and returns with its parent.
    EXPECT_FALSE(characterPoint->activeSelf());
    overview->Deactivate();
    EXPECT_TRUE(characterPoint->activeSelf());
}

}  // namespace
}  // namespace mv8k::entry
