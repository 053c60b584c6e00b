// Level objects on their own: which colliders count, what they do to bodies, and what they leave behind.
#include <string>
#include <vector>

#include "app/components/app_component_registry.h"
#include "app/events/game_events_registry.h"
#include "app/events/race_game_event_data.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "forms/rendering/camera_render_request.h"
#include "race/objects/camera_area.h"
#include "race/objects/force_zones.h"
#include "race/objects/hazards.h"
#include "race/objects/props.h"
#include "race/objects/race_utils.h"
#include "race/objects/reward_point.h"
#include "race/objects/scene_dressing.h"
#include "race/objects/track_points.h"
#include "race/objects/triggers.h"
#include "race/players/race_player_entry.h"
#include "race/players/race_player_manager.h"
#include "race/register_types.h"
#include "vehicles/bike_fixture.h"
#include "vehicles/body/moto.h"
#include "vehicles/constructor/vehicle_item_model.h"
#include "vehicles/physics/moto_dynamic.h"

namespace mv8k::race {
namespace {

struct Counts {
    int starts = 0, checkpoints = 0, finishes = 0;
};
Counts counts;
void CountStart(const RaceStartEnterGameEventData&) {
    ++counts.starts;
}
void CountCheckpoint(const RaceCheckpointEnterGameEventData&) {
    ++counts.checkpoints;
}
void CountFinish(const app::RaceFinishEnterGameEventData&) {
    ++counts.finishes;
}

class LevelObjectsTest : public vehicles::BikeTest {
protected:
    // The base fixture is set up first, then the race types are registered. The counters outlive a
    // single test, so they go back to 0 here before anything can raise them.
    void SetUp() override {
        BikeTest::SetUp();
        RegisterTypes();
        counts = {};
        app::GameEventsRegistry::Subscribe(&CountStart);
        app::GameEventsRegistry::Subscribe(&CountCheckpoint);
        app::GameEventsRegistry::Subscribe(&CountFinish);
    }

