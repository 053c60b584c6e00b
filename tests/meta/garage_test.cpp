#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/render/render_settings.h"
#include "engine/scene/scene_object.h"
#include "foundation/jobs/async_job_utils.h"
#include "garage_fixture.h"
#include "meta/build/build_manager.h"
#include "meta/costumes/characters_manager.h"
#include "meta/costumes/simulator_characters_api.h"
#include "meta/inventory/simulator_inventory_api.h"
#include "meta/previews/character_preview_renderer.h"
#include "meta/profile/user_data.h"
#include "meta/vehicles/simulator_vehicles_api.h"
#include "meta/vehicles/vehicle_record_lookup.h"
#include "meta/vehicles/vehicles_manager.h"
#include "server/simulator/simulator_request_queue.h"
#include "vehicles/riders/character_utils.h"

namespace mv8k::meta {
namespace {

using GarageTest = GarageFixture;

// The stat is looked up by record name, so the garage's records must be loaded before this is
// called.
std::shared_ptr<VehicleStatDataItem> StatItem(const std::string& stat, float value) {
    auto item = std::make_shared<VehicleStatDataItem>();
    item->statInfo = VehicleRecordLookup::Find<vehicles::VehicleStatInfo>(stat);
    item->value = value;
    return item;
}

TEST_F(GarageTest, TheBikeComesFromTheServerWithItsModelsDefaultParts) {
    BootGarage();
    Login();
    auto& bikes = *Get<VehiclesManager>();
    ASSERT_EQ(bikes.vehicles().size(), 1u);
    auto current = bikes.currentVehicle();
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->isEquipped);
    EXPECT_EQ(current->vehicleData->parts.size(), 5u);

    // Stat upgrades add by the stat record's name; another name adds nothing.
    VehicleDataItem item;
    item.vehicleInfo = current->vehicleInfo;
    item.stats = {StatItem("Power", 2.5f), StatItem("Speed", 1), StatItem("Agility", 0.5f), StatItem("Grip", 7)};
    // Rebuilds vehicleData from the info and the stats, so it must run after both are set;
    // changing the fields alone has no effect on it.
    item.Refresh();
    const auto& stats = item.vehicleData->statContainer;
    // The Agility stat ends up in jump, and Grip leaves no trace.
    EXPECT_EQ(stats, (vehicles::VehicleStatContainer{.speed = 1, .power = 2.5f, .jump = 0.5f}));
    EXPECT_EQ(item.vehicleData->parts.size(), 5u);

    // A locked bike, or the equipped one, is not equipped again.
    auto locked = std::make_shared<VehicleDataItem>();
    locked->SetId("locked");
    bikes.EquipVehicle(locked);
    bikes.EquipVehicle(current);
    // Neither call may move the selection: the first would have switched it to "locked".
    EXPECT_EQ(bikes.equippedVehicleId(), current->id());
}

TEST_F(GarageTest, ARacesPlayerBringsTheBikeOfItsPartsWithItsStats) {
    // Parsing a race player needs just the records, so no feature is booted and nobody logs in.
    UseGarageRecords();
    const auto read = [](const char* json) {
        return PlayerUtils::CreatePlayerData(foundation::Hash::FromString(json))->vehicleData();
    };
    // Without a "vehicle" key there is no bike at all, not one made of default parts.
    EXPECT_EQ(read(R"({})"), nullptr);
    auto bike = read(R"({"vehicle":{"parts":[{"itemType":"Engine","info":"EngineRidge"}],
                                    "stats":{"Power":0.3,"Speed":0.25,"Agility":1}}})");
    ASSERT_NE(bike, nullptr);
    // By the stat kinds' record names; a stat that is not sent is 0.
    EXPECT_EQ(bike->statContainer, (vehicles::VehicleStatContainer{.speed = 0.25f, .power = 0.3f, .jump = 1}));
    // Parts and their info may be null, hence the checks before the name is read.
    EXPECT_TRUE(std::any_of(bike->parts.begin(), bike->parts.end(), [](const auto& part) {
        return part && part->info && part->info->name() == "EngineRidge";
    }));
    EXPECT_EQ(bike->parts.size(), 5u);  // the other slots from the constructor's defaults
}

