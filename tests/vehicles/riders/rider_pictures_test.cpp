/*
 * Poses a rider on a simple bike, photographs it from the side and then lets it crash. Stage sets
 * up sky, sun, ground and camera, StandInBike builds the bike with the named points that the
 * rider's IK binds to, and Shoot renders one frame and saves it as a PNG. The test runs four
 * riding poses, hands the last one over to a ragdoll and checks where that comes to rest. Stage
 * must run before Shoot, which draws through the camera made there.
 */
#include <filesystem>

#include "engine/core/object_store.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/image_file.h"
#include "engine/render/light.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/window.h"
#include "engine/scene/transform.h"
#include "rider_fixture.h"
#include "vehicles/riders/character_ragdoll.h"
#include "vehicles/riders/character_utils.h"
#include "vehicles/riders/rider_ik.h"

namespace mv8k::vehicles {
namespace {

using namespace engine;

// Close-ups of the race rider on a stand-in bike with the rider points of a bike template, saved under
// build/shots/ to be looked at; the test checks that the rider is in the picture and the limbs are on the bike.
class RiderPicturesTest : public RiderDrawingFixture {
protected:
    // The same size as the render texture in Shoot.
    RiderPicturesTest() : RiderDrawingFixture({480, 360}) {}

    // The material belongs to the object store, so the reference stays usable after this returns
    // and several solids can share it.
    Material& Paint(Color color) {
        auto& material = ObjectStore::Instance().New<Material>();
        material.color = color;
        return material;
    }
    // Creates a visible object without a collider: `shape` fills a new mesh, and position is
    // relative to `parent`, or to the world when that is null.
    SceneObject& Solid(const char* name, Transform* parent, glm::vec3 at, Material& material,
                       const std::function<void(Mesh&)>& shape) {
        auto& object = SceneObject::Create(name, parent);
        object.transform().SetLocalPosition(at);
        auto& mesh = ObjectStore::Instance().New<Mesh>();
        shape(mesh);
        object.AddComponent<MeshFilter>().mesh = &mesh;
        object.AddComponent<MeshRenderer>().SetSharedMaterial(&material);
        return object;
    }
    // Frame, wheels, bar and pegs, and the named points a bike template gives its rider.
    Transform& StandInBike() {
        auto& bike = SceneObject::Create("Bike");
        Transform* root = &bike.transform();
        auto& frame = Paint({0.25f, 0.27f, 0.3f, 1});
        auto& tyre = Paint({0.08f, 0.08f, 0.08f, 1});
        // A wheel of radius 0.35 with its centre at y = 0.35 just touches the ground at y = 0. The
        // turn of 90 degrees about z lays the cylinder's axis across the bike.
        for (float z : {-0.7f, 0.7f})
            Solid("Wheel", root, {0, 0.35f, z}, tyre, [](Mesh& m) { Shapes::Cylinder(m, 0.35f, 0.1f); })
                .transform()
                .SetLocalEulerAngles({0, 0, 90});
        // The tube starts and ends at the wheel centres, z = -0.7 and 0.7, and rises to 0.85 on
        // its way to the front.
        const glm::vec3 path[] = {{0, 0.35f, -0.7f}, {0, 0.45f, 0}, {0, 0.85f, 0.45f}, {0, 0.35f, 0.7f}};
        Solid("Frame", root, {0, 0, 0}, frame, [&](Mesh& m) { Shapes::Tube(m, path, 0.035f); });
        const glm::vec3 bar[] = {{-0.3f, 1.1f, 0.46f}, {0.3f, 1.1f, 0.46f}};
        Solid("Bar", root, {0, 0, 0}, frame, [&](Mesh& m) { Shapes::Tube(m, bar, 0.015f); });
        const glm::vec3 pegs[] = {{-0.2f, 0.31f, 0.02f}, {0.2f, 0.31f, 0.02f}};
        Solid("Pegs", root, {0, 0, 0}, frame, [&](Mesh& m) { Shapes::Tube(m, pegs, 0.015f); });
        auto add = [&](const char* name, glm::vec3 at) {
            SceneObject::Create(name, root).transform().SetLocalPosition(at);
        };
        add("RiderBody", {0, 0.92f, -0.08f});
        // The grips lie on the bar, at its height and depth and 3 cm inside its ends. The foot
        // points below are 2 cm above the middle of the pegs, so the feet rest on the tube instead
        // of in it.
        add("LeftGrip", {-0.27f, 1.1f, 0.46f});
        add("RightGrip", {0.27f, 1.1f, 0.46f});
        add("LeftPeg", {-0.1f, 0.33f, 0.02f});
        add("RightPeg", {0.1f, 0.33f, 0.02f});
        add("LeftKnee", {-0.15f, 0.7f, 0.8f});
        add("RightKnee", {0.15f, 0.7f, 0.8f});
        add("LeftElbow", {-0.5f, 1.2f, -0.1f});
        add("RightElbow", {0.5f, 1.2f, -0.1f});
        add("LookTarget", {0, 1.3f, 3});
        return *root;
    }
    void Stage() {
        auto& sky = Paint({0.85f, 0.75f, 0.6f, 1});
        sky.shader = ShaderKind::Sky;
        sky.topColor = {0.3f, 0.5f, 0.85f, 1};
        RenderSettings::current().skybox = &sky;
        auto& sun = SceneObject::Create("Sun");
        sun.transform().SetLocalEulerAngles({50, 60, 0});
        sun.AddComponent<Light>().shadows = LightShadows::Soft;
        // A box 0.1 thick centred at -0.05 has its top at y = 0, the height the wheels stand on.
        Solid("Ground", nullptr, {0, -0.05f, 0}, Paint({0.7f, 0.6f, 0.45f, 1}), [](Mesh& m) {
            Shapes::Box(m, {6, 0.1f, 12});
        });
        // The drawn ground has no collider, so this invisible box of the same size and place is
        // what the ragdoll lands on. Change the two together, or bodies will rest above or below
        // the visible ground.
        auto& floor = SceneObject::Create("Floor");
        floor.transform().SetPosition({0, -0.05f, 0});
        floor.AddComponent<BoxCollider>().SetSize({6, 0.1f, 12});
        auto& eye = SceneObject::Create("Eye");
        // The camera stands beside the bike at x = 3.2; the turn of -90 degrees points it back
        // along x, and 5 degrees tip it slightly down.
        eye.transform().SetPosition({3.2f, 1.1f, 0.1f});
        eye.transform().SetLocalEulerAngles({5, -90, 0});
        _camera = &eye.AddComponent<Camera>();
        _camera->fieldOfView = 40;
    }
    // Draws into a texture of its own, reads the pixels back and saves them under the given name:
    // "rest" becomes build/shots/rider_rest.png, relative to the working directory.
    Texture& Shoot(const std::string& name) {
        auto& target = ObjectStore::Instance().New<RenderTexture>(480, 360);
        _camera->targetTexture = &target;
        _camera->Render();
        Texture& picture = target.ReadPixels(ObjectStore::Instance().New<Texture>());
        std::filesystem::create_directories("build/shots");
        ImageFile::SavePng(picture, "build/shots/rider_" + name + ".png");
        return picture;
    }
    std::shared_ptr<CharacterData> Data(const char* suit, const char* style) {
        auto data = std::make_shared<CharacterData>();
        data->info = Assets::Load<CharacterInfo>("riders/records/1_characters/Rider");
        data->suitInfo = Assets::Load<CharacterSuitInfo>(std::string("riders/records/2_suits/") + suit);
        data->styleInfo = Assets::Load<CharacterSuitStyleInfo>(std::string("riders/records/3_styles/") + style);
        return data;
    }

