/*
 * Checks how a ragdoll takes over from a rider. Initialize copies the rider's pose and derives the
 * bones' motion from the bike's body, Launch prepares the bones for collisions, and activating the
 * object lets physics carry them on. OnBoneCollision then decides whether a hit makes the ragdoll
 * cry out. The tests keep to that order and hold the ragdoll inactive until it is launched, so
 * that no step moves it before its pose and speed are set.
 */
#include "vehicles/riders/character_ragdoll.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "forms/rendering/camera_render_request.h"
#include "rider_fixture.h"
#include "vehicles/riders/character_utils.h"
#include "vehicles/riders/rider_ik.h"

namespace mv8k::vehicles {
namespace {

using engine::Rigidbody;
using engine::SceneObject;
using engine::Transform;

class CharacterRagdollTest : public RiderFixture {
protected:
    void SetUp() override {
        RiderFixture::SetUp();
        auto data = std::make_shared<CharacterData>();
        data->info = engine::Assets::Load<CharacterInfo>("riders/records/1_characters/Rider");
        rider = CharacterUtils::CreateRider(data);
        ragdoll = CharacterUtils::CreateRagdoll(data);
        ASSERT_TRUE(rider && ragdoll);
        ragdoll->sceneObject().SetActive(false);
        // A pose of its own: moved, turned, an arm raised.
        rider->transform().SetPosition({0, 0.4f, 12});
        rider->transform().Find("Hips")->SetLocalEulerAngles({20, 0, 0});
        rider->transform().Find("Hips/Spine/Chest/LeftUpperArm")->SetLocalEulerAngles({-70, 10, 0});
        auto& bike = SceneObject::Create("Bike");
        bikeBody = &bike.AddComponent<Rigidbody>();
        // Gravity would add a falling speed during the Step below, and the velocities expected of
        // the bones start from exactly 10 along z.
        bikeBody->SetUseGravity(false);
        bikeBody->SetVelocity({0, 0, 10});
        Step();
    }
    // Builds a collision by hand, so no real contact is needed. The force becomes an impulse over
    // one fixed step, so dividing the impulse by fixedDeltaTime gives impactForce back. A null
    // `other` leaves the collider as the Collision was created.
    static engine::Collision Hit(Transform* other, float impactForce) {
        engine::Collision collision;
        if (other) collision.collider = other->GetComponent<engine::Collider>();
        collision.impulse = glm::vec3(0, impactForce * engine::Time::fixedDeltaTime, 0);
        return collision;
    }