TEST_F(GarageTest, TheOverviewClampsTheBikesAngleButNotTheRiders) {
    BootGarage();
    auto& bike = *Get<VehicleOverviewManager>();
    auto& rider = *Get<CharacterOverviewManager>();
    std::vector<float> reported;
    auto subscription = bike.rotationChanged.Subscribe([&](float angle) { reported.push_back(angle); });
    // 60 and -100 are cut to 45 and -45, and 10 passes as it is. NaN needs its own handling,
    // because comparisons with it are false and a plain clamp would let it through; here it turns
    // into 0.
    for (const float angle : {60.0f, -100.0f, 10.0f, std::numeric_limits<float>::quiet_NaN()}) bike.SetRotation(angle);
    EXPECT_EQ(reported, (std::vector<float>{45, -45, 10, 0}));
    bike.SetVehicle(std::make_shared<vehicles::VehicleData>());
    EXPECT_EQ(bike.vehicleRotation(), 0);

    // 400 is more than a full turn and is kept as given. A change of character keeps the angle
    // too, so the view does not jump between suits; only clearing resets it.
    rider.SetRotation(400);
    EXPECT_EQ(rider.characterRotation(), 400);
    rider.SetCharacter(std::make_shared<vehicles::CharacterData>());
    EXPECT_EQ(rider.characterRotation(), 400);
    rider.ClearCharacter();
    EXPECT_EQ(rider.characterRotation(), 0);
}

TEST_F(GarageTest, ASuitIsBoughtOnTheServerAndEquippedAtOnce) {
    BootGarage();
    Login();
    auto& riders = *Get<CharactersManager>();
    ASSERT_EQ(riders.characters().size(), 3u);
    EXPECT_EQ(riders.currentCharacter()->id(), "motocross");
    ASSERT_NE(riders.characterData(), nullptr);
    EXPECT_EQ(riders.characterData()->suitInfo->name, "MotocrossSuit");
    EXPECT_NE(riders.characterData()->styleInfo, nullptr);

    auto enduro = riders.characters()[1];
    riders.EquipCharacter(enduro);  // locked: nothing happens
    EXPECT_EQ(riders.currentCharacter()->id(), "motocross");
    riders.PurchaseCharacter(enduro);
    // The list is read again on each poll and not through enduro, so the test works whether the
    // reply updates the items or replaces them.
    ASSERT_TRUE(Pump([&] { return riders.characters()[1]->isUnlocked; }));
    riders.EquipCharacter(riders.characters()[1]);
    // No pump comes between the call and this check, so the selection must change locally at once.
    EXPECT_EQ(riders.currentCharacter()->id(), "enduro");  // before the server answers

    // The server's selection comes back after a new login; a suit the game does not know is skipped.
    ASSERT_TRUE(
        GameCommand("Test", "put", {{"key", "ghost"}, {"type", "Character"}, {"fields", {{"info", "NoSuit"}}}}));
    Login();
    // The ghost item reaches the client, but its info names no record, so the count stays at 3 and
    // the selection is not disturbed.
    EXPECT_EQ(riders.characters().size(), 3u);
    EXPECT_EQ(riders.currentCharacter()->id(), "enduro");
}

TEST_F(GarageTest, BuildInformationComesWithTheLoginAndEmptiesWithoutIt) {
    BootGarage();
    auto& build = *Get<BuildManager>();
    // Before a login the meta version is empty, and the full version ends in a bare "#".
    EXPECT_EQ(build.fullAppVersion(), std::string(applicationVersion) + "#");
    Login();
    EXPECT_FALSE(build.needForceUpdate);
    EXPECT_TRUE(build.interstitialAdEnabled);  // the new player's kit enables them
    EXPECT_EQ(build.fullAppVersion(), std::string(applicationVersion) + "#1");
    // Clear returns the manager to its state before the login.
    build.Clear();
    EXPECT_EQ(build.metaVersion, "");
}

