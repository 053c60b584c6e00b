// Bikes built from content through the constructor, ridden on the real physics with weak, middle and strong
// stats.
#include <cmath>
#include <cstring>

#include "bike_fixture.h"
#include "engine/core/event.h"
#include "engine/physics/joint.h"
#include "support/allocation_count.h"

namespace mv8k::vehicles {
namespace {

// The stats in these tests run from 0 to 1; these are the two ends and the middle.
constexpr float weak = 0, middle = 0.5f, strong = 1;

// Adds measurements to the bike fixture. They read the bodies of the spawned bike, so they may be
// called only after Spawn.
class RideTest : public BikeTest {
protected:
    // Every body of the bike on its plane: no depth, no yaw, no roll.
    void ExpectInPlane() {
        for (engine::Rigidbody* body : Bodies()) {
            EXPECT_NEAR(body->position().x, 0, 1e-3f) << body->sceneObject().name();
            // Pitch turns a body about x and leaves its right axis at (1, 0, 0), while yaw or roll
            // tips that axis away and shrinks its x. The tolerance of 1e-3 allows about 2.6
            // degrees, as cos 2.6° is 0.999.
            const glm::vec3 right = body->rotation() * glm::vec3(1, 0, 0);
            EXPECT_NEAR(right.x, 1, 1e-3f) << body->sceneObject().name();
        }
    }
    // Each axle and pivot where its joint holds it (m).
    float WorstJointGap() {
        float worst = 0;
        std::vector<engine::Joint*> joints;
        physicsRoot->sceneObject().GetComponentsInChildren(joints);
        for (engine::Joint* joint : joints) {
            // Each anchor is stored in the space of its own body, so both are taken to world space
            // before they are compared. The connected body is dereferenced unchecked: every joint
            // under the physics root must have one.
            const glm::vec3 own = joint->transform().TransformPoint(joint->anchor());
            const glm::vec3 other = joint->connectedBody()->transform().TransformPoint(joint->connectedAnchor());
            // Only hinges enter the result; other kinds of joint are passed over. Without a hinge
            // the gap is 0.
            if (dynamic_cast<engine::HingeJoint*>(joint)) worst = std::max(worst, glm::distance(own, other));
        }
        return worst;
    }
    // Full throttle until the speed stops growing; the top speed (m/s).
    float TopSpeed() {
        // The throttle stays at 1 after the call, so a test that goes on riding must reset it
        // itself.
        bike->throttle = 1;
        Run(12);
        return Frame().velocity().z;
    }
    float LowestWheel() {
        // Takes 0.35 off the height of each wheel centre, so a centre at 0.35 reads as 0, level
        // with land whose top is at 0. A negative result means the wheel has sunk in.
        float lowest = 1e9f;
        for (const auto& wheel : bike->wheels())
            lowest = std::min(lowest, wheel.wheel->transform().position().y - 0.35f);
        return lowest;
    }
};

class RideByStats : public RideTest, public testing::WithParamInterface<float> {};

TEST_P(RideByStats, RestsWithoutJitterInItsPlane) {
    Flat();
    Spawn(Stats(GetParam()));
    ASSERT_EQ(bike->wheels().size(), 2u);
    Run(2);
    // The bike gets 2 s to sink onto its suspension; only the drift over the following second
    // counts as jitter.
    const glm::vec3 settled = Frame().position();
    Run(1);
    EXPECT_LT(glm::distance(Frame().position(), settled), 1e-4f);
    EXPECT_LT(glm::length(Frame().velocity()), 0.005f);
    EXPECT_LT(std::abs(Pitch()), 3);
    EXPECT_TRUE(bike->rearWheel()->inContact);
    EXPECT_NEAR(settled.y, 0.5f, 0.08f) << "sags a little below its spawn height";
    ExpectInPlane();
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (const std::string& warning : warnings) ADD_FAILURE() << warning;
}

TEST_P(RideByStats, HoldsAWheelieUnderThrottle) {
    Flat();
    Spawn(Stats(GetParam()));
    Run(1);
    bike->throttle = 1;
    float lowest = 90, highest = -90;
    bool frontUp = true;
    for (int i = 0; i < 200; ++i) {
        // The rider leans back to lift the nose to 30 degrees and forward against its rise beyond.
        const float rise = -glm::degrees(Frame().angularVelocity().x);
        // A tilt of 0.5 is neutral, less leans back and more leans forward. At 20 degrees and
        // rising by 10 degrees per second this gives 0.5 - 0.4 + 0.15 = 0.25, still leaning back;
        // at 30 degrees and steady it gives 0.5. The rise term damps the swing around 30 degrees.
        bike->tilt = 0.5f + 0.04f * (Pitch() - 30) + 0.015f * rise;
        Step();
        // The first 51 steps, about a second, are left for lifting the nose; the limits hold for
        // the remaining 149. One touch of the front wheel in that time keeps frontUp false for
        // good.
        if (i > 50) {
            lowest = std::min(lowest, Pitch()), highest = std::max(highest, Pitch());
            frontUp = frontUp && !bike->wheels()[1].wheel->inContact;
        }
    }
    EXPECT_GT(lowest, 12) << "the front stays up";
    EXPECT_LT(highest, 60) << "and the bike does not loop out";
    EXPECT_TRUE(frontUp);
    EXPECT_TRUE(bike->rearWheel()->inContact);
    EXPECT_GT(Frame().velocity().z, 3);
    ExpectInPlane();
}

TEST_P(RideByStats, TurnsAFullFlipInTheAir) {
    // No land is laid in this test, so nothing cuts the flip short.
    Spawn(Stats(GetParam()), 0, 40);
    bike->tilt = 1;
    float turned = 0;
    for (int i = 0; i < 150; ++i) {
        Step();
        // Summing rate times step keeps counting past a full turn, where an angle read from the
        // pose would wrap around.
        turned += Frame().angularVelocity().x * engine::Time::fixedDeltaTime;
    }
    EXPECT_GT(glm::degrees(turned), 360) << "within 3 s";
    ExpectInPlane();
}

TEST_P(RideByStats, ClimbsFortyDegreesWithARunUp) {
    // 25 m of run-up, then a 40 degree slope 8 m high and a plateau.
    Flat(-20, 25);
    // For 8 m of height at 40 degrees the surface is about 12.4 m long and covers about 9.5 m of
    // ground, so the crest lies near z = 34.5.
    const float pitch = 40, length = 8 / std::sin(glm::radians(pitch));
    const float run = 8 / std::tan(glm::radians(pitch));
    // The box is 1 m thick and placed by its centre, so the centre is moved half a metre from the
    // middle of the surface along the downward normal. The upper face then runs from height 0 at z
    // = 25 to height 8 at the crest, flush with the flat and the plateau.
    Land("Slope", {0, 4 - 0.5f * std::cos(glm::radians(pitch)), 25 + run / 2 + 0.5f * std::sin(glm::radians(pitch))},
         {4, 1, length}, -pitch);
    Land("Top", {0, 7.5f, 25 + run + 50}, {4, 1, 100});
    Spawn(Stats(GetParam()));
    Run(0.5f);
    const float crest = 25 + run;
    float highest = 0;
    for (int i = 0; i < 600; ++i) {
        // Full throttle and a lean forward on the slope; over the top, roll out and brake.
        const float z = Frame().position().z;
        bike->throttle = z < crest ? 1.0f : 0.0f;
        bike->brake = z > crest + 8 ? 1.0f : 0.0f;
        // The lean starts at z = 22, 3 m before the foot of the slope, so the rider is already
        // forward when the front wheel meets it.
        bike->tilt = z > 22 && z < crest ? 0.75f : 0.5f;
        Step();
        highest = std::max(highest, Frame().position().y);
    }
    EXPECT_GT(Frame().position().z, crest + 1) << "over the top";
    EXPECT_GT(highest, 8);
    EXPECT_GT(Frame().position().y, 7.9f) << "on the plateau";
    ExpectInPlane();
}

TEST_P(RideByStats, LandsADropOfThreeMetresAtSpeedAndNeverFallsThrough) {
    // The ledge has its top at height 3 and ends at z = 20, exactly where the lower land begins
    // with its top at 0, so there is no gap to fall into.
    Land("Ledge", {0, 2.5f, 0}, {4, 1, 40});
    Land("Below", {0, -0.5f, 170}, {4, 1, 300});
    Spawn(Stats(GetParam()), 0, 3);
    Run(0.5f);
    bike->throttle = 1;
    bool dead = false;
    float lowest = 1e9f, worstGap = 0;
    // The unary plus turns the lambda, which captures nothing, into a plain function pointer. A
    // death fails the test at the step where it happens.
    engine::Subscription deaths =
        app::GameEventsRegistry::Subscribe(+[](MotoDieGameEventData) { ADD_FAILURE() << "the bike died"; });
    for (int i = 0; i < 400 && !dead; ++i) {
        Step();
        // Wheel heights count only once the frame is a metre past the edge, where the ground below
        // has its top at 0 and the result can be compared with 0.
        if (Frame().position().z > 21) lowest = std::min(lowest, LowestWheel());
        worstGap = std::max(worstGap, WorstJointGap());
        if (Frame().position().z > 35) bike->throttle = 0.3f;
    }
    EXPECT_GT(Frame().position().z, 40);
    EXPECT_GT(lowest, -0.05f) << "never below the ground";
    EXPECT_LT(worstGap, 0.03f) << "the joints hold";
    EXPECT_LT(std::abs(Pitch()), 15);
    EXPECT_FALSE(bike->died());
    ExpectInPlane();
}

// Five tests with three values each make 15 runs, and each limit above must hold for all three.
INSTANTIATE_TEST_SUITE_P(WeakMiddleStrong, RideByStats, testing::Values(weak, middle, strong));

TEST_F(RideTest, JumpsHigherWithTheJumpStat) {
    float heights[3];
    for (int s = 0; s < 3; ++s) {
        // A fresh world for each stat keeps the jumps independent. The order matters: reboot
        // first, then lay the land, then spawn the bike.
        Reboot();
        Flat();
        Spawn(Stats(0.5f), 0);
        // The third value is the jump stat: it takes 0, 0.5 and 1 while the other five stay at
        // 0.5, so only it can change the height.
        bike->ApplyStats({0.5f, 0.5f, s * 0.5f, 0.5f, 0.5f, 0.5f});
        Run(1.5f);
        // The rest height is taken just before the jump, so the result is the height gained,
        // whatever the sag of the suspension.
        const float rest = LowestWheel();
        bike->Jump();
        float top = rest;
        for (int i = 0; i < 80; ++i) Step(), top = std::max(top, LowestWheel());
        heights[s] = top - rest;
        Run(2);
        EXPECT_LT(std::abs(Pitch()), 10) << "lands on its wheels";
    }
    EXPECT_GT(heights[0], 0.3f);
    EXPECT_GT(heights[1], heights[0] + 0.1f);
    EXPECT_GT(heights[2], heights[1] + 0.1f);
}

class SeamTest : public RideTest, public testing::WithParamInterface<bool> {
protected:
    // Flat land of 0.5 m strips, as flush boxes or as separate mesh colliders.
    void Strips(bool meshes) {
        // All 400 colliders share this one mesh; only their positions differ.
        auto strip = std::make_shared<engine::CollisionMesh>();
        strip->key = "vehicles-test-strip";
        strip->vertices = {{-2, 0, -0.25f}, {2, 0, -0.25f}, {2, 0, 0.25f}, {-2, 0, 0.25f}};
        // Both triangles are wound so that their right-hand normal points up: for the first, (4,
        // 0, 0.5) × (4, 0, 0) = (0, 2, 0). Swapping two indices would turn a face downwards.
        strip->indices = {0, 2, 1, 0, 3, 2};
        for (int i = 0; i < 400; ++i) {
            // The centres run from -19.75 to 179.75 in steps of a strip's width, so the strips
            // touch without overlap from z = -20 to 180.
            const float z = -20 + 0.5f * i + 0.25f;
            if (!meshes) {
                // A box 1 m thick centred at -0.5 has its top at 0, the same height as the mesh
                // strips.
                Land("Strip", {0, -0.5f, z}, {4, 1, 0.5f});
                continue;
            }
            auto& object = engine::SceneObject::Create("Strip");
            object.SetLayer(Layers::Land);
            object.transform().SetPosition({0, 0, z});
            auto& collider = object.AddComponent<engine::MeshCollider>();
            collider.SetMesh(strip);
            collider.SetSharedMaterial(&Grip());
        }
    }
};

TEST_P(SeamTest, CrossesSeamsAtTopSpeedWithoutAHop) {
    Strips(GetParam());
    Spawn(Stats(strong));
    Run(1);
    bike->throttle = 1;
    Run(7);
    const float speed = Frame().velocity().z;
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 50; ++i) {
        Step();
        low = std::min(low, Frame().position().y), high = std::max(high, Frame().position().y);
    }
    // Guards the meaning of the test: at 12 m/s the bike crosses about 24 seams in the measured
    // second.
    EXPECT_GT(speed, 12);
    EXPECT_LT(high - low, 0.01f) << "no hop";
    EXPECT_GT(Frame().velocity().z, speed * 0.95f) << "no loss of speed";
}

INSTANTIATE_TEST_SUITE_P(BoxesAndMeshes, SeamTest, testing::Values(false, true));

TEST_F(RideTest, EachStatChangesTheRideInItsOwnDirection) {
    // Each ride gets its own world and a second to settle, so two results differ only through the
    // stats passed in. The ride runs after Spawn and therefore acts on the new bike.
    const auto measure = [&](VehicleStatContainer stats, auto&& ride) {
        Reboot();
        Flat();
        Spawn(stats);
        Run(1);
        return ride();
    };
    const VehicleStatContainer base = Stats(0.5f);
    // Takes the stat as a pointer to member and changes it in a copy, so the base stays at its
    // middle values for the next comparison.
    const auto with = [&](float VehicleStatContainer::*stat, float value) {
        VehicleStatContainer stats = base;
        stats.*stat = value;
        return stats;
    };
    const auto topSpeed = [&] { return TopSpeed(); };
    const auto speedAfterOneSecond = [&] {
        bike->throttle = 1;
        Run(1);
        return Frame().velocity().z;
    };
    const auto braking = [&] {  // the mean deceleration under full brake from 8 m/s (m/s²)
        bike->throttle = 1;
        while (Frame().velocity().z < 8) Step();
        bike->throttle = 0;
        const float from = Frame().velocity().z;
        int steps = 0;
        // Counts steps until the bike has almost stopped, at most 400. Stopping from 8 m/s in 50
        // steps of 0.02 s would give 8 m/s².
        for (; steps < 400 && Frame().velocity().z > 0.05f; ++steps) bike->brake = 1, Step();
        return from / (steps * engine::Time::fixedDeltaTime);
    };
    const auto wheelieAfterHalfASecond = [&] {
        bike->throttle = 1;
        bike->tilt = 0;
        Run(0.5f);
        return Pitch();
    };
    EXPECT_GT(measure(with(&VehicleStatContainer::speed, 1), topSpeed),
              measure(with(&VehicleStatContainer::speed, 0), topSpeed) + 1);
    EXPECT_GT(measure(with(&VehicleStatContainer::power, 1), speedAfterOneSecond),
              measure(with(&VehicleStatContainer::power, 0), speedAfterOneSecond) + 0.2f);
    EXPECT_GT(measure(with(&VehicleStatContainer::grip, 1), braking),
              measure(with(&VehicleStatContainer::grip, 0), braking) + 0.1f);
    const auto landingBounce = [&] {  // vertical speed left in the frame after a drop of a metre (m)
        // Lifts the settled bike about a metre; falling that far takes about 0.45 s at 9.81 m/s²,
        // so the sum below starts around touchdown.
        vehicle->transform().SetPosition({0, 1.5f, 0});
        Run(0.45f);
        float moved = 0;
        // Adds up the distance moved in either direction, so a bounce of 0.1 m up and 0.1 m down
        // counts as 0.2 m instead of cancelling out.
        for (int i = 0; i < 75; ++i) Step(), moved += std::abs(Frame().velocity().y) * engine::Time::fixedDeltaTime;
        return moved;
    };
    EXPECT_LT(measure(with(&VehicleStatContainer::amortisation, 1), landingBounce),
              measure(with(&VehicleStatContainer::amortisation, 0), landingBounce) - 0.005f);
    // Controls matter once the power stat outruns them: more control, a quicker lean.
    VehicleStatContainer wild = base, tamed = base;
    // Both rides have full power, so the controls are the only difference between them.
    wild.power = tamed.power = 1;
    wild.controls = 0;
    tamed.controls = 1;
    EXPECT_GT(measure(tamed, wheelieAfterHalfASecond), measure(wild, wheelieAfterHalfASecond) + 1);
}

}  // namespace
}  // namespace mv8k::vehicles

