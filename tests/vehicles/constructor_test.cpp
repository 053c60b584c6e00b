// The constructor's two halves of a bike, its components, the sync points that tie the halves, and the
// behaviours of the built bike.
#include "bike_fixture.h"
#include "engine/core/event.h"
#include "engine/physics/joint.h"
#include "vehicles/body/moto.h"
#include "vehicles/body/moto_rider.h"
#include "vehicles/bones/bone_collection.h"
#include "vehicles/bones/sync_points.h"
#include "vehicles/constructor/vehicle_constructor_components.h"
#include "vehicles/constructor/vehicle_constructor_utils.h"
#include "vehicles/constructor/vehicle_item_model.h"
#include "vehicles/physics/moto_chain.h"
#include "vehicles/view/moto_skin.h"

namespace mv8k::vehicles {
namespace {

using engine::SceneObject;
using engine::Transform;

// Checks how part data becomes a physics half and a visual half, how joints and sync points tie
// bodies and drawn pieces together, and how the finished bike reacts to input, hits, death and
// missing parts. Several tests spawn a bike on flat land and step the frame loop; others build a
// few objects by hand and call the constructor's utilities directly. Rider, wheels and chain are
// also fed made-up collisions and motor values, so that limits can be tested without riding up to
// them. The errors and warnings gathered by the fixture are part of what is expected.
TEST_F(BikeTest, BuildsAPhysicsHalfOfBodiesAndAVisualHalfOfPiecesOnPoints) {
    Flat();
    Spawn(Stats(0.5f));
    Step();
    Transform& physics = physicsRoot->transform();
    auto* visual = vehicle->GetComponentInChildren<VehicleVisualRoot>();
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(physics.sceneObject().name(), "#PhysicsRoot");
    EXPECT_EQ(visual->sceneObject().name(), "@VisualRoot");
    for (const char* point : {"FrontForkMount", "RearForkMount", "ShockTop"}) {
        EXPECT_EQ(FindDeep(physics, point), nullptr) << point << ": points leave the physics half";
        EXPECT_NE(FindDeep(visual->transform(), point), nullptr) << point;
    }
    std::vector<engine::Rigidbody*> bodies;
    visual->sceneObject().GetComponentsInChildren(bodies, true);
    EXPECT_TRUE(bodies.empty()) << "the visual half has no bodies";
    EXPECT_EQ(Bodies().size(), 6u);
    for (engine::Rigidbody* body : Bodies()) {
        // The frame is skipped, so the test makes no claim about where it hangs; the other bodies
        // must be direct children of the root.
        if (body == &Frame()) continue;
        EXPECT_EQ(body->transform().parent(), &physics) << body->sceneObject().name() << " sits on the root";
    }
    // The drawn sliding end of the fork and the drawn wheel hang where the physics ones are.
    Run(1);
    Transform* drawnWheel = FindDeep(visual->transform(), "FrontWheel");
    ASSERT_NE(drawnWheel, nullptr);
    // Index 1 is the front wheel. The half-centimetre allowance is measured after a second of
    // running, so the drawn wheel has to follow the physics one and not just start in the same
    // place.
    EXPECT_LT(glm::distance(drawnWheel->position(), bike->wheels()[1].wheel->transform().position()), 0.005f);
    auto* reference = drawnWheel->GetComponent<VehiclePartReference>();
    ASSERT_NE(reference, nullptr);
    // Spawn was given no part names, so this also pins WheelsScout as the default for the wheels.
    EXPECT_EQ(reference->partId, RecordHash(app::DBList::GetItem<VehiclePartInfo>("WheelsScout").get()));
}

TEST_F(BikeTest, AJointComponentTiesItsPointToTheNamedBody) {
    auto& point = SceneObject::Create("Pivot");
    point.transform().SetPosition({0, 1, 2});
    auto& joint = point.AddComponent<engine::HingeJoint>();
    joint.SetAnchor({0, 0.5f, 0});
    auto& body = SceneObject::Create("Arm");
    body.transform().SetPosition({0, 0, 2});
    auto& rigidbody = body.AddComponent<engine::Rigidbody>();
    BoneCollection bodies(true);
    bodies.AddBone(point.transform(), false);
    bodies.AddBone(body.transform(), false);
    // The refused bone also logs a warning, which is counted at the end of the test.
    EXPECT_FALSE(bodies.AddBone(body.transform(), "arm", false)) << "names without case are one";
    auto& component = point.AddComponent<VehicleConstructorComponentJoint>();
    // Both names differ in case from the objects "Pivot" and "Arm", so the lookup has to ignore
    // case.
    component.jointPointName = "pivot";
    component.connectedBodyName = "ARM";
    component.Init(point.transform(), bodies);
    EXPECT_EQ(joint.connectedBody(), engine::Handle<engine::Rigidbody>(rigidbody));
    EXPECT_FALSE(joint.autoConfigureConnectedAnchor());
    // The anchor is the same world point seen from the body: the point at (0, 1, 2) plus its
    // anchor (0, 0.5, 0) is (0, 1.5, 2), and less the arm's position (0, 0, 2) that leaves (0,
    // 1.5, 0).
    EXPECT_EQ(joint.connectedAnchor(), glm::vec3(0, 1.5f, 0));

    // An unknown body name is reported through the log, and Init returns normally.
    component.connectedBodyName = "Nowhere";
    component.Init(point.transform(), bodies);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Bike setup doesnt have point with name \"Nowhere\"");
    EXPECT_EQ(warnings.size(), 1u) << "the duplicate bone";
}

// Writes down its priority when it is initialised, so the list shows the order of the calls.
// `order` must be set before Init runs.
struct OrderProbe : VehicleConstructorComponent {
    std::vector<int>* order = nullptr;
    void Init(Transform&, const BoneCollection&) override { order->push_back(priority); }
};

TEST_F(BikeTest, ComponentsRunByPriorityAndAnEmptyBikeStillHasBothRoots) {
    std::vector<int> order;
    auto& root = SceneObject::Create("Root");
    // Created out of order, so neither the order of creation nor its reverse gives the expected
    // -1, 2, 5.
    for (int priority : {5, -1, 2}) {
        auto& probe = SceneObject::Create("Probe", &root.transform()).AddComponent<OrderProbe>();
        probe.priority = priority;
        probe.order = &order;
    }
    // The last argument chooses which components run; this one lets them all through.
    VehicleConstructorUtils::InitVehicleConstructorComponents(root.transform(), BoneCollection(true),
                                                              [](const VehicleConstructorComponent&) { return true; });
    EXPECT_EQ(order, (std::vector<int>{-1, 2, 5}));

    // With no parts each half still gets a root of the right name, plus one warning. Physics is
    // built first, and the comparison below depends on that order.
    auto& physics = VehicleConstructorUtils::CreatePhysicsVehicle({});
    auto& visual = VehicleConstructorUtils::CreateVisualVehicle({});
    EXPECT_EQ(physics.sceneObject().name(), "#PhysicsRoot");
    EXPECT_EQ(visual.sceneObject().name(), "@VisualRoot");
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"No \"VehiclePhysicsRoot\" component", "No \"VehicleVisualRoot\" component"}));
}