TEST_F(GarageTest, AFailedPreviewRestoresTheRenderSettingsAndLeavesLaterPreviewsGoing) {
    BootGarage();
    auto& renderer = *Get<CharacterPreviewRenderer>();  // the feature has no render scene: every render fails
    std::vector<std::shared_ptr<vehicles::CharacterData>> looks;
    for (const auto& suit : vehicles::RiderAssets::GetItems<vehicles::CharacterSuitInfo>())
        looks.push_back(vehicles::CharacterUtils::CreateDefaultCharacterData(suit));
    ASSERT_EQ(looks.size(), 3u);
    renderer.RequestRender(looks[0]);  // the routine's first step renders at once
    // The log counts the attempts, one line for each failed render. This first one fails inside
    // RequestRender itself.
    EXPECT_EQ(logs.size(), 1u);
    renderer.RequestRender(looks[1]);
    renderer.RequestRender(looks[2]);
    renderer.RequestRender(looks[2]);  // pending already
    // The first look is already done with and the repeated one is not queued twice, which leaves
    // looks 1 and 2.
    EXPECT_EQ(renderer.pendingCount(), 2u);
    // A failure must not end the queue: the two waiting looks are still tried, which brings the
    // log to 3 lines.
    ASSERT_TRUE(Pump([&] { return !renderer.isRendering(); }));
    EXPECT_EQ(logs.size(), 3u);
    CharacterPreviewRenderer::CharacterRenderResult result;
    // A failed render stores no result, so asking for it returns false instead of an empty
    // picture.
    EXPECT_FALSE(renderer.GetRenderResult(CharacterPreviewRenderer::GetRenderId(looks[0].get()), result));
    renderer.RequestRender(looks[0]);  // a failed look may be asked for again
    EXPECT_EQ(logs.size(), 4u);
    logs.clear();

    // A scene whose render fails midway puts the render settings back.
    auto& scene = engine::SceneObject::Create("Preview").AddComponent<CharacterPreviewRenderScene>();
    auto& settings = engine::RenderSettings::current();
    // The settings are global. They start from a mode other than Flat so that both the change and
    // its undoing can be seen.
    settings.ambientMode = engine::AmbientMode::Trilight;
    scene.PrepareRendering();
    EXPECT_EQ(settings.ambientMode, engine::AmbientMode::Flat);
    scene.ClearRendering();
    EXPECT_EQ(settings.ambientMode, engine::AmbientMode::Trilight);
}

TEST_F(GarageTest, TheSimulatedBikesAndSuitsAreMadeFromTheDatabase) {
    BootGarage();
    struct Case {
        int32_t index;
        const char* id;
        bool unlocked;
        int32_t blueprints, needed, price;
    };
    // In these cases the number in the id is index + 1, the blueprints needed are 10 * (index + 1)
    // and the price is 10000 * index: index 3 gives vehicle_04, 40 and 30000.
    for (const Case& c : {Case{0, "vehicle_01", true, 10, 10, 0}, Case{1, "vehicle_02", false, 0, 20, 10000},
                          Case{3, "vehicle_04", false, 1, 40, 30000}}) {
        auto vehicle = SimulatorVehiclesApi::CreateVehicle(c.index);
        EXPECT_EQ(vehicle->id(), c.id);
        EXPECT_EQ(vehicle->isUnlocked, c.unlocked) << c.id;
        EXPECT_EQ(vehicle->blueprintCount, c.blueprints) << c.id;
        EXPECT_EQ(vehicle->blueprintMaxCount, c.needed) << c.id;
        EXPECT_EQ(std::dynamic_pointer_cast<server::CurrencyPriceData>(vehicle->unlockPrice)->amount, c.price);
        ASSERT_EQ(vehicle->parts.size(), 4u) << c.id;  // every slot but the body
        // Part ids start with the bike's id, so equal part types on two bikes still have different
        // ids.
        EXPECT_EQ(vehicle->parts[0]->id(), std::string(c.id) + "_" + vehicle->parts[0]->partTypeInfo->name());
        EXPECT_LE(vehicle->parts[0]->level, 5);
    }

    auto& riders = *Get<CharactersManager>();
    SimulatorCharactersApi::Fill(riders, 1);
    ASSERT_EQ(riders.characters().size(), 3u);
    // Suit ids count from 1, so index 2 is character_3.
    EXPECT_EQ(riders.characters()[2]->id(), "character_3");
    EXPECT_TRUE(riders.characters()[2]->isUnlocked);
    EXPECT_EQ(std::dynamic_pointer_cast<server::CurrencyPriceData>(riders.characters()[2]->unlockPrice)->amount, 2000);
    EXPECT_EQ(riders.costumes().size(), 7u);
    ASSERT_EQ(riders.randomCostumeProducts().size(), 2u);
    // The first random costume is paid for by watching an ad and not with a currency.
    EXPECT_NE(std::dynamic_pointer_cast<server::AdsPriceData>(riders.randomCostumeProducts()[0]->price), nullptr);
    // Clearing forgets the suits and keeps the costumes.
    riders.Clear();
    EXPECT_TRUE(riders.characters().empty());
    EXPECT_EQ(riders.costumes().size(), 7u);
}