namespace mv8k::vehicles {
namespace {

// A ride with every input: throttle, leans, a jump and the brake.
std::vector<float> RideScript(BikeTest& test, MotoDynamic*& bike, const std::function<void(float)>& run) {
    std::vector<float> state;
    bike->throttle = 1;
    run(1.5f);
    bike->tilt = 0.2f;
    run(0.4f);
    bike->tilt = 0.8f;
    bike->Jump();
    run(1.5f);
    bike->throttle = 0;
    bike->brake = 1;
    run(1);
    // The state is read once, after the whole ride: nine floats for each body, in the order the
    // search finds them. Two runs compare only if that order is the same in both.
    std::vector<engine::Rigidbody*> bodies;
    bike->sceneObject().GetComponentsInChildren(bodies);
    for (engine::Rigidbody* body : bodies)
        for (const glm::vec3 v : {body->position(), body->velocity(), body->angularVelocity()})
            state.insert(state.end(), {v.x, v.y, v.z});
    (void)test;
    return state;
}

TEST_F(RideTest, TheSameInputsGiveTheSameStateToTheBit) {
    std::vector<float> runs[2];
    for (auto& state : runs) {
        Reboot();
        Flat();
        Spawn(Stats(0.5f));
        state = RideScript(*this, bike, [this](float s) { Run(s); });
    }
    // The sizes must match before memcmp, which reads that many floats from both buffers. It
    // compares bits, so even 0 and -0 would count as different.
    ASSERT_EQ(runs[0].size(), runs[1].size());
    EXPECT_EQ(std::memcmp(runs[0].data(), runs[1].data(), runs[0].size() * sizeof(float)), 0);
}

TEST_F(RideTest, TheControllersStepAllocatesNothing) {
    Flat();
    Spawn(Stats(0.5f));
    bike->throttle = 1;
    bike->tilt = 0.3f;
    // A second of riding comes before the counter is created, so what is allocated while spawning
    // and starting up is not counted. OnFixedStep is then called directly, which leaves the
    // physics step out of the count.
    Run(1);
    test::AllocationCount count;
    for (int i = 0; i < 50; ++i) bike->OnFixedStep();
    EXPECT_EQ(count.count(), 0);
}

}  // namespace
}  // namespace mv8k::vehicles

