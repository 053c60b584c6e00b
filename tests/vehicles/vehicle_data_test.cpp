// Bike data: the stat formula, default parts, hashes, prints and the small geometry helpers.
#include "vehicles/data/vehicle_data.h"

#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "vehicles/data/character_data.h"
#include "vehicles/data/vehicle_stat_settings.h"
#include "vehicles/spawn/vehicles_spawn_utils.h"
#include "vehicles/spawn/vehicles_utils.h"

namespace mv8k::vehicles {
namespace {

// The rows cover a preset with and without a progression curve. With one, 20..30 at 0.5 gives 20 +
// 0.5 * 10 = 25.
TEST(VehicleStatSettingsTest, TurnsProgressIntoValuesThroughThePreset) {
    struct Case {
        float min, max;
        bool curve;
        float progress, expected;
    } cases[] = {
        {0, 1, true, 0.25f, 0.25f}, {10, 20, false, -0.5f, 5}, {10, 20, false, 1.5f, 25}, {20, 30, true, 0.5f, 25}};
    for (const Case& c : cases) {
        auto preset = std::make_shared<VehicleStatPreset>();
        preset->_statProgressionData = StatProgressionData::CreateDefault(c.min, c.max);
        // An emptied curve leaves the progress itself as the factor, and nothing clamps it to
        // 0..1: 10..20 at -0.5 gives 5, below the minimum, and at 1.5 gives 25, above the maximum.
        if (!c.curve) preset->_statProgressionData.progressionCurve = {};
        // The value starts at -1, which no row expects, so an update that did nothing would fail
        // in every case.
        VehicleStatSettings setting{.value = -1, .statPreset = preset};
        setting.UpdateValue(c.progress);
        EXPECT_FLOAT_EQ(setting.value, c.expected) << c.min << ".." << c.max << " at " << c.progress;
    }
    VehicleStatSettings fixed{.value = 7};
    fixed.UpdateValue(0.9f);
    EXPECT_EQ(fixed.value, 7) << "without a preset the value stays";
}

// The name is all that is set here, so it alone makes the parts of the hash test differ.
std::shared_ptr<VehiclePartInfo> Part(std::string name) {
    auto part = std::make_shared<VehiclePartInfo>();
    part->SetAssetName(std::move(name));
    return part;
}

TEST(VehiclesUtilsTest, HashesRecordsInOrderWithEmptyEntriesAsZero) {
    VehicleData empty;
    EXPECT_EQ(VehiclesUtils::GetHash(empty), 0);
    VehicleData a, b;
    // Both bikes hold the same two entries. Appending gives `a` the order X, Y, while inserting at
    // the front gives `b` the order Y, X, so the order is the only difference.
    for (const char* name : {"X", "Y"}) {
        auto entry = std::make_shared<VehiclePartData>();
        entry->info = Part(name);
        a.parts.push_back(entry);
        b.parts.insert(b.parts.begin(), entry);
    }
    EXPECT_NE(VehiclesUtils::GetHash(a), VehiclesUtils::GetHash(b));
    a.statContainer.speed = 5;
    const int32_t before = VehiclesUtils::GetHash(a);
    EXPECT_EQ(VehiclesUtils::GetHash(a), before) << "stats take no part";
    a.parts.push_back(std::make_shared<VehiclePartData>());
    // The sum is done in uint32_t because overflow of a signed integer is undefined in C++, while
    // unsigned arithmetic wraps.
    EXPECT_EQ(VehiclesUtils::GetHash(a), static_cast<int32_t>(static_cast<uint32_t>(before) * 31u + 16337u))
        << "an empty entry hashes as 0, and the sum wraps";
}

TEST(VehiclesUtilsTest, PrintsTheBikeAndItsParts) {
    VehicleData data;
    EXPECT_EQ(VehiclesUtils::PrintVehicleData(data), "(, [])");
    data.info = std::make_shared<VehicleInfo>();
    data.info->SetAssetName("Trial");
    auto entry = std::make_shared<VehiclePartData>();
    entry->info = Part("BodyScout");
    data.parts.push_back(entry);
    data.parts.push_back(std::make_shared<VehiclePartData>());
    // The text for an entry without info carries its own spaces, which is why two spaces follow
    // the comma.
    EXPECT_EQ(VehiclesUtils::PrintVehicleData(data), "(Trial, [BodyScout,  print is null ])");
    // One entry still has no info here, so the rating has to cope with such entries too.
    EXPECT_EQ(data.CalculateRating(), 1055);
    data.Clear();
    EXPECT_TRUE(!data.info && data.parts.empty() && data.statContainer == VehicleStatContainer{});
}

TEST(VehicleStatUtilsTest, InsertsSpeedPowerAndJumpOnly) {
    VehicleStatContainer target{1, 1, 1, 1, 1, 1};
    // The values are added to the target, not written over it: 1 + 1, 1 + 2 and 1 + 3 give 2, 3,
    // 4, and the last three fields keep their 1.
    VehicleStatUtils::InsertTo({1, 2, 3, 4, 5, 6}, target);
    EXPECT_EQ(target, (VehicleStatContainer{2, 3, 4, 1, 1, 1}));
}

TEST(VehiclesSpawnUtilsTest, BottomRotationAndPointOfTheWheels) {
    // Equal steps along y and z make a slope of 45 degrees about x. The tolerance absorbs the
    // rounding of the way through a quaternion.
    const glm::vec3 angles = engine::EulerFromQuaternion(VehiclesSpawnUtils::GetBottomRotation({0, 0, 0}, {0, 1, 1}));
    EXPECT_NEAR(angles.x, 45, 1e-3f);
    EXPECT_EQ(VehiclesSpawnUtils::GetBottomPoint({0, 0, 0}, {0, 2, 4}), glm::vec3(0, -1, -2));
}

TEST(CharacterDataTest, CopyToLeavesExactlyTheSourcesParts) {
    CharacterData source, target;
    source.info = std::make_shared<CharacterInfo>();
    source.parts.push_back(std::make_shared<CharacterPartData>());
    // The target starts with more parts than the source, so a copy that appended would leave three
    // and one that only overwrote by index would leave two.
    target.parts = {std::make_shared<CharacterPartData>(), std::make_shared<CharacterPartData>()};
    source.CopyTo(target);
    EXPECT_EQ(target.info, source.info);
    // Comparing shared pointers compares addresses, so the target must share the source's part
    // objects; equal clones would fail.
    EXPECT_EQ(target.parts, source.parts);
}

}  // namespace
}  // namespace mv8k::vehicles
