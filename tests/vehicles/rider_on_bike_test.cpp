// A rider posed on a bike built from content: a head hit kills once, the bike breaks into a wreck and the
// ragdoll goes on from the rider's pose and motion, as the race handles a crash.
#include <functional>

#include "app/events/game_events_registry.h"
#include "bike_fixture.h"
#include "engine/anim/animation_assets.h"
#include "engine/core/event.h"
#include "vehicles/body/moto.h"
#include "vehicles/constructor/vehicle_constructor_utils.h"
#include "vehicles/riders/character_ragdoll.h"
#include "vehicles/riders/character_utils.h"
#include "vehicles/riders/rider_assets.h"
#include "vehicles/riders/rider_ik.h"

namespace mv8k::vehicles {
namespace {

using engine::Rigidbody;
using engine::Transform;

class RiderOnBikeTest : public BikeTest {
protected:
    void SetUp() override {
        BikeTest::SetUp();
        engine::AnimationAssets::Install();
        deaths = 0;
        gameEvents += app::GameEventsRegistry::Subscribe(+[](MotoDieGameEventData) { ++deaths; });
    }
    static inline int deaths = 0;
    engine::Subscriptions gameEvents;
};

TEST_F(RiderOnBikeTest, AHeadHitKillsOnceAndTheRagdollGoesOnFromTheRidersPoseAndMotion) {
    Flat();
    // A beam at head height: the rider's body meets it, wheels and frame pass below.
    Land("Beam", {0, 1.6f, 14}, {4, 1, 1});
    Spawn(Stats(0.5f));
    auto* visual = vehicle->GetComponentInChildren<VehicleVisualRoot>();
    auto data = CharacterUtils::CreateDefaultCharacterData(RiderAssets::GetItems<CharacterSuitInfo>().front());
    RiderIK* rider = CharacterUtils::CreateRider(data);
    CharacterRagdoll* ragdoll = CharacterUtils::CreateRagdoll(data);
    ASSERT_TRUE(visual && rider && ragdoll);
    ragdoll->sceneObject().SetActive(false);
    rider->Init(visual->transform());
    Run(1);
    EXPECT_LT(HoldDistance(rider->transform(), visual->transform()), 0.02f) << "hands on the grips, feet on the pegs";
    bike->throttle = 1;
    for (int i = 0; i < 400 && deaths == 0; ++i) Step();
    ASSERT_EQ(deaths, 1) << "the rider's body met the beam";
    EXPECT_GT(bike->body()->position().z, 10) << "the bike rode up to it";

    // The race's crash: the ragdoll takes the rider's place, the bike is taken apart.
    Rigidbody& riderBody = *bike->riderRigidbody();
    const glm::vec3 motion = riderBody.velocity() * CharacterRagdoll::velocityFactor;
    ragdoll->Initialize(rider->transform(), riderBody);
    for (Transform* bone : ragdoll->GetBones()) {
        SCOPED_TRACE(bone->sceneObject().name());
        Transform* original = FindDeep(rider->transform(), bone->sceneObject().name());
        ASSERT_NE(original, nullptr);
        EXPECT_LT(glm::distance(bone->position(), original->position()), 1e-4f);
        EXPECT_GT(std::abs(glm::dot(bone->rotation(), original->rotation())), 1 - 1e-5f);
        EXPECT_LT(glm::distance(bone->GetComponent<Rigidbody>()->velocity(), motion),
                  CharacterRagdoll::scatterSpeed + 0.5f);
    }
    ragdoll->Launch();
    ragdoll->sceneObject().SetActive(true);
    rider->sceneObject().SetActive(false);
    auto* moto = physicsRoot->GetComponent<Moto>();
    VehicleViewUtils::VehicleCrash(physicsRoot->sceneObject());
    EXPECT_TRUE(moto->isDead());
    EXPECT_FALSE(riderBody.sceneObject().activeSelf()) << "the rider's body leaves with the rider";
    EXPECT_EQ(Frame().constraints(), engine::RigidbodyConstraints::None) << "the wreck leaves the plane";

    Run(3);
    EXPECT_EQ(deaths, 1) << "the bike dies once";
    for (Rigidbody* body : Bodies()) EXPECT_GT(body->position().y, -0.05f) << "the wreck rests on the ground";
    const glm::vec3 hips = ragdoll->root()->position();
    EXPECT_GT(hips.y, 0) << "the ragdoll lies on the ground, not through it";
    for (Transform* bone : ragdoll->GetBones()) EXPECT_LT(glm::distance(bone->position(), hips), 1.0f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace mv8k::vehicles
