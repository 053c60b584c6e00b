// The sample canyon built from the shared templates: loaded headless, ridden through by a bike.
#include <cmath>
#include <vector>

#include "app/events/game_events_registry.h"
#include "app/events/race_game_event_data.h"
#include "engine/assets/scene_content.h"
#include "engine/core/event.h"
#include "forms/rendering/camera_render_request.h"
#include "race/objects/props.h"
#include "race/objects/race_utils.h"
#include "race/objects/track_points.h"
#include "race/register_types.h"
#include "vehicles/bike_fixture.h"

namespace mv8k::race {
namespace {

// Loads a whole level for each test and checks it as built content. One test inspects its triggers
// and checkpoints at rest; the other rides a real bike along it, steering anew before every step
// until the finish event arrives. Game events reach the tests through plain functions that add to
// a shared tally, which SetUp clears before it subscribes them and loads the level.
struct Passages {
    int starts = 0, checkpoints = 0, finishes = 0;
};
Passages passages;
void OnStart(const RaceStartEnterGameEventData&) {
    ++passages.starts;
}
void OnCheckpoint(const RaceCheckpointEnterGameEventData&) {
    ++passages.checkpoints;
}
void OnSampleFinish(const app::RaceFinishEnterGameEventData&) {
    ++passages.finishes;
}

class SampleLevelTest : public vehicles::BikeTest {
protected:
    // Types are registered before the level is built, because it contains race components. A
    // failed assertion here keeps the test body from running, so the tests use the level without
    // checking it for null.
    void SetUp() override {
        BikeTest::SetUp();
        RegisterTypes();
        passages = {};
        gameEvents += app::GameEventsRegistry::Subscribe(&OnStart);
        gameEvents += app::GameEventsRegistry::Subscribe(&OnCheckpoint);
        gameEvents += app::GameEventsRegistry::Subscribe(&OnSampleFinish);
        level = engine::SceneContent::Instantiate("levels/samples/SampleCanyon");
        ASSERT_NE(level, nullptr);
    }
    engine::SceneObject* level = nullptr;
    engine::Subscriptions gameEvents;
};

TEST_F(SampleLevelTest, TriggersStayOffTheGroundAndCheckpointsHoldTheirRespawnSpot) {
    Step();
    std::vector<engine::Collider*> colliders;
    level->GetComponentsInChildren(colliders, true);
    int triggers = 0;
    for (engine::Collider* collider : colliders) {
        if (!collider->isTrigger()) continue;
        ++triggers;
        const int layer = collider->sceneObject().layer();
        EXPECT_TRUE(layer != 0 && layer != forms::SceneObjectLayers::Land)
            << collider->sceneObject().name() << " on layer " << layer;
    }
    // Without a minimum, a level that lost its triggers would pass the loop above unnoticed.
    EXPECT_GE(triggers, 6);
    std::vector<RideCheckpoint*> checkpoints;
    level->GetComponentsInChildren(checkpoints);
    ASSERT_FALSE(checkpoints.empty());
    for (RideCheckpoint* checkpoint : checkpoints) {
        // The bike put back at the checkpoint, its own trigger sphere (0.5) included, lies inside.
        const engine::Bounds box = checkpoint->GetComponent<engine::Collider>()->bounds();
        const glm::vec3 spot = checkpoint->transform().position();
        // Half a unit up, down, ahead and back from the respawn spot. The sideways direction is
        // not probed.
        for (glm::vec3 side :
             {glm::vec3(0, 0.5f, 0), glm::vec3(0, -0.5f, 0), glm::vec3(0, 0, 0.5f), glm::vec3(0, 0, -0.5f)})
            EXPECT_TRUE(box.Contains(spot + side)) << checkpoint->sceneObject().name();
    }
}

TEST_F(SampleLevelTest, BikeRidesFromTheStartThroughTheCheckpointToTheFinish) {
    auto* start = level->GetComponentInChildren<RideStartPoint>();
    ASSERT_NE(start, nullptr);
    Spawn(vehicles::Stats(0.5f));
    vehicle->transform().SetPosition(start->respawn->position());
    // Finding the crate before the ride gives its absence afterwards a meaning.
    auto* crate = level->GetComponentInChildren<Breakable>();
    ASSERT_NE(crate, nullptr);
    // Full throttle, the rider leaning against the pitch so that the bike lands on its wheels.
    float furthest = 0;
    // 3000 steps of 0.02 s allow the ride 60 s; the loop ends early once the finish is counted.
    for (int i = 0; i < 60 * 50 && passages.finishes == 0; ++i) {
        bike->throttle = 1;
        const float rise = -glm::degrees(Frame().angularVelocity().x);
        // 0.5 is the neutral lean. A pitch of 10 degrees with a rise of 10 degrees per second
        // gives 0.5 + 0.3 + 0.1 = 0.9; the second term reacts to the turning before the pitch has
        // built up. Steeper angles are clamped to the 0 to 1 range.
        bike->tilt = std::clamp(0.5f + 0.03f * Pitch() + 0.01f * rise, 0.0f, 1.0f);
        Step();
        furthest = std::max(furthest, Frame().position().z);
        ASSERT_FALSE(bike->died()) << "crashed at z " << Frame().position().z;
    }
    EXPECT_EQ(passages.starts, 1);
    EXPECT_EQ(passages.checkpoints, 1);
    EXPECT_EQ(passages.finishes, 1) << "got as far as z " << furthest;
    EXPECT_EQ(level->GetComponentInChildren<Breakable>(), nullptr) << "the crate broke";
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace mv8k::race