namespace mv8k::vehicles {
namespace {

// Every corner of the stats that shape a wheelie (power against controls, top speed, grip), and the middle.
std::vector<VehicleStatContainer> StatRange() {
    // One middle set and 2 × 2 × 2 × 2 corners make 17 sets; jump and amortisation stay at 0.5
    // throughout. Each set is ridden twice below, 34 rides in all.
    std::vector<VehicleStatContainer> range{Stats(0.5f)};
    for (float power : {0.0f, 1.0f})
        for (float controls : {0.0f, 1.0f})
            for (float speed : {0.0f, 1.0f})
                for (float grip : {0.0f, 1.0f})
                    range.push_back({.speed = speed,
                                     .power = power,
                                     .jump = 0.5f,
                                     .controls = controls,
                                     .amortisation = 0.5f,
                                     .grip = grip});
    return range;
}

std::string Describe(const VehicleStatContainer& s) {
    return "speed " + std::to_string(s.speed) + ", power " + std::to_string(s.power) + ", controls " +
           std::to_string(s.controls) + ", grip " + std::to_string(s.grip);
}

// Full throttle from a standstill on the flat: on its own it never lifts the bike over; with a lean back the
// front comes up, and at 30 degrees a lean forward brings it down again without looping out, whatever the stats.
TEST_F(RideTest, StaysRideableAtFullThrottleOverTheWholeStatRange) {
    for (const VehicleStatContainer& stats : StatRange()) {
        for (const bool wheelie : {false, true}) {
            Reboot();
            Flat();
            Spawn(stats);
            Run(0.5f);
            bike->throttle = 1;
            bike->tilt = wheelie ? 0.0f : 0.5f;
            float highest = -90;
            // -1 stands for a front that has not come down yet; otherwise this is the step at
            // which it did.
            int down = -1;
            for (int i = 0; i < 150; ++i) {
                Step();
                highest = std::max(highest, Pitch());
                // The tilt doubles as the state of the wheelie: 0 lifts, 1 brings the front down,
                // 0.5 is done. Comparing floats with == works because the tilt is only ever set to
                // these exact values. Once it is 0.5 neither condition holds again, so down is set
                // at most once.
                if (wheelie && bike->tilt == 0 && Pitch() >= 30) bike->tilt = 1;
                if (wheelie && bike->tilt == 1 && Pitch() < 10) bike->tilt = 0.5f, down = i;
            }
            const std::string ride = (wheelie ? "a wheelie, " : "throttle alone, ") + Describe(stats);
            EXPECT_LT(highest, wheelie ? 60 : 15) << ride;
            EXPECT_TRUE(!wheelie || down >= 0) << "the front comes down within 3 s, " << ride;
            EXPECT_LT(std::abs(Pitch()), 20) << "and the bike rides on, " << ride;
            EXPECT_FALSE(bike->died()) << ride;
        }
    }
}

}  // namespace
}  // namespace mv8k::vehicles