TEST_F(BikeTest, SyncTargetsFollowOnlyTheirAxesAndLinkByNameWithoutCase) {
    auto& source = SceneObject::Create("FORK");
    source.transform().SetPosition({3, 4, 5});
    source.transform().SetLocalEulerAngles({20, 30, 0});
    auto& pointSource = source.AddComponent<SyncPointSource>();
    auto& visual = SceneObject::Create("Visual");
    auto& target = SceneObject::Create("fork", &visual.transform());
    target.transform().SetLocalPosition({-1, 0, 0});
    auto& sync = target.AddComponent<SyncPointTarget>();
    sync._positionAxis = static_cast<SyncPointAxis>(12);  // y and z
    sync._rotationAxis = SyncPointAxis::X;
    auto& sourceRoot = SceneObject::Create("Physics");
    // Both roots stand at the origin, so local and world positions are the same numbers in the
    // checks below.
    source.transform().SetParent(&sourceRoot.transform());
    // Called after the parenting, because it looks for sources under the first root and targets
    // under the second; "FORK" and "fork" must pair up.
    SyncPointUtils::ConnectPoints(sourceRoot.transform(), visual.transform());
    ASSERT_TRUE(pointSource.SyncTarget());
    // The source is at (3, 4, 5) and the target started at (-1, 0, 0): x keeps its own -1, while y
    // and z are taken over.
    EXPECT_EQ(target.transform().localPosition(), glm::vec3(-1, 4, 5));
    const glm::vec3 angles = target.transform().localEulerAngles();
    // Of the source's angles (20, 30, 0) only the 20 about x comes across; the 30 about y is
    // dropped.
    EXPECT_NEAR(angles.x, 20, 1e-3f);
    EXPECT_NEAR(angles.y, 0, 1e-3f);
}

