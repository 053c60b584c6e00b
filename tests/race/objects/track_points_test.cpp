// Track points, level object sounds and reward points: which colliders count and what each one raises.
#include "engine/core/event.h"
#include "level_objects_fixture.h"

namespace mv8k::race {
namespace {

using testing_race::LevelObjectsTest;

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

// Counts the track points' events.
class TrackPointsTest : public LevelObjectsTest {
protected:
    // The shared setup runs first; the tally is then cleared before the handlers that feed it are
    // attached.
    void SetUp() override {
        LevelObjectsTest::SetUp();
        counts = {};
        gameEvents += app::GameEventsRegistry::Subscribe(&CountStart);
        gameEvents += app::GameEventsRegistry::Subscribe(&CountCheckpoint);
        gameEvents += app::GameEventsRegistry::Subscribe(&CountFinish);
    }
    // Holds the subscriptions as a member, so they last as long as the fixture of the running
    // test.
    engine::Subscriptions gameEvents;
};

TEST_F(TrackPointsTest, TrackPointsCountOnlyTheLiveBikesOwnTrigger) {
    auto& start = Point<RideStartPoint>("Start");
    auto& checkpoint = Point<RideCheckpoint>("Checkpoint");
    auto& finish = Point<RideFinishPoint>("Finish");
    Step();
    for (auto* point : std::initializer_list<engine::Component*>{&start, &checkpoint, &finish})
        EXPECT_EQ(point->sceneObject().layer(), forms::SceneObjectLayers::Detector);
    EXPECT_TRUE(checkpoint.GetComponent<engine::Collider>()->isTrigger());

    FakeBike bike = MakeBike();
    // Neither part is on the bike's trigger layer, so all six entries must pass without an event.
    for (engine::Collider* other : {bike.wheel, bike.bone}) {
        start.OnTriggerEnter(*other);
        checkpoint.OnTriggerEnter(*other);
        finish.OnTriggerEnter(*other);
    }
    EXPECT_EQ(counts.starts + counts.checkpoints + counts.finishes, 0) << "wheels and bones do not count";

    // A dead bike still starts the race, but passes checkpoints and the finish without effect.
    bike.moto->OnDie();
    // Entered twice by the same bike, yet the race may start just once.
    start.OnTriggerEnter(*bike.trigger);
    start.OnTriggerEnter(*bike.trigger);
    checkpoint.OnTriggerEnter(*bike.trigger);
    finish.OnTriggerEnter(*bike.trigger);
    EXPECT_EQ(counts.starts, 1);
    EXPECT_EQ(counts.checkpoints + counts.finishes, 0);

    // A second bike, still alive, meets the points the dead one has passed, so they must still be
    // armed.
    FakeBike live = MakeBike();
    for (int i = 0; i < 2; ++i) {
        checkpoint.OnTriggerEnter(*live.trigger);
        finish.OnTriggerEnter(*live.trigger);
    }
    EXPECT_EQ(counts.checkpoints, 1);
    EXPECT_EQ(counts.finishes, 1);
    EXPECT_TRUE(checkpoint.destroyed() && finish.isFinished());
    // After the step the finish may be gone, so its fate is asked through a handle taken now.
    const engine::Handle<RideFinishPoint> finished(&finish);
    Step();
    EXPECT_FALSE(finished.isAlive()) << "the finish removes itself once passed";
}

int claims = 0;
void CountClaim(const RaceRewardClaimGameEventData&) {
    ++claims;
}

TEST_F(LevelObjectsTest, LevelObjectsSoundThroughDynamicVolumePlayersWithTheirMute) {
    auto sounds = std::make_shared<RaceSoundManager>();
    sounds->checkpointSfxScheme = engine::Assets::Load<uikit::SfxScheme>("levels/sounds/CheckpointScheme");
    sounds->mineSfxScheme = engine::Assets::Load<uikit::SfxScheme>("levels/sounds/MineScheme");
    ASSERT_NE(sounds->checkpointSfxScheme, nullptr);
    // The sound manager is registered before any point is created, so that the points can find
    // their schemes while setting themselves up.
    app::AppComponentRegistry::AddComponent(sounds);
    auto& checkpoint = Point<RideCheckpoint>("Checkpoint");
    auto& mine = Point<Mine>("Mine");
    // Moved before the first step; the sound object checked further down must stand at this place
    // and not at the origin.
    mine.transform().SetPosition({0, 0, 12});
    Step();
    // Point adds no sound player, so one found here was put there by the checkpoint itself.
    auto* player = checkpoint.GetComponent<forms::DynamicVolumeSfxPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_NE(checkpoint.GetComponent<forms::DynamicVolumePlayerMute>(), nullptr);
    // A blend of 1 is fully positional sound. The mine below uses 0.5, halfway to sound without
    // position.
    EXPECT_EQ(player->spatialBlend, 1);
    EXPECT_FALSE(player->loop);
    ASSERT_EQ(player->layers().size(), 1u);

    FakeBike bike = MakeBike();
    checkpoint.OnTriggerEnter(*bike.trigger);
    // Fetched after the entry and checked for null, since the layer's source need not exist.
    engine::AudioSource* layer = player->layers()[0].TryGet();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isPlaying()) << "the checkpoint sting";
    EXPECT_EQ(layer->pitch(), 1);

