// The bike content loads whole: records, presets, meshes, materials and every template.
#include "bike_fixture.h"
#include "engine/assets/content_check.h"
#include "vehicles/data/vehicle_records.h"

namespace mv8k::vehicles {
namespace {

TEST_F(BikeTest, TheContentCheckFindsNoMistakeInBikeContent) {
    for (const auto& mistake : engine::ContentCheck::Run())
        if (mistake.text().find("vehicles/") != std::string::npos) ADD_FAILURE() << mistake.text();
}

TEST_F(BikeTest, FiveSlotsOfThreePartsAndSixStatsNamedAsTheGameExpects) {
    auto slots = engine::Assets::Load<VehiclePartTypeMap>("vehicles/records/PartTypeMap");
    ASSERT_TRUE(slots);
    EXPECT_NE(slots->bodyInfo()->name.find("Body"), std::string::npos);
    const auto parts = VehicleRecords::GetItems<VehiclePartInfo>();
    EXPECT_EQ(parts.size(), 15u);
    for (const auto& slot :
         {slots->bodyInfo(), slots->engineInfo(), slots->frontForkInfo(), slots->rearForkInfo(), slots->wheelsInfo()}) {
        int count = 0;
        for (const auto& part : parts) count += part->type() == slot;
        EXPECT_EQ(count, 3) << slot->name;
    }
    auto stats = engine::Assets::Load<VehicleStatMap>("vehicles/records/StatMap");
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->speedInfo()->name, "Speed");
    EXPECT_EQ(stats->enginePowerInfo()->name, "Power");
    EXPECT_EQ(stats->jumpPowerInfo()->name, "Agility");
    for (const auto& stat : {stats->controlsInfo(), stats->gripInfo(), stats->amortizationInfo()}) EXPECT_TRUE(stat);
}

}  // namespace
}  // namespace mv8k::vehicles
