// The track of a run: track points numbered by z, progress between start and finish, the last checkpoint
// entered, and the ground under a spawn point.
#include "engine/physics/collider.h"
#include "race/checkpoints/race_checkpoint_manager.h"
#include "race_fixture.h"

namespace mv8k::race {
namespace {

// A track is built out of bare scene objects, and then a manager is constructed that has to find
// them by itself, since nothing is passed to it. The order matters: each test places its start,
// finish and checkpoints first and calls Manager() last. After that the tests read the numbered
// points, unlock checkpoints by index and time, or ask for a spawn point, which is a static query
// and needs no manager.
class CheckpointManagerTest : public testing_race::RaceTest {
protected:
    template <class T>
    engine::SceneObject& Point(const char* name, float z) {
        auto& object = engine::SceneObject::Create(name);
        object.transform().SetPosition({0, 0, z});
        object.AddComponent<T>();
        return object;
    }
    // The respawn marker is a child of the start, so its offset is local: a start at z 10 spawns
    // at z 7. A track without this marker does not initialize.
    void StartAndFinish(float startZ = 0, float finishZ = 80) {
        auto& start = Point<testing_race::TestStartPoint>("Start", startZ);
        engine::SceneObject::Create("Respawn", &start.transform()).transform().SetLocalPosition({0, 0.5f, -3});
        Point<testing_race::TestFinishPoint>("Finish", finishZ);
    }
    // Construct() may fail without throwing, so the manager is handed back either way and
    // isInitialized() tells the outcome.
    std::shared_ptr<RaceCheckpointManager> Manager() {
        auto manager = std::make_shared<RaceCheckpointManager>();
        manager->Construct();
        return manager;
    }
};

TEST_F(CheckpointManagerTest, NumbersCheckpointsByZAndMapsProgress) {
    StartAndFinish(0, 80);
    // The checkpoints are created out of order, and after the finish, so creation order cannot
    // pass for order by z.
    Point<testing_race::TestCheckpoint>("C50", 50);
    Point<testing_race::TestCheckpoint>("C20", 20);
    Point<testing_race::TestCheckpoint>("C40", 40);
    auto manager = Manager();
    ASSERT_TRUE(manager->isInitialized());
    const auto& points = manager->trackPoints();
    ASSERT_EQ(points.size(), 5u);
    const float z[] = {0, 20, 40, 50, 80};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(points[i]->index, i);
        EXPECT_EQ(points[i]->position.z, z[i]);
        // Progress is the share of the 80 units between start and finish: z 20 gives 0.25, z 50
        // gives 0.625.
        EXPECT_FLOAT_EQ(points[i]->normalizedPosition, z[i] / 80);
    }
    EXPECT_EQ(points[0]->respawnPosition, glm::vec3(0, 0.5f, -3)) << "the start spawns at its marker";
    EXPECT_EQ(points[2]->respawnPosition, points[2]->position);
    // Positions before the start and past the finish are clamped to 0 and 1.
    const struct { float z, progress; } cases[] = {{-10, 0}, {0, 0}, {40, 0.5f}, {80, 1}, {120, 1}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(manager->GetNormalizedPosition(c.z), c.progress) << c.z;
    // Five points take indexes 0 to 4, so 5 is the first one past the end.
    EXPECT_EQ(manager->FindTrackPoint(5), nullptr);
    int32_t id = 0;
    EXPECT_TRUE(manager->FindTrackPointId(points[3]->levelPoint.TryGet(), id));
    EXPECT_EQ(id, 3);
    // A failed lookup also overwrites the id, here from 3 to -1, so a caller cannot go on with a
    // stale one.
    EXPECT_FALSE(manager->FindTrackPointId(nullptr, id));
    EXPECT_EQ(id, -1);
}

TEST_F(CheckpointManagerTest, ALevelWithoutCheckpointsHasStartAndFinish) {
    // With both ends at z 10 the track has no length, and dividing by it would give no usable
    // progress.
    StartAndFinish(10, 10);
    auto manager = Manager();
    ASSERT_EQ(manager->trackPoints().size(), 2u);
    EXPECT_EQ(manager->finishPoint()->index, 1);
    EXPECT_EQ(manager->GetNormalizedPosition(50.0f), 0) << "start and finish in one place";
    EXPECT_EQ(manager->lastCheckpoints().front(), manager->startPoint());
}

TEST_F(CheckpointManagerTest, TheLastCheckpointIsTheOneEnteredLatest) {
    StartAndFinish();
    // These get indexes 1, 2 and 3, between the start at 0 and the finish at 4. The checkpoints()
    // list leaves out the start, so its entry 1 is the point with index 2.
    for (float z : {20.0f, 40.0f, 60.0f}) Point<testing_race::TestCheckpoint>("C", z);
    auto manager = Manager();
    int unlocked = 0;
    auto subscription = manager->checkpoints()[1]->unlocked.Subscribe([&] { ++unlocked; });
    manager->UnlockCheckpoint(2, 0);
    EXPECT_TRUE(manager->checkpoints()[1]->isUnlocked);
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(manager->lastCheckpoints().front(), manager->startPoint()) << "entered at 0 s: the start stays last";
    manager->UnlockCheckpoint(3, 10);
    // Time decides, not index: point 2 at 14 s replaces point 3 at 10 s although it lies further
    // back.
    manager->UnlockCheckpoint(2, 14);
    ASSERT_EQ(manager->lastCheckpoints().size(), 1u);
    EXPECT_EQ(manager->lastCheckpoints().front()->index, 2) << "jumped over, then reached riding back";
    manager->UnlockCheckpoint(1, 14);
    EXPECT_EQ(manager->lastCheckpoints().front()->index, 1) << "on equal times the earlier one";
    manager->UnlockCheckpoint(4, 20);
    EXPECT_EQ(manager->lastCheckpoints().front()->index, 1) << "the finish is never unlocked";
}

TEST_F(CheckpointManagerTest, ALevelWithoutStartRespawnOrFinishIsRefused) {
    Point<testing_race::TestStartPoint>("Start", 0);  // no respawn marker
    // The finish is present, so the missing marker is the one reason left for the refusal.
    Point<testing_race::TestFinishPoint>("Finish", 50);
    auto manager = Manager();
    EXPECT_FALSE(manager->isInitialized());
    EXPECT_EQ(errors, std::vector<std::string>{"The level has no respawn marker"});
}

TEST_F(CheckpointManagerTest, SpawnPointsSitOnTheGroundWithinReach) {
    auto& ground = engine::SceneObject::Create("Ground");
    ground.SetLayer(10);
    // The box is 1 high and centred at y -0.5, so its top is at y 0; along z it reaches from -10
    // to 10.
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().SetSize({4, 1, 20});
    Step();
    // The default height above ground is 0.5; the second argument replaces it.
    EXPECT_NEAR(RaceCheckpointManager::GetSpawnPoint({0, 3, 5}).y, 0.5f, 1e-4f);
    EXPECT_NEAR(RaceCheckpointManager::GetSpawnPoint({0, 3, 5}, 1).y, 1, 1e-4f);
    EXPECT_EQ(RaceCheckpointManager::GetSpawnPoint({0, 3, 50}), glm::vec3(0, 3, 50)) << "over a gap";
    EXPECT_EQ(RaceCheckpointManager::GetSpawnPoint({0, 9, 5}), glm::vec3(0, 9, 5)) << "ground out of reach";
}

}  // namespace
}  // namespace mv8k::race