    // A stand-in bike: its root with the bike's behaviours, its own trigger, a wheel and a ragdoll bone.
    struct FakeBike {
        vehicles::Moto* moto;
        engine::Collider *trigger, *wheel, *bone;
    };
    // Moto sits on the root and the three colliders on children of it, so code that is handed a
    // part can find the bike by walking up the parents. The struct holds plain pointers and owns
    // nothing.
    FakeBike MakeBike() {
        auto& root = engine::SceneObject::Create("#PhysicsRoot");
        root.AddComponent<vehicles::VehiclePhysicsRoot>();
        auto* moto = &root.AddComponent<vehicles::Moto>();
        // Every part gets the same sphere collider, so apart from the name the layer is what tells
        // a trigger, a wheel and a bone from one another.
        const auto part = [&](const char* name, int layer) -> engine::Collider* {
            auto& object = engine::SceneObject::Create(name, &root.transform());
            object.SetLayer(layer);
            return &object.AddComponent<engine::SphereCollider>();
        };
        // A braced list is evaluated left to right, so this order must match the fields of
        // FakeBike: moto, trigger, wheel, bone.
        return {moto, part("BikeTrigger", forms::SceneObjectLayers::BikeTrigger),
                part("Wheel", forms::SceneObjectLayers::Bike), part("Bone", forms::SceneObjectLayers::Rider)};
    }
    // The box goes on before T, so it is already there when T is added. Tests fetch the same box
    // again to resize it or to pass it in as a visitor.
    template <class T>
    T& Point(const char* name) {
        auto& object = engine::SceneObject::Create(name);
        object.AddComponent<engine::BoxCollider>();
        return object.AddComponent<T>();
    }
};

TEST_F(LevelObjectsTest, TrackPointsCountOnlyTheLiveBikesOwnTrigger) {
    auto& start = Point<RideStartPoint>("Start");
    auto& checkpoint = Point<RideCheckpoint>("Checkpoint");
    auto& finish = Point<RideFinishPoint>("Finish");
    // Point sets neither a layer nor the trigger flag, so what the next checks find after this
    // step was set by the track points themselves.
    Step();
    for (auto* point : std::initializer_list<engine::Component*>{&start, &checkpoint, &finish})
        EXPECT_EQ(point->sceneObject().layer(), forms::SceneObjectLayers::Detector);
    EXPECT_TRUE(checkpoint.GetComponent<engine::Collider>()->isTrigger());

    FakeBike bike = MakeBike();
    // Six entries in total, two colliders into three points. The counters only rise, so a sum of 0
    // proves that none of the six was counted.
    for (engine::Collider* other : {bike.wheel, bike.bone}) {
        start.OnTriggerEnter(*other);
        checkpoint.OnTriggerEnter(*other);
        finish.OnTriggerEnter(*other);
    }
    EXPECT_EQ(counts.starts + counts.checkpoints + counts.finishes, 0) << "wheels and bones do not count";

    // A dead bike still starts the race, but passes checkpoints and the finish without effect.
    bike.moto->OnDie();
    // Two entries but one start expected: the start point ignores the second.
    start.OnTriggerEnter(*bike.trigger);
    start.OnTriggerEnter(*bike.trigger);
    checkpoint.OnTriggerEnter(*bike.trigger);
    finish.OnTriggerEnter(*bike.trigger);
    EXPECT_EQ(counts.starts, 1);
    EXPECT_EQ(counts.checkpoints + counts.finishes, 0);

    // The checkpoint and finish are the ones the dead bike has just gone through, so this also
    // shows that a dead pass does not use them up.
    FakeBike live = MakeBike();
    // Going through twice would give 2 and 2 if the points did not remember being passed.
    for (int i = 0; i < 2; ++i) {
        checkpoint.OnTriggerEnter(*live.trigger);
        finish.OnTriggerEnter(*live.trigger);
    }
    EXPECT_EQ(counts.checkpoints, 1);
    EXPECT_EQ(counts.finishes, 1);
    // Both flags are read before any step, so they must be set within the entry call itself.
    EXPECT_TRUE(checkpoint.destroyed() && finish.isFinished());
    // The handle is taken while the finish still exists; after the step the reference may no
    // longer be used, but the handle can still be asked.
    const engine::Handle<RideFinishPoint> finished(&finish);
    Step();
    EXPECT_FALSE(finished.isAlive()) << "the finish removes itself once passed";
}

int claims = 0;
void CountClaim(const RaceRewardClaimGameEventData&) {
    ++claims;
}

TEST_F(LevelObjectsTest, RewardPointsGoToALiveBikeOnceAndFlyAfterIt) {
    claims = 0;
    app::GameEventsRegistry::Subscribe(&CountClaim);
    auto& point = Point<RaceRewardPoint>("Reward");
    auto& visual = engine::SceneObject::Create("Visual", &point.transform());
    point.follower = &visual.AddComponent<SmoothFollower>();
    int collected = 0;
    // The point's own event is counted apart from the game-wide claim, and both must come to 1.
    // The subscription is kept in a local so that it lasts for the whole test.
    auto subscription = point.collected.Subscribe([&] { ++collected; });
    Step();

    FakeBike dead = MakeBike();
    dead.moto->OnDie();
    point.OnTriggerEnter(*dead.trigger);
    EXPECT_EQ(claims, 0) << "a dead bike passes through";

    auto& vehicle = engine::SceneObject::Create("Vehicle");
    FakeBike bike = MakeBike();
    // Physics root and visual root both hang under Vehicle, so destroying that one object later
    // takes the follower's target away together with the bike.
    bike.moto->transform().SetParent(&vehicle.transform());
    auto& bikeVisual = engine::SceneObject::Create("@VisualRoot", &vehicle.transform());
    bikeVisual.AddComponent<vehicles::VehicleVisualRoot>();
    // The reward is left where it was created, at the origin, so the visual starts about 6.1 away
    // (the root of 1 + 36). Ending within 1.0 means it really flew.
    bikeVisual.transform().SetPosition({0, 1, 6});
    // The race's player list tells which visual root belongs to the bike.
    auto players = std::make_shared<RacePlayerManager>();
    auto entry = players->AddLocalPlayer();
    entry->vehiclePhysicsRoot = &bike.moto->transform();
    entry->vehicleVisualRoot = &bikeVisual.transform();
    entry->isAlive = true;
    app::AppComponentRegistry::AddComponent(players);
    // The wheel comes first on purpose: unlike track points, a reward accepts it. The bike's
    // trigger then follows and must not claim again.
    point.OnTriggerEnter(*bike.wheel);
    point.OnTriggerEnter(*bike.trigger);
    EXPECT_EQ(claims, 1) << "any part of a live bike picks it up, once";
    EXPECT_EQ(collected, 1);
    Run(1);
    EXPECT_LT(glm::distance(visual.transform().position(), glm::vec3(0, 1, 6)), 1.0f) << "flies after the bike";
    // With the bike gone the follower stops where it is.
    engine::ObjectStore::Instance().Destroy(vehicle);
    Step();
    // The position is taken after a step without the target and compared exactly, so even a small
    // remaining drift would fail.
    const glm::vec3 stopped = visual.transform().position();
    Run(0.3f);
    EXPECT_EQ(visual.transform().position(), stopped);
    // Takes the player list out of the shared registry again; the local pointer keeps it alive
    // until then.
    app::AppComponentRegistry::RemoveComponent(players.get());
}

TEST_F(LevelObjectsTest, WaterSlowsLiftsAndLetsGo) {
    auto& water = Point<Water>("Water");
    water.transform().SetPosition({0, -2, 0});
    water.GetComponent<engine::BoxCollider>()->SetSize({4, 4, 4});  // surface at y 0
    Step();
    // The box spans y -4 to 0 and x -2 to 2. A depth of 1 gives 25 and a depth of 3 gives 50, not
    // 75, so lift does not keep growing in proportion. Half a unit above the surface, or beside
    // the box at x 5, there is none.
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
    // Gravity is switched off beforehand so that finding it on after the entry shows the water did
    // it.
    partBody.SetUseGravity(false);
    auto& partCollider = part.AddComponent<engine::SphereCollider>();
    water.OnTriggerEnter(crateCollider);
    water.OnTriggerEnter(partCollider);
    // The loose crate is slowed to drag 10, while a part below a MotoDynamic gets just 0.5, so the
    // water tells bikes from other bodies by looking up the parents.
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
    // A body at rest must not fall asleep here, or it could stop being simulated before a zone
    // pushes it.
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
    // Crate, bike, stream and flow stand at least 50 apart, so no real overlap raises a hook and
    // the entries are exactly those called below.
    crate.transform().SetPosition({50, 0, 0});
    auto& bike = engine::SceneObject::Create("Bike");
    bike.AddComponent<vehicles::MotoDynamic>();
    bike.transform().SetPosition({-50, 0, 0});
    engine::Rigidbody& frame = FloatingBody("Frame", &bike.transform());
    // Second has a collider but no body of its own, so it belongs to Frame's body. That gives the
    // flow two colliders for one body.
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
    // One push of 10 over a 0.02 s step gives 0.2. For the frame 15 gives 0.3, where a push for
    // each of its two colliders would give 0.6.
    EXPECT_NEAR(crate.velocity().x, 10 * 0.02f, 1e-4f);
    EXPECT_NEAR(frame.velocity().z, 15 * 0.02f, 2e-3f);
    flow.OnTriggerExit(secondCollider);
    // Taken after the exit. With no gravity acting, an unpushed body must keep exactly this
    // velocity, though frameCollider never left the flow. The crate, still in the stream, goes on
    // from 0.2 to 0.4.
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
    // The contact is made by hand and names just the other body.
    touch.rigidbody = &crate;
    pusher.OnCollisionEnter(touch);
    EXPECT_EQ(joint.targetPosition, glm::vec3(0, 1, 0));
    pusher.OnCollisionExit(touch);
    // No contact is left from here on. The target still holds at 0.2 s and is back at zero by 0.26
    // s, so the delay ends between the two.
    Run(0.2f);
    EXPECT_EQ(joint.targetPosition, glm::vec3(0, 1, 0)) << "held for the delay after the last contact";
    Run(0.06f);
    EXPECT_EQ(joint.targetPosition, glm::vec3(0));
}

TEST_F(LevelObjectsTest, CameraAreasBlendInOrderAndLeaveWhenDisabled) {
    // With no area entered, a camera position comes back unchanged.
    EXPECT_EQ(CameraArea::Check({10, 1, 2}), glm::vec3(10, 1, 2));
    auto& area = Point<CameraArea>("Area");
    Step();
    area.OnTriggerEnter(*area.GetComponent<engine::Collider>());
    Run(0.5f);
    // The blend time may be one 0.02 s step off, so the weight is read from the area rather than
    // taken as 0.5.
    ASSERT_NEAR(area.time(), 0.5f, 0.021f);
    const float weight = area.time();
    // At weight 0.5 an x of 10 becomes 12.5, on its way to 15 at full weight. An x of 20 is left
    // alone, so the area raises the value but does not pull it down.
    EXPECT_FLOAT_EQ(CameraArea::Check({10, 1, 2}).x, 10 + 5 * weight);
    EXPECT_FLOAT_EQ(CameraArea::Check({20, 1, 2}).x, 20);
    area.OnTriggerExit(*area.GetComponent<engine::Collider>());
    // The time built up was about 0.5 s, so 0.6 s of fading is enough to reach zero and drop the
    // area from the list.
    Run(0.6f);
    EXPECT_TRUE(CameraArea::current().empty()) << "faded out and gone";
    area.OnTriggerEnter(*area.GetComponent<engine::Collider>());
    Run(1.2f);
    // Disabled while the visitor is still inside and with no step after it: the area must leave at
    // once, without an exit or a fade.
    area.SetEnabled(false);
    EXPECT_EQ(CameraArea::Check({10, 1, 2}), glm::vec3(10, 1, 2));
}

TEST_F(LevelObjectsTest, BreakableBreaksOnceAndLeavesItsWreck) {
    auto& prop = Point<Breakable>("Crate");
    prop.transform().SetPosition({0, 1, 3});
    auto& wreck = engine::SceneObject::Create("Wreck", &prop.transform());
    // Wreck and splinter are inactive children that serve as templates. The break must leave
    // copies, which is why the search below looks for a root named Wreck(Clone).
    wreck.SetActive(false);
    auto& splinter = engine::SceneObject::Create("Splinter", &prop.transform());
    splinter.SetActive(false);
    prop.ruine = &wreck;
    prop.fragments = {&splinter.AddComponent<Fragment>()};
    const engine::Handle<Breakable> handle(&prop);
    Step();
    // Two ways to break the prop, both before the next step. If the second counted, there would be
    // 20 fragments and two wrecks.
    prop.OnTriggerEnter(*prop.GetComponent<engine::Collider>());
    prop.Activate();
    Step();
    std::vector<Fragment*> fragments;
    std::vector<engine::SceneObject*> wrecks;
    for (engine::SceneObject* root : engine::SceneManager::Instance().activeScene().roots()) {
        root->GetComponentsInChildren(fragments);
        if (root->name() == "Wreck(Clone)") wrecks.push_back(root);
    }
    EXPECT_EQ(fragments.size(), 10u);
    ASSERT_EQ(wrecks.size(), 1u) << "broken once";
    EXPECT_EQ(wrecks[0]->transform().position(), glm::vec3(0, 1, 3));
    EXPECT_FALSE(handle.isAlive()) << "the prop is gone";
    const engine::Handle<Fragment> piece(fragments[0]);
    // The launch speed is not fixed here, so the fall is measured from the current one: half a
    // second should take off about 4.9.
    const float speed = piece->velocity.y;
    Run(0.5f);
    EXPECT_NEAR(piece->velocity.y, speed - 9.81f * 0.5f, 0.05f) << "fragments fall";
    Run(5);
    // The list gathers over several roots, so the old pointers, dead by now, must go before the
    // second search.
    fragments.clear();
    for (engine::SceneObject* root : engine::SceneManager::Instance().activeScene().roots())
        root->GetComponentsInChildren(fragments);
    EXPECT_TRUE(fragments.empty()) << "and vanish after 5 s";
}

TEST_F(LevelObjectsTest, TriggersSwitchAndReportWhatIsMissing) {
    auto& enabler = Point<EnablerTrigger>("Enabler");
    auto& both = engine::SceneObject::Create("Both");
    auto& off = engine::SceneObject::Create("Off");
    // The object named Both is in the two lists and ends up active, so enabling has to come after
    // disabling. The second entry must not flip anything back.
    enabler.toDisable = {&both, &off};
    enabler.toEnable = {&both};
    for (int i = 0; i < 2; ++i) enabler.OnTriggerEnter(*enabler.GetComponent<engine::Collider>());
    EXPECT_TRUE(both.activeSelf());
    EXPECT_FALSE(off.activeSelf());

    auto& tween = Point<TweenTrigger>("Tween");
    tween.OnTriggerEnter(*tween.GetComponent<engine::Collider>());
    Step();
    ASSERT_EQ(errors.size(), 2u);
    for (const std::string& error : errors) EXPECT_NE(error.find("Tweener object not set"), std::string::npos);
    // These errors were wanted; the list is emptied so that they do not linger into the next part.
    errors.clear();

    // Fireworks with no ground within reach remove themselves; over ground they stand on it.
    const engine::Handle<Piro> floating(&Point<Piro>("Floating"));
    floating->transform().SetPosition({0, 500, 0});
    floating->sceneObject().SetLayer(forms::SceneObjectLayers::Detector);  // its own trigger is no ground
    // The slab is 1 high and centred at -0.5, so its top lies at y 0, where the firework placed at
    // 2 should end up.
    Land("Ground", {0, -0.5f, 40}, {4, 1, 4});
    auto& standing = Point<Piro>("Standing");
    standing.transform().SetPosition({0, 2, 40});
    standing.sceneObject().SetLayer(forms::SceneObjectLayers::Detector);
    Step();
    Step();
    EXPECT_FALSE(floating.isAlive());
    ASSERT_TRUE(standing.isAlive());
    EXPECT_NEAR(standing.transform().position().y, 0, 1e-4f);
}

TEST_F(LevelObjectsTest, DressingFadesOnRealTimeAndGlowsAtItsFloor) {
    auto& plane = engine::SceneObject::Create("Plane");
    plane.SetActive(false);  // as content builds it: fields first, then the hooks
    auto& renderer = plane.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(&engine::ObjectStore::Instance().New<engine::Material>());
    auto& fader = plane.AddComponent<Fader>();
    fader.plane = &renderer;
    plane.SetActive(true);
    Step();
    ASSERT_NE(fader.material(), nullptr);
    EXPECT_EQ(fader.material()->color, (engine::Color{0, 0, 0, 0}));
    // No step follows, so alpha must go from 0 to 1 inside the call.
    fader.FadeIn(0);
    EXPECT_EQ(fader.material()->color, (engine::Color{0, 0, 0, 1})) << "a fade of no time ends at once";

    auto& glow = plane.AddComponent<EmissionColorAnimation>();
    // With both ends equal the strength stays at 0.5 throughout, so the result does not depend on
    // how long the animation has run.
    glow.from = glow.to = 0.5f;
    glow.baseColor = {1, 0.5f, 0, 1};
    Run(0.3f);
    // The standard linear-to-sRGB curve turns 0.5 into about 0.735. The base colour is multiplied
    // in afterwards: green is 0.5 * 0.735 = 0.368, whereas converting 0.25 would give 0.537.
    const float gamma = 1.055f * std::pow(0.5f, 1 / 2.4f) - 0.055f;
    EXPECT_NEAR(renderer.material().emission.r, gamma, 1e-5f);
    EXPECT_NEAR(renderer.material().emission.g, 0.5f * gamma, 1e-5f);
}

}  // namespace
}  // namespace mv8k::race
