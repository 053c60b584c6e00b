// Recording a bike, replaying records as ghosts beside it, checkpoints and records that cannot be read.
#include <cmath>
#include <string>
#include <vector>

#include "ghost_fixture.h"
#include "race/ghosts/ghost_frame.h"
#include "race/ghosts/ghost_player_controller.h"
#include "race/ghosts/ghost_recorder_controller.h"
#include "race/ghosts/ghost_utils.h"
#include "race/ghosts/ghost_writer_classic.h"
#include "vehicles/constructor/vehicle_item_model.h"

namespace mv8k::race {
namespace {

struct Pose {
    float time;
    glm::vec3 position;
    float pitch;
};

float PitchOf(const engine::Transform& root) {
    const glm::vec3 f = root.forward();
    return glm::degrees(std::atan2(f.y, f.z));
}

class GhostManagerTest : public GhostTest {
protected:
    // The player's bike, standing or riding, as the race hands it over.
    GhostRacerBike PlayerBike(float z = 0) {
        Spawn(vehicles::Stats(0.5f), z);
        return BikeOf(*vehicle);
    }
    static GhostRacerBike BikeOf(engine::SceneObject& vehicle) {
        auto* visual = vehicle.GetComponentInChildren<vehicles::VehicleVisualRoot>(true);
        auto* physics = vehicle.GetComponentInChildren<vehicles::VehiclePhysicsRoot>(true);
        return {&visual->transform(), &physics->sceneObject()};
    }
    // A puppet without parts: a plain visual root.
    static GhostRacerBike Puppet(const GhostOpponent&) {
        auto& root = engine::SceneObject::Create("Puppet");
        return {&engine::SceneObject::Create("@VisualRoot", &root.transform()).transform(), {}};
    }
    void Create(GhostRaceCreated created) { race->raceCreated(created); }

    static std::string Record(std::initializer_list<std::pair<float, float>> timeAndZ) {
        GhostWriterClassic writer;
        for (auto [time, z] : timeAndZ) {
            auto frame = std::make_shared<GhostFrameClassic>();
            frame->SetTime(time);
            frame->SetBikePosition({0, 1, z});
            frame->SetBikeRotation({1, 0, 0, 0});
            writer.frames()->push_back(frame);
        }
        return GhostUtils::BytesToString(writer.ToBytes());
    }
    engine::Transform& Root(std::size_t index) { return *roots.at(index); }