TEST_F(BikeTest, TheControllerClampsItsInputsKillsOnceAndFallsApartOnDie) {
    Flat();
    Spawn(Stats(0.5f));
    Run(1);
    int deaths = 0;
    // The unary plus turns the handler into a plain function pointer, which can't capture, so it
    // reaches the local count through this static. `dying` is declared after `deaths` and so ends
    // before it.
    static int* counter = nullptr;
    counter = &deaths;
    engine::Subscription dying = app::GameEventsRegistry::Subscribe(+[](MotoDieGameEventData event) {
        ++*counter;
        EXPECT_NE(event.moto, nullptr);
    });
    // Both inputs are out of range, and the step writes the clamped values back into the fields:
    // 1.7 becomes 1 and -2 becomes 0.
    bike->tilt = 1.7f;
    bike->throttle = -2;
    Step();
    EXPECT_EQ(bike->tilt, 1);
    EXPECT_EQ(bike->throttle, 0);
    physicsRoot->Initialize();
    EXPECT_EQ(bike->wheels().size(), 2u) << "a second initialisation does not double the wheels";

    bike->Kill();
    bike->Kill();
    EXPECT_EQ(deaths, 1);
    bike->throttle = 1;
    Step();
    EXPECT_EQ(bike->rearWheel()->motor().targetVelocity, 0) << "a dead bike sets no motor";

    // Collected before the crash, while the controller that hands them out still exists.
    auto* rider = bike->riderRigidbody();
    MotoWheel* rear = bike->rearWheel();
    auto* moto = physicsRoot->GetComponent<Moto>();
    VehicleViewUtils::VehicleCrash(physicsRoot->sceneObject());
    EXPECT_TRUE(moto->isDead());
    EXPECT_FALSE(rider->sceneObject().activeSelf());
    EXPECT_EQ(rear->motor().force, 0);
    // Frame() reads through `bike`, so this has to come before the step after which the controller
    // is gone.
    EXPECT_EQ(Frame().constraints(), engine::RigidbodyConstraints::None);
    Step();
    EXPECT_EQ(physicsRoot->GetComponent<MotoDynamic>(), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(BikeTest, TheRiderDiesOfAHardHitOrOfALastingTouchOfCountedLand) {
    Flat();
    Spawn(Stats(0.5f));
    Step();
    auto* rider = bike->riderRigidbody()->GetComponent<MotoRider>();
    // The boxes lie well below the flat land, whose underside is at y = -1. They serve to name a
    // collider and a layer in the made-up collisions, not to be hit.
    auto& land = Land("Rock", {0, -5, 0}, {1, 1, 1});
    auto& other = Land("Cloud", {0, -8, 0}, {1, 1, 1});
    other.SetLayer(3);
    const auto hit = [](SceneObject& with, float speed) {
        engine::Collision collision;
        collision.collider = with.GetComponent<engine::Collider>();
        collision.relativeVelocity = {0, -speed, 0};
        return collision;
    };
    rider->OnCollisionEnter(hit(other, 50));
    EXPECT_FALSE(bike->died()) << "a layer outside the mask never kills";
    // Moves the clock on, so that the touch starts at a time above 0 and can be told from the -1
    // that means no touch.
    Run(0.2f);
    // A speed whose square is 74.9, about 8.65 m/s, is still survived on first touch, but it
    // starts the count and the timer.
    rider->OnCollisionEnter(hit(land, std::sqrt(74.9f)));
    EXPECT_FALSE(bike->died());
    EXPECT_EQ(rider->collisionsCount(), 1);
    // The count goes to 2 and back to 1. The timer must run on from the first touch, because one
    // contact remains.
    rider->OnCollisionEnter(hit(land, 1));
    rider->OnCollisionExit(hit(land, 1));
    EXPECT_GT(rider->collisionStartTime(), 0) << "one contact still lasts";
    // The touch has lasted 0.4 s at the first Stay and 0.6 s at the second, on either side of the
    // half-second limit.
    Run(0.4f);
    rider->OnCollisionStay(hit(land, 1));
    EXPECT_FALSE(bike->died());
    Run(0.2f);
    rider->OnCollisionStay(hit(land, 1));
    EXPECT_TRUE(bike->died()) << "over half a second";
    // The last contact ends, so the start time goes back to -1 even though the rider is already
    // dead.
    rider->OnCollisionExit(hit(land, 1));
    EXPECT_EQ(rider->collisionStartTime(), -1);
}

TEST_F(BikeTest, WheelMotorsBrakeAtTheThresholdAndTheChainPullsFromATenth) {
    Flat();
    Spawn(Stats(0.5f));
    Step();
    MotoWheel& rear = *bike->rearWheel();
    // The switch lies between these two calls: at 0.01 the motor holds with the given force of 40,
    // at 0.02 it spins freely with no force.
    rear.UpdateMotor(0.01f, 40);
    EXPECT_FALSE(rear.motor().freeSpin);
    EXPECT_EQ(rear.motor().force, 40);
    rear.UpdateMotor(0.02f, 40);
    EXPECT_TRUE(rear.motor().freeSpin);
    EXPECT_EQ(rear.motor().force, 0);
    auto* chain = physicsRoot->GetComponent<MotoChain>();
    ASSERT_NE(chain, nullptr);
    ASSERT_TRUE(chain->_wheelStarPoint) << "found by name on the swing arm";
    const glm::vec3 before = rear.body()->velocity();
    // 0.09 is just short of the tenth from which the chain pulls, so the rear wheel's speed along
    // the track should hardly change.
    chain->UpdateMotor(24, 0.09f);
    // Steps the physics world directly, without the frame loop or the clock, so the result belongs
    // to the chain call just made.
    engine::PhysicsWorld::Instance().Step(0.02f);
    const glm::vec3 idle = rear.body()->velocity();
    EXPECT_LT(std::abs(idle.z - before.z), 0.02f);
}

TEST_F(BikeTest, ABikeMissingItsWheelsAndForksIsLoggedAndStillSteps) {
    Flat();
    // Built by hand and not through BikeData, which would fill the missing slots with default
    // parts.
    VehicleData data;
    auto body = app::DBList::GetItem<VehiclePartInfo>("BodyScout");
    data.parts.push_back(std::make_shared<VehiclePartData>(VehiclePartData{body, body->type()}));
    data.parts.push_back(std::make_shared<VehiclePartData>());  // an empty slot is skipped
    engine::SceneObject& built = VehiclesSpawnUtils::CreateVehicleWithConstructor(data);
    auto* dynamic = built.GetComponentInChildren<MotoDynamic>();
    ASSERT_NE(dynamic, nullptr);
    EXPECT_TRUE(dynamic->wheels().empty());
    // Half a second is many frames, yet the exact list below allows each message once, so a
    // missing part must not be logged on every step.
    dynamic->throttle = 1;
    Run(0.5f);
    EXPECT_EQ(errors, (std::vector<std::string>{"The bike has no rear wheel",
                                                "The chain misses its wheel, its engine or a sprocket"}));
}

TEST_F(BikeTest, TheSkinGraftsPartPiecesOntoTheBikesAnchors) {
    auto data = std::make_shared<VehicleData>();
    data->info = app::DBList::GetItem<VehicleInfo>("Trial");
    VehiclesUtils::CheckDefaultParts(*data);
    IVehicleSkin* skin = VehiclesUtils::CreateVehicleSkin(data);
    ASSERT_NE(skin, nullptr);
    Transform& root = skin->skinTransform();
    Transform* frame = root.Find("Frame");
    ASSERT_NE(frame, nullptr) << "a plain piece lands under the skin's root";
    Transform* arm = root.Find("@RearFork");
    ASSERT_NE(arm, nullptr);
    EXPECT_NE(arm->Find("WheelStarPoint"), nullptr) << "an anchor's children land under the same-named anchor";
    // The part views and Rebuild are reached through the concrete skin type.
    auto* moto = dynamic_cast<MotoSkin*>(skin);
    const std::size_t pieces = moto->currentPartViews().size();
    // The piece is destroyed behind the skin's back, so its list still refers to it. Rebuild has
    // to pass over the dead entry and end with as many pieces as before.
    engine::ObjectStore::Instance().DestroyImmediate(frame->sceneObject());
    moto->Rebuild();
    EXPECT_EQ(moto->currentPartViews().size(), pieces) << "a piece destroyed by hand is skipped";
}

}  // namespace
}  // namespace mv8k::vehicles