    RiderIK* rider = nullptr;
    CharacterRagdoll* ragdoll = nullptr;
    Rigidbody* bikeBody = nullptr;
};

TEST_F(CharacterRagdollTest, TheBonesTakeTheRidersPoseAndItsMotion) {
    ragdoll->Initialize(rider->transform(), *bikeBody);
    const auto bones = ragdoll->GetBones();
    ASSERT_EQ(bones.size(), 11u);
    std::vector<Rigidbody*> bodies;
    for (Transform* bone : bones) {
        SCOPED_TRACE(bone->sceneObject().name());
        // Looks up the rider's bone of the same name by walking the whole tree. Two matches give
        // null just as none does, so an ambiguous name fails the test instead of comparing with
        // the wrong bone.
        auto* original = [&] {
            std::vector<Transform*> all;
            std::function<void(Transform&)> walk = [&](Transform& t) {
                if (t.sceneObject().name() == bone->sceneObject().name()) all.push_back(&t);
                for (Transform* c : t.children()) walk(*c);
            };
            walk(rider->transform());
            return all.size() == 1 ? all[0] : nullptr;
        }();
        ASSERT_NE(original, nullptr);
        EXPECT_LT(glm::distance(bone->position(), original->position()), 1e-4f);
        // A quaternion and its negative are the same rotation, so the absolute dot product is
        // compared with 1.
        EXPECT_GT(std::abs(glm::dot(bone->rotation(), original->rotation())), 1 - 1e-5f);
        auto* body = bone->GetComponent<Rigidbody>();
        // The bike moves at 10, the bones scatter around 12: a bone may differ from (0, 0, 12) by
        // up to 2 in any direction, which puts its z speed between 10 and 14. The extra 0.0001 is
        // for rounding.
        EXPECT_LT(glm::distance(body->velocity(), glm::vec3(0, 0, 12)), 2.0001f);
        // The spin has a fixed size of 10 while its axis is left open.
        EXPECT_NEAR(glm::length(body->angularVelocity()), 10, 1e-3f);
        bodies.push_back(body);
    }
    EXPECT_NE(bodies[0]->velocity(), bodies[1]->velocity()) << "each bone scattered on its own";

    // Activated, the ragdoll moves on with that motion.
    ragdoll->Launch();
    ragdoll->sceneObject().SetActive(true);
    const float hipsZ = ragdoll->root()->position().z;
    Step(5);
    // Five frames are 0.1 s; a z speed of at least 10 would cover about 1 m, so 0.5 leaves room
    // for the joints to pull the hips back.
    EXPECT_GT(ragdoll->root()->position().z - hipsZ, 0.5f);
}

TEST_F(CharacterRagdollTest, ABoneWhoseBodySitsOnAChildStillTakesThePoseButOnlyTheChildMoves) {
    // The spine has no body of its own; its child the chest has one.
    Transform* spine = ragdoll->transform().Find("Hips/Spine");
    ASSERT_EQ(spine->GetComponent<Rigidbody>(), nullptr);
    // The rider is turned after SetUp and no step follows, so Initialize has to read the pose as
    // it is at the call.
    rider->transform().Find("Hips/Spine")->SetLocalEulerAngles({0, 0, 30});
    ragdoll->Initialize(rider->transform(), *bikeBody);
    EXPECT_LT(glm::distance(spine->position(), rider->transform().Find("Hips/Spine")->position()), 1e-4f);
    EXPECT_GT(std::abs(glm::dot(spine->rotation(), rider->transform().Find("Hips/Spine")->rotation())), 1 - 1e-5f);
    // A transform without a body at or below it keeps its template pose.
    rider->transform().Find("Hips/LeftThigh/LeftShin/LeftFoot")->SetLocalEulerAngles({30, 0, 0});
    ragdoll->Initialize(rider->transform(), *bikeBody);
    Transform* foot = ragdoll->transform().Find("Hips/LeftThigh/LeftShin/LeftFoot");
    ASSERT_NE(foot, nullptr);
    // The quaternion lists w first, so this is no rotation. The comparison can be exact because
    // the foot must not have been written at all.
    EXPECT_EQ(foot->localRotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(CharacterRagdollTest, LaunchPreparesBonesWithCollidersAndHardImpactsCryOutOnceASecond) {
    ragdoll->Initialize(rider->transform(), *bikeBody);
    ragdoll->Launch();
    for (Transform* bone : ragdoll->GetBones()) {
        EXPECT_EQ(bone->sceneObject().layer(), forms::SceneObjectLayers::Rider);
        EXPECT_NE(bone->GetComponent<CharacterBone>(), nullptr);
    }
    ragdoll->sceneObject().SetActive(true);
    auto& wall = SceneObject::Create("Wall");
    wall.AddComponent<engine::BoxCollider>();
    Transform* otherBone = ragdoll->transform().Find("Hips/Spine/Chest");

    // A hit of 50 against one of its own bones must stay silent although it is far harder than the
    // 1.5 that counts against the wall. The wall hits of 0.9 and 1.5 enclose the threshold.
    ragdoll->OnBoneCollision(Hit(otherBone, 50));
    ragdoll->OnBoneCollision(Hit(&wall.transform(), 0.9f));
    EXPECT_FALSE(ragdoll->isCrying);
    ragdoll->OnBoneCollision(Hit(&wall.transform(), 1.5f));
    EXPECT_TRUE(ragdoll->isCrying);
    // At 0.02 s a frame, 40 frames are 0.8 s, still within the cry; 15 more make 1.1 s, past its
    // end.
    Step(40);
    EXPECT_TRUE(ragdoll->isCrying);
    Step(15);
    EXPECT_FALSE(ragdoll->isCrying);
}

}  // namespace
}  // namespace mv8k::vehicles
