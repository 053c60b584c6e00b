// Close-up pictures of a bike built from content, in the poses of a ride, saved under build/shots/.
#include <filesystem>

#include "bike_fixture.h"
#include "engine/anim/animation_assets.h"
#include "engine/render/camera.h"
#include "engine/render/image_file.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/meshes/shapes.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "vehicles/constructor/vehicle_constructor_utils.h"
#include "vehicles/riders/character_ragdoll.h"
#include "vehicles/riders/character_utils.h"
#include "vehicles/riders/rider_assets.h"
#include "vehicles/riders/rider_ik.h"
#include "vehicles/spawn/vehicles_spawn_utils.h"

namespace mv8k::vehicles {
namespace {

using namespace engine;

// Draws a content-built bike offscreen and saves pictures of it while it is ridden, dropped,
// crashed and put together from different part sets. SetUp adds a window to the base fixture, and
// Stage then lays out the sky, sun and ground that the tests spawn onto. A test steps the
// simulation into a pose and calls Shot, which renders once through a short-lived camera. The
// pictures are checked just for being written; the ride itself is judged by distances, heights,
// pitch and the logged errors.
class BikePictureTest : public BikeTest {
protected:
    void SetUp() override {
        BikeTest::SetUp();
        AnimationAssets::Install();
        std::string error;
        WindowSettings settings;
        settings.offscreen = true;
        settings.size = {640, 400};
        _window = Window::Open(settings, error);
        // A failure here leaves SetUp before Stage. Googletest then skips the test body but still
        // runs TearDown, which copes with an empty window pointer.
        ASSERT_TRUE(_window) << error;
        Stage();
    }
    void TearDown() override {
        RenderPipeline::Reset();
        RenderSettings::Reset();
        BikeTest::TearDown();
        // The window goes last, so that the pipeline and the engine's objects are torn down while
        // it is still open.
        _window.reset();
    }
    void Stage() {
        auto& sky = ObjectStore::Instance().New<Material>();
        sky.shader = ShaderKind::Sky;
        sky.color = {0.95f, 0.8f, 0.6f, 1};
        sky.topColor = {0.35f, 0.55f, 0.85f, 1};
        RenderSettings::current().skybox = &sky;
        auto& sun = SceneObject::Create("Sun");
        sun.transform().SetLocalEulerAngles({45, -60, 0});
        sun.AddComponent<Light>().shadows = LightShadows::Soft;
        // The collider and the drawn box must agree: Flat(-20, 200) makes a box 200 + 20 = 220
        // long centred on z = 90, and the mesh below repeats that size by hand.
        auto& ground = Flat(-20, 200);
        auto& mesh = ObjectStore::Instance().New<Mesh>();
        Shapes::Box(mesh, {4, 1, 220});
        ground.AddComponent<MeshFilter>().mesh = &mesh;
        auto& dirt = ObjectStore::Instance().New<Material>();
        dirt.color = {0.76f, 0.6f, 0.42f, 1};
        ground.AddComponent<MeshRenderer>().SetSharedMaterial(&dirt);
    }
    // From the right side of the bike, level with it, at `distance` metres.
    void Shot(const std::string& name, float distance = 2.8f, float lift = 0.6f) {
        // While there is a bike the camera follows its frame. Once a test has nulled `bike`, the
        // shot uses the last point or the one the test put into _at.
        if (bike) _at = Frame().position();
        const glm::vec3 at = _at;
        auto& eye = SceneObject::Create("Eye");
        // x is absolute and not added to at.x, so a wreck that slid towards negative x is further
        // from the eye than `distance`.
        eye.transform().SetPosition({distance, at.y + lift - 0.3f, at.z});
        eye.transform().SetLocalEulerAngles({8, -90, 0});
        auto& camera = eye.AddComponent<Camera>();
        auto& target = ObjectStore::Instance().New<RenderTexture>(640, 400);
        camera.targetTexture = &target;
        RenderPipeline::Instance().Render();
        Texture& picture = target.ReadPixels(ObjectStore::Instance().New<Texture>());
        std::filesystem::create_directories("build/shots");
        EXPECT_TRUE(ImageFile::SavePng(picture, "build/shots/bike_" + name + ".png"));
        // Removed at once, or this camera would still be in the scene at the next shot's Render.
        ObjectStore::Instance().DestroyImmediate(eye);
    }