TEST_F(GarageTest, TheSimulatedInventoryHoldsEveryLoosePartInEveryRarity) {
    auto loose = Record<vehicles::VehiclePartInfo>("LooseWheels");  // of no bike and no default
    loose->_partTypeReference = app::DBItemReference("Wheels");
    UseGarageRecords({loose});
    BootGarage();
    auto api = std::make_shared<SimulatorVehicleInventoryApi>();
    // The API is made here directly and not taken from the booted components, so the test calls
    // Construct itself, before the inventory is filled.
    api->Construct();
    api->FillWithEverything();
    ASSERT_EQ(api->rarities().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& rarity = *api->rarities()[i];
        // Epic is the highest of the three rarities and has nothing to be fused into: no fuse and
        // 0 parts needed, though its price object is still set.
        EXPECT_EQ(rarity.hasFuse, i < 2) << rarity.title;
        EXPECT_EQ(rarity.fusePartCount, i < 2 ? 3 : 0) << rarity.title;
        EXPECT_NE(rarity.fusePrice, nullptr) << rarity.title;
    }
    // One loose part in three rarities gives 3 items. Parts that belong to a bike or are defaults
    // are left out, so the test has to bring a loose one.
    ASSERT_EQ(api->currentParts().size(), 3u);
    // A reference to the item the API holds. The upgrade further down changes that same object, so
    // the new level can be read through it.
    const auto& part = *api->currentParts()[1];
    // The id is made of part, rarity and a suffix, and the items follow the order of the rarities:
    // index 1 is Rare.
    EXPECT_EQ(part.id, "LooseWheels_Rare_item");
    // The hash covers the whole id, rarity and suffix included.
    EXPECT_EQ(part.partIdHash, server::CommonMetaUtils::GetStringHashCode("LooseWheels_Rare_item"));
    EXPECT_EQ(part.partTypeInfo->name(), "Wheels");
    EXPECT_NE(part.logoInfo, nullptr);
    EXPECT_EQ(api->currentParts()[0]->level, 0);
    ASSERT_TRUE(part.hasUpgrade);
    EXPECT_EQ(std::dynamic_pointer_cast<server::CurrencyPriceData>(part.upgradePrice->mainPriceData)->amount, 1000);
    EXPECT_EQ(std::dynamic_pointer_cast<server::CurrencyPriceData>(part.upgradePrice->secondaryPriceData)->amount, 10);
    ASSERT_EQ(part.recycleRewards.size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<server::CurrencyRewardData>(part.recycleRewards[0])->count, 500);

    // Ids it does not hold are recycled with success, and nothing goes.
    auto job = api->RecyclePart({"no_such_part"});
    // Starting the job runs it up to its request. FinishRequest then completes it on the spot, so
    // done() is true without a pump.
    foundation::AsyncJobUtils::Start(job, nullptr);
    auto request = server::SimulatorRequestQueue::Head();
    ASSERT_NE(request, nullptr);
    server::SimulatorRequestQueue::FinishRequest(request, 1);  // "Success"
    ASSERT_TRUE(job->done());
    EXPECT_TRUE(job->result());
    EXPECT_EQ(api->currentParts().size(), 3u);
    job->Dispose();

    // An upgrade adds a level and keeps the part's upgrade price as it was.
    const int32_t level = part.level;
    const auto price = part.upgradePrice;
    job = api->UpgradePart("LooseWheels_Rare_item");
    foundation::AsyncJobUtils::Start(job, nullptr);
    server::SimulatorRequestQueue::FinishRequest(server::SimulatorRequestQueue::Head(), 1);
    ASSERT_TRUE(job->done());
    EXPECT_TRUE(job->result());
    EXPECT_EQ(part.level, level + 1);
    EXPECT_EQ(part.upgradePrice, price);
    job->Dispose();

    // Fusing and equipping are not simulated: they fail at once, with nothing on the panel.
    for (auto operation : {&SimulatorVehicleInventoryApi::FuseParts, &SimulatorVehicleInventoryApi::EquipParts}) {
        job = ((*api).*operation)({"LooseWheels_Rare_item"});
        foundation::AsyncJobUtils::Start(job, nullptr);
        ASSERT_TRUE(job->done());
        EXPECT_FALSE(job->result());
        // No request may be left behind, as it would be the one the next caller of Head receives.
        EXPECT_EQ(server::SimulatorRequestQueue::Head(), nullptr);
        job->Dispose();
    }
    EXPECT_EQ(api->currentParts().size(), 3u);
}

}  // namespace
}  // namespace mv8k::meta