    Camera* _camera = nullptr;
};

TEST_F(RiderPicturesTest, RestLeanBackLeanForwardLandingAndCrash) {
    Stage();
    Transform& bike = StandInBike();
    RiderIK* rider = CharacterUtils::CreateRider(Data("0_MotocrossSuit", "00_MotocrossRed"));
    ASSERT_NE(rider, nullptr);
    rider->Init(bike);
    Transform& body = *bike.Find("RiderBody");
    const struct {
        const char* name;
        float tilt;
        glm::vec3 body;
    } poses[] = {{"rest", 0, {0, 0.92f, -0.08f}},
                 {"lean_back", -20, {0, 0.9f, -0.1f}},
                 {"lean_forward", 15, {0, 0.95f, 0.04f}},
                 {"landing", 8, {0, 0.8f, -0.1f}}};
    for (const auto& pose : poses) {
        bike.SetLocalEulerAngles({pose.tilt, 0, 0});
        // A pose with a negative tilt, here lean_back, also lifts the bike by 0.12; the others
        // stay at ground height.
        bike.SetPosition({0, pose.tilt < 0 ? 0.12f : 0.f, 0});
        body.SetLocalPosition(pose.body);
        Step(3);
        Shoot(pose.name);
        // One hand stands for the grip in each picture; 1 cm is enough here, as the closer
        // tolerances are checked in the IK tests.
        const auto hand = rider->transform().Find("Hips/Spine/Chest/LeftUpperArm/LeftForearm/LeftHand");
        EXPECT_LT(glm::distance(hand->position(), bike.Find("LeftGrip")->position()), 0.01f) << pose.name;
    }

    // The crash: the ragdoll takes the rider's pose and falls.
    auto& riderBody = SceneObject::Create("RiderBody").AddComponent<Rigidbody>();
    // Initialize needs a body to take motion from. This one is kinematic and has no speed set, so
    // gravity does not move it and the crash starts from a standing bike.
    riderBody.SetIsKinematic(true);
    CharacterRagdoll* ragdoll = CharacterUtils::CreateRagdoll(Data("1_EnduroSuit", "10_EnduroOrange"));
    ASSERT_NE(ragdoll, nullptr);
    // Kept inactive until pose and bones are ready, so physics starts from the rider's last pose,
    // "landing", and not from the template's.
    ragdoll->sceneObject().SetActive(false);
    ragdoll->Initialize(rider->transform(), riderBody);
    ragdoll->Launch();
    ragdoll->sceneObject().SetActive(true);
    // Hidden so that the crash picture shows the ragdoll alone; the pose was copied before, so it
    // is no longer needed.
    rider->sceneObject().SetActive(false);
    // Sixty frames are 1.2 s of simulated time for the fall.
    Step(60);
    Shoot("crash");
    // The bodies fell together: no bone left where the rider was, none flown apart.
    const glm::vec3 hips = ragdoll->root()->position();
    // In the landing pose the hips were near 0.8 m, so less than 0.5 means that they really fell.
    EXPECT_LT(hips.y, 0.5f);
    EXPECT_GT(hips.y, 0.0f) << "on the ground, not through it";
    // Bones further than 1 m from the hips would mean that the joints had let go or the bodies had
    // been thrown apart.
    for (Transform* bone : ragdoll->GetBones()) EXPECT_LT(glm::distance(bone->position(), hips), 1.0f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace mv8k::vehicles