    std::vector<engine::Transform*> roots;
};

TEST_F(GhostManagerTest, ReplayedRideFollowsTheBikeItCameFrom) {
    Flat();
    MakePackage();
    race->start = {0, 0, -3};
    Finish(80);
    Create({PlayerBike(), std::make_shared<GhostData>(), {}});
    engine::Transform& visual = *BikeOf(*vehicle).visualRoot;
    Run(1);
    race->Start();
    bike->throttle = 1;
    std::vector<Pose> ride;
    // 199 frames: the finish falls between two regular frames, so the glide has a speed to go on with.
    for (int i = 0; i < 199; ++i) {
        Step();
        ride.push_back({race->timer(), visual.position(), PitchOf(visual)});
    }
    race->raceFinished();
    const Bytes bytes = manager->GetGhostBytes();
    EXPECT_EQ(manager->ghostRecorder()->ghostWriter()->framesCount(), 4 * 4 + 1);
    std::string sent;
    race->raceLocalResultInit(sent);
    EXPECT_EQ(sent, GhostUtils::BytesToString(bytes));
    ASSERT_GT(ride.back().position.z, 20) << "the bike rode off";

    Reboot();
    Flat();
    MakePackage();
    race->start = {0, 0, -3};
    Finish(80);
    race->spawn = [this](const GhostOpponent& opponent) {
        auto& ghost = vehicles::VehiclesSpawnUtils::CreateVehicleWithConstructor(*BikeData(vehicles::Stats(0.5f)));
        (void)opponent;
        GhostRacerBike bike = BikeOf(ghost);
        roots.push_back(bike.visualRoot.TryGet());
        return bike;
    };
    Create({PlayerBike(), std::make_shared<GhostData>(), {Opponent(GhostUtils::BytesToString(bytes))}});
    ASSERT_EQ(manager->ghostPlayers().size(), 1u);
    EXPECT_NEAR(Root(0).position().z, ride.front().position.z, 0.05f) << "stands at its first pose before the start";
    EXPECT_FALSE(BikeOf(Root(0).root().sceneObject()).physicsRoot->activeSelf()) << "a ghost has no physics";
    Run(1);
    race->Start();
    // A frame carries the pose of the engine frame that reached its time, up to one frame (0.02 s) late.
    float worstPitch = 0;
    for (std::size_t i = 0; i < ride.size(); ++i) {
        Step();
        const Pose& pose = ride[i];
        ASSERT_FLOAT_EQ(race->timer(), pose.time);
        const glm::vec3 at = Root(0).position();
        EXPECT_EQ(at.x, -0.5f) << "in its own lane";
        const float speed = i > 0 ? glm::distance(pose.position, ride[i - 1].position) / 0.02f : 0;
        EXPECT_LT(glm::distance(glm::vec2(at.y, at.z), glm::vec2(pose.position.y, pose.position.z)),
                  0.06f + speed * 0.02f)
            << pose.time;
        worstPitch = std::max(worstPitch, std::abs(PitchOf(Root(0)) - pose.pitch));
    }
    EXPECT_LT(worstPitch, 2.0f);

    // Past its record it glides on and rests at the finish target, in its lane.
    Run(20);
    EXPECT_NEAR(glm::distance(Root(0).position(), glm::vec3(-0.5f, 0.5f, 82)), 0, 1e-3f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GhostManagerTest, LeavesOutOpponentsItCannotRead) {
    MakePackage();
    race->start = {2, 0, 10};
    Finish(50);
    race->spawn = [this](const GhostOpponent& opponent) {
        GhostRacerBike bike = Puppet(opponent);
        roots.push_back(bike.visualRoot.TryGet());
        return bike;
    };
    GhostOpponent noPlayerData = Opponent(Record({{0, 0}, {1, 5}}));
    noPlayerData.vehicleData = nullptr;
    std::string cut = Record({{0, 0}, {1, 5}});
    cut.resize(cut.size() - 8);
    const std::vector<GhostOpponent> opponents = {
        Opponent(Record({{0, 3}, {1, 5}})), Opponent(""), Opponent("not a record"), Opponent(cut), noPlayerData,
        Opponent(Record({{0, 4}, {1, 6}})),
    };
    Create({PlayerBike(), nullptr, opponents});

    EXPECT_EQ(race->spawned, 2) << "no puppet for an opponent left out";
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(warnings.size(), 4u);
    // Lanes follow the opponents' places in the list; each stands at its first pose.
    EXPECT_EQ(Root(0).position(), glm::vec3(1.5f, 1, 13));
    EXPECT_EQ(Root(1).position(), glm::vec3(-1, 1, 14));
    race->Start();
    Run(1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GhostManagerTest, CheckpointsKeepTheirFramesAndARestartResumesOnThem) {
    Flat();
    MakePackage();
    std::string early;
    race->raceLocalResultInit(early);
    EXPECT_EQ(early, "AgAAAAA=") << "nothing recorded before the race";

    auto played = std::make_shared<GhostData>();
    Create({PlayerBike(), played, {}});
    race->Start();
    Run(1);
    std::shared_ptr<GhostData> first, second;
    race->checkpointEntered(first);
    Run(1);
    race->checkpointEntered(second);
    Run(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->frames->size(), 5u);
    EXPECT_EQ(second->frames->size(), 9u);
    EXPECT_EQ(played->frames->size(), 13u) << "the recorder writes into the player's own record";
    EXPECT_EQ((*first->frames)[4], (*second->frames)[4]) << "frames are shared, lists are not";

    // A restart from the second checkpoint at race time 1.5 drops what came after and goes on from there.
    Reboot();
    Flat();
    MakePackage();
    race->resumedAt = 1.5f;
    Create({PlayerBike(), second, {}});
    race->Start();
    Step();
    ASSERT_EQ(second->frames->size(), 8u) << "0 to 1.5 kept, then the resumed frame under 1.5";
    EXPECT_FLOAT_EQ(second->frames->back()->time(), 1.5f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(second->frames->back()->time(), 1.75f + 0.25f);
    EXPECT_EQ(first->frames->size(), 5u);
}

TEST_F(GhostManagerTest, DegenerateRecordsHoldStill) {
    engine::Transform& root = engine::SceneObject::Create("@VisualRoot").transform();
    auto reader = std::make_shared<GhostReaderClassic>();
    auto player = std::make_shared<MotoFramePlayer>(root);
    player->offset = {-0.5f, 0, 3};
    GhostPlayerController ghost({}, {}, reader, player, GhostPlayerController::Target{{0, 0, 40}, {1, 0, 0, 0}});

    // Under two frames nothing moves, and the all-zero rotation stands for no turn.
    GhostData one;
    one.frames->push_back(std::make_shared<GhostFrameClassic>());
    ghost.InitGhost(one);
    EXPECT_EQ(root.position(), glm::vec3(-0.5f, 0, 3));
    EXPECT_EQ(root.rotation(), glm::quat(1, 0, 0, 0));

    // Two last frames at one time give no speed: the glide holds the last frame.
    GhostFrameClassic a, b;
    a.SetTime(2), b.SetTime(2);
    a.SetBikePosition({0, 0, 10}), b.SetBikePosition({0, 0, 11});
    player->SetFrame(a, b, {0, 0, 40}, {1, 0, 0, 0}, 5);
    EXPECT_EQ(root.position(), glm::vec3(-0.5f, 0, 14));
    // Resting on the target: no way left to go.
    b.SetTime(3), b.SetBikePosition({0, 0, 40});
    player->SetFrame(a, b, {0, 0, 40}, {1, 0, 0, 0}, 5);
    EXPECT_EQ(root.position(), glm::vec3(-0.5f, 0, 43));
    // Half the way at half the time the last speed needs.
    b.SetBikePosition({0, 0, 16});
    player->SetFrame(a, b, {0, 0, 40}, {1, 0, 0, 0}, 3 + 2);
    EXPECT_FLOAT_EQ(root.position().z, 16 + 12 + 3);
}

}  // namespace
}  // namespace mv8k::race
