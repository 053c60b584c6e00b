// The bike content loads whole: records, presets, meshes, materials and every template.
#include <algorithm>

#include "app/packages/app_package_info.h"
#include "bike_fixture.h"
#include "engine/assets/content_check.h"
#include "uikit/sound/sfx_scheme.h"
#include "vehicles/data/vehicle_records.h"
#include "vehicles/riders/character_audio.h"
#include "vehicles/spawn/vehicles_utils.h"
#include "vehicles/view/vehicle_sound_manager.h"

namespace mv8k::vehicles {
namespace {

TEST_F(BikeTest, TheContentCheckFindsNoMistakeInBikeContent) {
    // The check covers all loaded content, so only mistakes whose text holds "vehicles/" count
    // here; a mistake elsewhere must not fail the bike tests.
    for (const auto& mistake : engine::ContentCheck::Run())
        if (mistake.text().find("vehicles/") != std::string::npos) ADD_FAILURE() << mistake.text();
}

TEST_F(BikeTest, TheCorePackageHoldsTheBikeAndRiderFeaturesWithTheirSchemes) {
    app::AppModules modules;
    app::AppPackageUtils::GetPackageModules(app::DBList::GetItem<app::AppPackageInfo>("Core").get(), false, modules);
    std::vector<std::string> names;
    for (const auto& module : modules) names.push_back(module->name());
    EXPECT_NE(std::find(names.begin(), names.end(), "VehiclesModule"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "CharactersModule"), names.end());

    auto feature = engine::Assets::Load<VehiclesFeature>("db/modules/VehiclesModule@Feature");
    // The asserts stop the test before a null feature or scheme is dereferenced below.
    ASSERT_TRUE(feature);
    ASSERT_TRUE(feature->_engineSfxScheme && feature->_bodySfxScheme);
    // One trigger serves all three lookups, so its layer is checked right after the EngineThrottle
    // lookup, before the next one can overwrite it.
    uikit::SfxSchemeTrigger trigger;
    EXPECT_TRUE(feature->_engineSfxScheme->GetClip("EngineThrottle", trigger));
    EXPECT_EQ(trigger.layer, 2);
    EXPECT_TRUE(feature->_bodySfxScheme->GetClip("Hit", trigger));
    auto riders = engine::Assets::Load<CharactersFeature>("db/modules/CharactersModule@Feature");
    ASSERT_TRUE(riders);
    ASSERT_TRUE(riders->_characterSfxScheme && riders->_ragdollSfxScheme);
    EXPECT_TRUE(riders->_ragdollSfxScheme->GetClip("Hurt", trigger));
}

TEST_F(BikeTest, FiveSlotsOfThreePartsAndSixStatsNamedAsTheGameExpects) {
    auto slots = app::DBList::GetItem<VehiclePartTypeMap>();
    ASSERT_TRUE(slots);
    EXPECT_NE(slots->bodyInfo()->name().find("Body"), std::string::npos);
    // The total and the count per slot work together: five slots of 3 parts make 15, so a part
    // whose type is none of the five slots would break one of the two checks.
    const auto& parts = app::DBList::GetItems<VehiclePartInfo>();
    EXPECT_EQ(parts.size(), 15u);
    for (const auto& slot :
         {slots->bodyInfo(), slots->engineInfo(), slots->frontForkInfo(), slots->rearForkInfo(), slots->wheelsInfo()}) {
        int count = 0;
        // The comparison adds 1 for a part of this slot and 0 for any other.
        for (const auto& part : parts) count += part->type() == slot;
        EXPECT_EQ(count, 3) << slot->name();
    }
    auto stats = app::DBList::GetItem<VehicleStatMap>();
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->speedInfo()->name(), "Speed");
    EXPECT_EQ(stats->enginePowerInfo()->name(), "Power");
    // The text of this stat differs from its accessor: jumpPowerInfo carries the name "Agility".
    EXPECT_EQ(stats->jumpPowerInfo()->name(), "Agility");
    for (const auto& stat : {stats->controlsInfo(), stats->gripInfo(), stats->amortizationInfo()}) EXPECT_TRUE(stat);
}

TEST_F(BikeTest, DefaultPartsFillOnlyEmptySlotsAndAppendMissingOnes) {
    const auto part = [](const std::string& name) { return app::DBList::GetItem<VehiclePartInfo>(name); };
    // The data starts with the three cases a slot can be in: the body is filled, the engine has a
    // type but no part, and the other three slots have no entry. Two entries must grow to five,
    // with the first two keeping their places and the wheels coming last.
    VehicleData data;
    data.parts.push_back(
        std::make_shared<VehiclePartData>(VehiclePartData{part("BodyRidge"), part("BodyRidge")->type()}));
    data.parts.push_back(std::make_shared<VehiclePartData>(VehiclePartData{nullptr, part("EngineComet")->type()}));
    VehiclesUtils::CheckDefaultPartsWithConstructor(data);
    ASSERT_EQ(data.parts.size(), 5u);
    EXPECT_EQ(data.parts[0]->info, part("BodyRidge")) << "a filled slot keeps its part";
    EXPECT_EQ(data.parts[1]->info, part("EngineScout")) << "an empty slot is filled";
    EXPECT_EQ(data.parts[4]->info, part("WheelsScout")) << "a missing slot is appended";
    VehicleData two;
    // Both defaults are wheels and the data is empty. The first is appended, the second then finds
    // its slot filled, so one part results and not two.
    VehiclesUtils::CheckDefaultParts(two, {part("WheelsComet"), part("WheelsRidge")});
    ASSERT_EQ(two.parts.size(), 1u);
    EXPECT_EQ(two.parts[0]->info, part("WheelsComet")) << "the first default of a slot wins";
}

TEST_F(BikeTest, FrameAndRiderSlideOnTheirOwnMaterialAndBikeLayersIgnoreEachOther) {
    Spawn(Stats(0.5f));
    // The frame and the rider are separate bodies with a collider each, so both materials are
    // checked; the null asserts guard the reads that follow.
    for (engine::Rigidbody* body : {bike->body(), bike->riderRigidbody()}) {
        auto* collider = body->sceneObject().GetComponent<engine::Collider>();
        ASSERT_NE(collider, nullptr);
        ASSERT_TRUE(collider->sharedMaterial()) << body->sceneObject().name();
        EXPECT_FLOAT_EQ(collider->sharedMaterial()->staticFriction, 0.3f);
        EXPECT_FLOAT_EQ(collider->sharedMaterial()->dynamicFriction, 0.3f);
    }
    const auto& world = engine::PhysicsWorld::Instance();
    // Nine ordered pairs are checked, each layer against itself included, so the ignore table must
    // be symmetric. Land stays out of the inner loop because all three layers must still collide
    // with it.
    for (int a : {Layers::Rider, Layers::Bike, Layers::Tire}) {
        for (int b : {Layers::Rider, Layers::Bike, Layers::Tire})
            EXPECT_TRUE(world.GetIgnoreLayerCollision(a, b)) << a << b;
        EXPECT_FALSE(world.GetIgnoreLayerCollision(a, Layers::Land)) << a;
    }
}

}  // namespace
}  // namespace mv8k::vehicles
