// The side camera: after the bike, pulled back with speed and bent by camera areas, and after the ragdoll from
// above a pit.
#include "engine/render/camera.h"

#include "engine/assets/scene_content.h"
#include "engine/physics/collider.h"
#include "race/camera/race_camera_manager.h"
#include "race/objects/camera_area.h"
#include "race_package_fixture.h"

namespace mv8k::race {
namespace {

class CameraTest : public testing_race::RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        auto& camera = engine::SceneObject::Create("Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        node = testing_race::BuildPackage<RaceCameraManager>();
        manager = node->GetComponent<RaceCameraManager>();
        target = &engine::SceneObject::Create("Bike").transform();
    }
    void TearDown() override {
        manager = nullptr;
        node->Deconstruct();
        node = nullptr;
        RaceTest::TearDown();
    }
    engine::Transform& Camera() const { return engine::Camera::main()->transform(); }
    // Distance of the camera from the look point one unit above the target.
    float Distance() const { return glm::distance(Camera().position(), target->position() + glm::vec3(0, 1, 0)); }
    // The distance the camera is pulled back to, read across the track, where a moving bike leaves no lag.
    float PulledBack() const {
        return (Camera().position().x - target->position().x) / glm::normalize(glm::vec3(1, 0.3f, 0)).x;
    }

    std::shared_ptr<app::AppNode> node;
    std::shared_ptr<RaceCameraManager> manager;
    engine::Transform* target = nullptr;
};

TEST_F(CameraTest, FollowsTheBikeCloseAtRestAndFartherAtSpeed) {
    Camera().SetPosition({50, 50, 50});
    manager->SetCameraFollowNormal(*target);
    Step();
    EXPECT_NEAR(glm::distance(Camera().position(), target->position()), 10, 0.1f) << "the first frame jumps";
    Run(10);
    EXPECT_NEAR(Distance(), 4, 0.05f);
    const glm::vec3 side = glm::normalize(Camera().position() - target->position() - glm::vec3(0, 1, 0));
    EXPECT_NEAR(glm::dot(side, glm::normalize(glm::vec3(1, 0.3f, 0))), 1, 1e-3f);
    for (int i = 0; i < 600; ++i) {
        target->Translate({0, 0, 25 * engine::Time::fixedDeltaTime});
        Step();
    }
    EXPECT_NEAR(PulledBack(), 11, 0.05f) << "at 25 m/s";

    const glm::vec3 before = Camera().position();
    engine::Time::SetTimeScale(0);
    Run(1);
    EXPECT_EQ(Camera().position(), before) << "paused, the follow camera stands";
    engine::Time::SetTimeScale(1);
    engine::ObjectStore::Instance().DestroyImmediate(target->sceneObject());
    Run(3);
    EXPECT_TRUE(std::isfinite(Camera().position().z)) << "keeps aiming at the last point";
}

TEST_F(CameraTest, ACameraAreaHoldsTheCameraOutToTheSideWhileItIsInEffect) {
    auto& box = engine::SceneObject::Create("Area");
    auto& collider = box.AddComponent<engine::BoxCollider>();
    auto& area = box.AddComponent<CameraArea>();  // x 15: the camera stays at world x 15 or beyond
    manager->SetCameraFollowNormal(*target);
    Run(10);
    const float atRest = Camera().position().x;
    ASSERT_NEAR(atRest, 4 * glm::normalize(glm::vec3(1, 0.3f, 0)).x, 0.05f);
    area.OnTriggerEnter(collider);
    Run(4);
    EXPECT_NEAR(Camera().position().x, area.x, 0.05f) << "faded in over 1 s, then reached";
    area.OnTriggerExit(collider);
    Run(4);
    EXPECT_NEAR(Camera().position().x, atRest, 0.05f) << "faded out, the camera comes back";
}

// Over a level's track, seen as the level scenes see it (a 40 degree lens on a 16:9 screen), the bike stays above
// the race buttons and the track two seconds ahead of it is in view, from a standstill to the top speed of the
// fastest bike (16.3 m/s).
TEST_F(CameraTest, OverATrackTheRiderClearsTheButtonsAndTwoSecondsAheadAreInView) {
    engine::Camera::SetScreenSize({1920, 1080});
    engine::Camera& lens = *engine::Camera::main();
    lens.fieldOfView = 40;
    engine::SceneObject* view = engine::SceneContent::Instantiate("levels/templates/TrackView");
    ASSERT_NE(view, nullptr);
    auto* area = view->GetComponent<CameraArea>();
    ASSERT_NE(area, nullptr);
    area->OnTriggerEnter(*view->GetComponent<engine::Collider>());
    manager->SetCameraFollowNormal(*target);
    constexpr float buttonsTop = 276.0f / 1080;  // of the screen's height: the race buttons' top edge
    for (const float speed : {0.0f, 3.0f, 6.0f, 9.0f, 12.0f, 14.0f, 16.3f}) {
        for (int i = 0; i < 250; ++i) {
            target->Translate({0, 0, speed * engine::Time::fixedDeltaTime});
            Step();
        }
        const glm::vec3 bike = target->position();
        // The bike and its rider: 0.9 m either side of the middle, from the ground to 1.8 m up.
        for (const glm::vec3 corner : {glm::vec3(0, -0.5f, -0.9f), glm::vec3(0, -0.5f, 0.9f)}) {
            const glm::vec3 seen = lens.WorldToViewportPoint(bike + corner);
            EXPECT_GT(seen.y, buttonsTop) << "the wheels above the buttons at " << speed << " m/s";
            EXPECT_GT(seen.x, 0) << speed;
        }
        const glm::vec3 ahead = lens.WorldToViewportPoint(bike + glm::vec3(0, -0.5f, std::max(2 * speed, 4.0f)));
        EXPECT_LT(ahead.x, 1) << "two seconds ahead in view at " << speed << " m/s";
        EXPECT_GT(ahead.z, 0) << speed;
    }
}

}  // namespace
}  // namespace mv8k::race