    // The mine's sound stands on an object of its own, so that it outlives the mine.
    engine::SceneObject* apart = nullptr;
    // The search covers root objects alone, so finding the name also proves that the sound has no
    // parent and would not go down with the mine. The mine has not been set off at this point.
    for (engine::SceneObject* root : engine::SceneManager::Instance().activeScene().roots())
        if (root->name() == "MineSFX") apart = root;
    ASSERT_NE(apart, nullptr);
    EXPECT_EQ(apart->transform().position(), glm::vec3(0, 0, 12));
    auto* minePlayer = apart->GetComponent<forms::DynamicVolumeSfxPlayer>();
    ASSERT_NE(minePlayer, nullptr);
    EXPECT_EQ(minePlayer->spatialBlend, 0.5f);
    EXPECT_NE(apart->GetComponent<forms::DynamicVolumePlayerMute>(), nullptr);
}

TEST_F(LevelObjectsTest, RewardPointsGoToALiveBikeOnceAndFlyAfterIt) {
    claims = 0;
    // Kept in a named local so that the handler stays attached until the test ends.
    engine::Subscription claim = app::GameEventsRegistry::Subscribe(&CountClaim);
    auto& point = Point<RaceRewardPoint>("Reward");
    auto& visual = engine::SceneObject::Create("Visual", &point.transform());
    point.follower = &visual.AddComponent<SmoothFollower>();
    int collected = 0;
    // Counts the reward's own event next to the game-wide claim; one pickup must raise both.
    auto subscription = point.collected.Subscribe([&] { ++collected; });
    Step();

    FakeBike dead = MakeBike();
    dead.moto->OnDie();
    point.OnTriggerEnter(*dead.trigger);
    EXPECT_EQ(claims, 0) << "a dead bike passes through";

    auto& vehicle = engine::SceneObject::Create("Vehicle");
    FakeBike bike = MakeBike();
    // With both roots below one vehicle object, a single Destroy later removes everything the
    // follower could chase.
    bike.moto->transform().SetParent(&vehicle.transform());
    auto& bikeVisual = engine::SceneObject::Create("@VisualRoot", &vehicle.transform());
    bikeVisual.AddComponent<vehicles::VehicleVisualRoot>();
    // About 6.1 from the origin, where the reward lies, so ending closer than 1.0 takes a real
    // flight.
    bikeVisual.transform().SetPosition({0, 1, 6});
    // The race's player list tells which visual root belongs to the bike.
    auto players = std::make_shared<RacePlayerManager>();
    auto entry = players->AddLocalPlayer();
    entry->vehiclePhysicsRoot = &bike.moto->transform();
    entry->vehicleVisualRoot = &bikeVisual.transform();
    entry->isAlive = true;
    app::AppComponentRegistry::AddComponent(players);
    // The wheel alone is enough for the claim; the trigger after it belongs to the same bike and
    // must add nothing.
    point.OnTriggerEnter(*bike.wheel);
    point.OnTriggerEnter(*bike.trigger);
    EXPECT_EQ(claims, 1) << "any part of a live bike picks it up, once";
    EXPECT_EQ(collected, 1);
    Run(1);
    EXPECT_LT(glm::distance(visual.transform().position(), glm::vec3(0, 1, 6)), 1.0f) << "flies after the bike";
    // With the bike gone the follower stops where it is.
    engine::ObjectStore::Instance().Destroy(vehicle);
    Step();
    // Read one step after the target went away, then compared without tolerance, so the follower
    // has to stand completely still.
    const glm::vec3 stopped = visual.transform().position();
    Run(0.3f);
    EXPECT_EQ(visual.transform().position(), stopped);
    app::AppComponentRegistry::RemoveComponent(players.get());
}

}  // namespace
}  // namespace mv8k::race
