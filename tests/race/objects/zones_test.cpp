// Water, force zones and camera areas: what they do to bodies and to the camera while something is inside.
#include "level_objects_fixture.h"

namespace mv8k::race {
namespace {

using testing_race::LevelObjectsTest;

TEST_F(LevelObjectsTest, WaterSlowsLiftsAndLetsGo) {
    auto& water = Point<Water>("Water");
    water.transform().SetPosition({0, -2, 0});
    water.GetComponent<engine::BoxCollider>()->SetSize({4, 4, 4});  // surface at y 0
    Step();
    const struct {
        glm::vec3 at;
        float lift;
    } lifts[] = {{{0, -1, 0}, 25}, {{0, -3, 0}, 50}, {{0, 0.5f, 0}, 0}, {{5, -1, 0}, 0}};
    for (const auto& l : lifts) EXPECT_FLOAT_EQ(water.LiftAt(l.at).y, l.lift) << l.at.y;

    auto& crate = engine::SceneObject::Create("Crate");
    auto& crateBody = crate.AddComponent<engine::Rigidbody>();
    auto& crateCollider = crate.AddComponent<engine::BoxCollider>();
    auto& bike = engine::SceneObject::Create("Bike");
    bike.AddComponent<vehicles::MotoDynamic>();
    auto& part = engine::SceneObject::Create("Part", &bike.transform());
    auto& partBody = part.AddComponent<engine::Rigidbody>();
    partBody.SetUseGravity(false);
    auto& partCollider = part.AddComponent<engine::SphereCollider>();
    water.OnTriggerEnter(crateCollider);
    water.OnTriggerEnter(partCollider);
    EXPECT_EQ(crateBody.drag(), 10);
    EXPECT_EQ(partBody.drag(), 0.5f);
    EXPECT_TRUE(partBody.useGravity());
    water.OnTriggerExit(crateCollider);
    EXPECT_EQ(crateBody.drag(), 0.05f);
}

// Bodies without gravity, so that a step's change of velocity is what the zones gave.
engine::Rigidbody& FloatingBody(const char* name, engine::Transform* parent = nullptr) {
    auto& object = engine::SceneObject::Create(name, parent);
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    body.SetSleepThreshold(0);
    object.AddComponent<engine::SphereCollider>();
    return body;
}

TEST_F(LevelObjectsTest, ForceZonesPushEachBodyOncePerStep) {
    auto& stream = Point<Stream>("Stream");
    stream.localForse = {0, 0, 10};
    stream.transform().SetEulerAngles({0, 90, 0});  // its own z is world x
    auto& flow = Point<Flow>("Flow");
    flow.transform().SetPosition({0, 0, 100});
    engine::Rigidbody& crate = FloatingBody("Crate");
    crate.transform().SetPosition({50, 0, 0});
    auto& bike = engine::SceneObject::Create("Bike");
    bike.AddComponent<vehicles::MotoDynamic>();
    bike.transform().SetPosition({-50, 0, 0});
    engine::Rigidbody& frame = FloatingBody("Frame", &bike.transform());
    auto& second = engine::SceneObject::Create("Second", &frame.transform());
    auto& secondCollider = second.AddComponent<engine::SphereCollider>();
    engine::Collider& crateCollider = *crate.GetComponent<engine::Collider>();
    engine::Collider& frameCollider = *frame.GetComponent<engine::Collider>();
    Step();

    // The same collider twice in the stream counts twice, but its body is pushed once; after one exit still.
    stream.OnTriggerEnter(crateCollider);
    stream.OnTriggerEnter(crateCollider);
    stream.OnTriggerExit(crateCollider);
    // Two colliders of one bike in the flow push it once; when one leaves, the bike is no longer pushed.
    flow.OnTriggerEnter(frameCollider);
    flow.OnTriggerEnter(secondCollider);
    Step();
    EXPECT_NEAR(crate.velocity().x, 10 * 0.02f, 1e-4f);
    EXPECT_NEAR(frame.velocity().z, 15 * 0.02f, 2e-3f);
    flow.OnTriggerExit(secondCollider);
    const glm::vec3 before = frame.velocity();
    Step();
    EXPECT_EQ(frame.velocity(), before);
    EXPECT_NEAR(crate.velocity().x, 2 * 10 * 0.02f, 1e-4f);

    auto& pushing = engine::SceneObject::Create("Pusher");
    pushing.SetActive(false);  // as content builds it: the whole object, then the hooks
    pushing.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    auto& joint = pushing.AddComponent<engine::ConfigurableJoint>();
    auto& pusher = pushing.AddComponent<PushForce>();
    pusher.touchedPosition = {0, 1, 0};
    pushing.SetActive(true);
    engine::Collision touch;
    touch.rigidbody = &crate;
    pusher.OnCollisionEnter(touch);
    EXPECT_EQ(joint.targetPosition, glm::vec3(0, 1, 0));
    pusher.OnCollisionExit(touch);
    Run(0.2f);
    EXPECT_EQ(joint.targetPosition, glm::vec3(0, 1, 0)) << "held for the delay after the last contact";
    Run(0.06f);
    EXPECT_EQ(joint.targetPosition, glm::vec3(0));
}

TEST_F(LevelObjectsTest, CameraAreasBlendInOrderAndLeaveWhenDisabled) {
    EXPECT_EQ(CameraArea::Check({10, 1, 2}), glm::vec3(10, 1, 2));
    auto& area = Point<CameraArea>("Area");
    Step();
    area.OnTriggerEnter(*area.GetComponent<engine::Collider>());
    Run(0.5f);
    ASSERT_NEAR(area.time(), 0.5f, 0.021f);
    const float weight = area.time();
    EXPECT_FLOAT_EQ(CameraArea::Check({10, 1, 2}).x, 10 + 5 * weight);
    EXPECT_FLOAT_EQ(CameraArea::Check({20, 1, 2}).x, 20);
    area.OnTriggerExit(*area.GetComponent<engine::Collider>());
    Run(0.6f);
    EXPECT_TRUE(CameraArea::current().empty()) << "faded out and gone";
    area.OnTriggerEnter(*area.GetComponent<engine::Collider>());
    Run(1.2f);
    area.SetEnabled(false);
    EXPECT_EQ(CameraArea::Check({10, 1, 2}), glm::vec3(10, 1, 2));
}

}  // namespace
}  // namespace mv8k::race