    std::unique_ptr<Window> _window;
    glm::vec3 _at{0, 0.5f, 0};
};

// The rider on the bike in the poses of a ride: hands and feet stay on grips and pegs in every one.
TEST_F(BikePictureTest, RestLeanBackLeanForwardLandingAndCrash) {
    Spawn(Stats(0.5f));
    Transform& drawn = vehicle->GetComponentInChildren<VehicleVisualRoot>()->transform();
    auto data = CharacterUtils::CreateDefaultCharacterData(RiderAssets::GetItems<CharacterSuitInfo>().front());
    RiderIK* rider = CharacterUtils::CreateRider(data);
    CharacterRagdoll* ragdoll = CharacterUtils::CreateRagdoll(data);
    ASSERT_TRUE(rider && ragdoll);
    ragdoll->sceneObject().SetActive(false);
    rider->Init(drawn);
    const auto pose = [&](const std::string& name, bool close = true) {
        Shot(name);
        if (close) Shot(name + "_close", 1.6f, 0.4f);
        // HoldDistance returns 1e6 for a bone or point it can't find, so a renamed one fails here
        // as well as a slipping hand.
        EXPECT_LT(HoldDistance(rider->transform(), drawn), 0.02f) << name << ": hands and feet in place";
    };
    Run(1.5f);
    pose("rest");
    bike->throttle = 1;
    for (int i = 0; i < 60; ++i) {
        // A positive turn about x drops the nose, hence the minus sign: rise is positive while the
        // nose goes up.
        const float rise = -glm::degrees(Frame().angularVelocity().x);
        // Balances a wheelie around 30 degrees. At 30 and not turning, tilt is the neutral 0.5; at
        // 40 it is 0.9, leaning forward to bring the nose down, and a nose rising at 20 degrees
        // per second adds another 0.3 to stop it early.
        bike->tilt = 0.5f + 0.04f * (Pitch() - 30) + 0.015f * rise;
        Step();
    }
    pose("lean_back");
    bike->tilt = 1;
    bike->throttle = 0;
    bike->brake = 1;
    Run(0.5f);
    pose("lean_forward");
    bike->brake = 0;
    bike->tilt = 0.5f;
    vehicle->transform().SetPosition(vehicle->transform().position() + glm::vec3(0, 2, 0));
    // The cap of 35 frames ends the loop even if the wheel doesn't touch down; the three steps
    // after it let the landing load the suspension.
    for (int i = 0; i < 35 && !bike->rearWheel()->inContact; ++i) Step();
    Step(3);
    pose("landing");
    bike->throttle = 1;
    Run(1);
    // The crash as the race handles it: the ragdoll takes the rider's place, the bike breaks up.
    bike->Kill();
    ragdoll->Initialize(rider->transform(), *bike->riderRigidbody());
    ragdoll->Launch();
    ragdoll->sceneObject().SetActive(true);
    rider->sceneObject().SetActive(false);
    VehicleViewUtils::VehicleCrash(physicsRoot->sceneObject());
    // Fetched while `bike` is still set, because Frame() goes through it.
    engine::Rigidbody& wreck = Frame();
    // The wreck, free of its plane, tips over onto its far side.
    wreck.AddForceAtPosition({-15, 0, 0}, wreck.position() + glm::vec3(0, 0.6f, 0), ForceMode::Impulse);
    // The crash removes the controller, so the pointer must not be used after the next step; null
    // also makes Shot take _at.
    bike = nullptr;
    Run(1.5f);
    const glm::vec3 hips = ragdoll->root()->position();
    _at = wreck.position();
    Shot("crash", 3.2f, 0.9f);
    _at = hips;
    Shot("crash_rider", 2.6f, 0.7f);
    for (engine::Rigidbody* body : Bodies()) EXPECT_GT(body->position().y, -0.05f) << "the wreck lies on the ground";
    EXPECT_GT(hips.y, 0) << "the ragdoll lies on the ground, not through it";
    for (Transform* bone : ragdoll->GetBones()) EXPECT_LT(glm::distance(bone->position(), hips), 1.0f);
    // The message is built only on failure, so front() isn't called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BikePictureTest, EveryPartOfEverySlotFits) {
    const char* variants[] = {"Scout", "Ridge", "Comet"};
    for (int v = 0; v < 3; ++v) {
        const std::string n = variants[v];
        // Earlier bikes stay in the scene, so each new one stands 4 m further on: z = 0, 4, 8, and
        // 12 for the mixed one.
        Spawn(Stats(0.5f), 4.0f * v, 0, {"Body" + n, "Engine" + n, "FrontFork" + n, "RearFork" + n, "Wheels" + n});
        Run(1);
        Shot("parts_" + n);
        EXPECT_TRUE(errors.empty());
    }
    // Parts of different sets fit each other.
    Spawn(Stats(0.5f), 12, 0, {"BodyRidge", "EngineComet", "FrontForkScout", "RearForkRidge", "WheelsComet"});
    Run(1);
    EXPECT_LT(std::abs(Pitch()), 3);
    Shot("parts_mixed");
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace mv8k::vehicles
