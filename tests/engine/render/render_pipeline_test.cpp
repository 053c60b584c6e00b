/*
 * Renders small scenes into textures through an offscreen window and judges the result by single
 * pixels and by the pipeline's draw statistics. A test builds its objects with the fixture's
 * helpers, aims a camera, and calls Draw(), which renders and reads the picture back. Pixel rows
 * count from the bottom, so a high y is near the top of the picture. The pipeline, the render
 * settings and the object store are shared by the whole process, which is why the fixture resets
 * them after each test. The checks use wide margins instead of exact colours.
 */
#include "engine/render/render_pipeline.h"

#include <filesystem>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/render/camera.h"
#include "engine/render/image_file.h"
#include "engine/render/light.h"
#include "engine/render/meshes/shapes.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/render/meshes/static_batching.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine {
namespace {

class RenderPipelineTest : public testing::Test {
protected:
    // Rendering needs an open window even when all cameras draw into textures; offscreen keeps it
    // from needing a visible one. If it can't be opened, the assertion ends the test here with the
    // reason.
    void SetUp() override {
        std::string error;
        WindowSettings settings;
        settings.offscreen = true;
        settings.size = {320, 180};
        _window = Window::Open(settings, error);
        ASSERT_TRUE(_window) << error;
    }
    // The window goes last, after the scenes, objects and pipeline that were used while it was
    // open.
    void TearDown() override {
        SceneManager::Reset();
        ObjectStore::Reset();
        SceneGraph::Reset();
        RenderPipeline::Reset();
        RenderSettings::Reset();
        _window.reset();
    }

    // The object store owns the material, so the reference holds until the store is reset in
    // TearDown().
    Material& NewMaterial(Color color, ShaderKind shader = ShaderKind::Lit) {
        auto& material = ObjectStore::Instance().New<Material>();
        material.color = color;
        material.shader = shader;
        return material;
    }
    // Each call makes a mesh of its own but shares the material passed in, which is what lets the
    // batching test put many objects on one material. The position is the centre of the box, not
    // its foot.
    SceneObject& Solid(std::string name, glm::vec3 position, glm::vec3 size, Material& material) {
        auto& object = SceneObject::Create(std::move(name));
        object.transform().SetPosition(position);
        auto& mesh = ObjectStore::Instance().New<Mesh>();
        Shapes::Box(mesh, size);
        object.AddComponent<MeshFilter>().mesh = &mesh;
        object.AddComponent<MeshRenderer>().SetSharedMaterial(&material);
        return object;
    }
    // The target stays set on the camera, so a later Render() draws into it again. Render() covers
    // the other cameras in the scene too, and the statistics read afterwards count them all. The
    // pixels go into a new texture at each call, so a picture taken earlier isn't overwritten by
    // the next.
    Texture& Draw(Camera& camera, RenderTexture& target) {
        camera.targetTexture = &target;
        RenderPipeline::Instance().Render();
        return target.ReadPixels(ObjectStore::Instance().New<Texture>());
    }

    std::unique_ptr<Window> _window;
};

TEST_F(RenderPipelineTest, DrawsALitBoxWithItsShadowUnderAGradientSky) {
    auto& sky = NewMaterial({0.85f, 0.75f, 0.6f, 1}, ShaderKind::Sky);
    sky.topColor = {0.2f, 0.4f, 0.8f, 1};
    RenderSettings::current().skybox = &sky;
    auto& sunObject = SceneObject::Create("sun");
    // The sun points 60 degrees down and is turned 20 degrees, so the shadow falls to one side of
    // the box and the camera can see it.
    sunObject.transform().SetLocalEulerAngles({60, 20, 0});
    auto& sun = sunObject.AddComponent<Light>();
    sun.shadows = LightShadows::Soft;
    // The slab is 0.1 thick around y -0.05, so its top lies at 0, exactly where the box of height
    // 1 around y 0.5 begins.
    Solid("ground", {0, -0.05f, 0}, {20, 0.1f, 20}, NewMaterial({0.6f, 0.6f, 0.6f, 1}));
    Solid("box", {0, 0.5f, 0}, {1, 1, 1}, NewMaterial({0.9f, 0.2f, 0.1f, 1}));
    auto& eye = SceneObject::Create("eye");
    eye.transform().SetPosition({0, 1.5f, -5});
    eye.transform().SetLocalEulerAngles({10, 0, 0});
    auto& camera = eye.AddComponent<Camera>();
    auto& target = ObjectStore::Instance().New<RenderTexture>(320, 180);

    Texture& picture = Draw(camera, target);
    std::filesystem::create_directories("build/shots");
    // The picture is there to be looked at; the result of saving isn't checked, so a failed save
    // doesn't fail the test.
    ImageFile::SavePng(picture, "build/shots/render_pipeline_box.png");

    const Color top = picture.GetPixel(160, 175);
    EXPECT_GT(top.b, top.r) << "a blue sky at the top";
    const Color box = picture.GetPixel(160, 80);
    EXPECT_GT(box.r, box.g * 2) << "the box in the middle is red";
    const Color litGround = picture.GetPixel(20, 30);
    EXPECT_GT(litGround.r, 0.3f);
    // Sky, ground and box account for three calls, so a higher count means that the shadow pass
    // drew as well.
    EXPECT_GT(RenderPipeline::Instance().stats().drawCalls, 3);
    // Away from the sun, the box's shadow shows on the ground at its right foot, and goes with the shadows.
    const Color shaded = picture.GetPixel(178, 73);
    EXPECT_LT(shaded.r, litGround.r * 0.5f);
    sun.shadows = LightShadows::None;
    // Drawing the same view without shadows is the control: if this pixel now matches the lit
    // ground, it was the shadow that darkened it, not the box covering it.
    EXPECT_NEAR(Draw(camera, target).GetPixel(178, 73).r, litGround.r, 0.05f);
}

// Each surface program is compiled for what its scene has: fog of every kind darkens with distance towards the
// fog's colour, and a point light brightens what it reaches.
TEST_F(RenderPipelineTest, FogAndPointLightsShadeEverySurfaceProgram) {
    auto& settings = RenderSettings::current();
    settings.fog = true;
    settings.fogColor = {0, 0, 1, 1};
    settings.fogStartDistance = 0;
    settings.fogEndDistance = 20;
    settings.fogDensity = 0.1f;
    settings.ambientMode = AmbientMode::Flat;
    // White wall and grey ambient light have equal red and blue, so any surplus of blue in the
    // picture comes from the fog.
    settings.ambientLight = {0.5f, 0.5f, 0.5f, 1};
    Solid("wall", {0, 0, 10}, {40, 40, 0.1f}, NewMaterial({1, 1, 1, 1}));
    auto& eye = SceneObject::Create("eye");
    auto& camera = eye.AddComponent<Camera>();
    camera.clearFlags = CameraClear::SolidColor;
    auto& target = ObjectStore::Instance().New<RenderTexture>(32, 32);
    // Errors are counted from here, so that ones logged earlier in the process don't matter. The
    // modes and the lamp below each need another program, and one that fails to compile would
    // raise the count.
    const int errors = Log::errorCount();
    for (const FogMode mode : {FogMode::Linear, FogMode::Exponential, FogMode::ExponentialSquared}) {
        // The wall's face is 9.95 away. By the usual formulas linear fog from 0 to 20 leaves about
        // half of its colour, and a density of 0.1 leaves about exp(-1) = 0.37 in both exponential
        // modes, so one threshold serves all three.
        settings.fogMode = mode;
        const Color seen = Draw(camera, target).GetPixel(16, 16);
        EXPECT_GT(seen.b, seen.r + 0.1f) << static_cast<int>(mode);
    }
    // Fog goes off before the baseline is taken, so that the lamp is the one difference between
    // the two pictures.
    settings.fog = false;
    const float unlit = Draw(camera, target).GetPixel(16, 16).r;
    auto& lamp = SceneObject::Create("lamp");
    // The lamp hangs about 2 in front of the wall, well within its range of 5.
    lamp.transform().SetPosition({0, 0, 8});
    auto& light = lamp.AddComponent<Light>();
    light.type = LightType::Point;
    light.color = {1, 0, 0, 1};
    light.range = 5;
    const Color lamplit = Draw(camera, target).GetPixel(16, 16);
    EXPECT_GT(lamplit.r, unlit + 0.2f);
    EXPECT_EQ(Log::errorCount(), errors) << "every program compiles";
}

TEST_F(RenderPipelineTest, CullsRenderersOutsideTheViewAndOffTheMask) {
    auto& material = NewMaterial({1, 1, 1, 1}, ShaderKind::Unlit);
    Solid("seen", {0, 0, 5}, {1, 1, 1}, material);
    Solid("behind", {0, 0, -5}, {1, 1, 1}, material);
    Solid("hidden", {0, 0, 6}, {1, 1, 1}, material).SetLayer(5);
    auto& camera = SceneObject::Create("eye").AddComponent<Camera>();
    // Every layer but 5 is drawn.
    camera.cullingMask = ~(1u << 5);
    camera.clearFlags = CameraClear::SolidColor;
    camera.backgroundColor = {0, 0, 0, 1};
    auto& target = ObjectStore::Instance().New<RenderTexture>(64, 64);
    Texture& picture = Draw(camera, target);
    EXPECT_EQ(RenderPipeline::Instance().stats().drawCalls, 1);
    // Only "behind" counts as culled. "hidden" is dropped by its layer and appears in neither
    // number.
    EXPECT_EQ(RenderPipeline::Instance().stats().culled, 1);
    EXPECT_GT(picture.GetPixel(32, 32).r, 0.9f);
}

TEST_F(RenderPipelineTest, SkinnedMeshesFollowTheirBonesBoundByName) {
    // Two stacked blocks of a metre: the lower follows "hip", the upper "knee", which bends it sideways; a rigid
    // block beside them, farther away and so drawn after them, keeps to its own place.
    auto& mesh = ObjectStore::Instance().New<Mesh>();
    // Serves only as a source to copy from, so it lives on the stack and not in the object store.
    Mesh block;
    Shapes::Box(block, {0.4f, 1, 0.4f});
    for (int half = 0; half < 2; ++half) {
        // The block's indices start at 0, so the second copy has to be shifted past the vertices
        // already there, by 24.
        const auto base = static_cast<uint32_t>(mesh.vertices.size());
        for (std::size_t i = 0; i < block.vertices.size(); ++i) {
            // The block is centred on its origin: raised by 0.5 it spans y 0 to 1, and by 1.5 it
            // spans 1 to 2, which makes the joint lie at y 1.
            mesh.vertices.push_back(block.vertices[i] + glm::vec3(0, 0.5f + half, 0));
            mesh.normals.push_back(block.normals[i]);
            mesh.boneIndices.emplace_back(half, 0, 0, 0);
            mesh.boneWeights.emplace_back(1, 0, 0, 0);
        }
        for (uint32_t index : block.indices) mesh.indices.push_back(base + index);
    }
    // The vertices were added by hand, so the bounds have to be worked out before culling can use
    // them.
    mesh.RecalculateBounds();
    // The second pose moves the knee's rest at y 1 to the origin, so the bend turns about the
    // joint. The top of the upper half, (0, 2, 0), becomes (0, 1, 0), is turned to (1, 0, 0), and
    // ends at (1, 1, 0) once the knee's position is added.
    mesh.bindPoses = {glm::mat4(1), glm::translate(glm::mat4(1), glm::vec3(0, -1, 0))};
    auto& figure = SceneObject::Create("figure");
    auto& hip = SceneObject::Create("hip", &figure.transform());
    auto& knee = SceneObject::Create("knee", &hip.transform());
    knee.transform().SetLocalPosition({0, 1, 0});
    knee.transform().SetLocalEulerAngles({0, 0, -90});  // the upper half now points along +x
    auto& skin = figure.AddComponent<SkinnedMeshRenderer>();
    skin.sharedMesh = &mesh;
    skin.boneNames = {"hip", "knee"};
    skin.SetSharedMaterial(&NewMaterial({1, 1, 1, 1}, ShaderKind::Unlit));
    Solid("rigid", {-1.5f, 1, 1}, {0.6f, 0.6f, 0.6f}, NewMaterial({0, 1, 0, 1}, ShaderKind::Unlit));

    auto& eye = SceneObject::Create("eye");
    // At the knee's height, so the joint falls on the middle of the picture, (50, 50).
    eye.transform().SetPosition({0, 1, -6});
    auto& camera = eye.AddComponent<Camera>();
    camera.clearFlags = CameraClear::SolidColor;
    camera.backgroundColor = {0, 0, 0, 1};
    Texture& picture = Draw(camera, ObjectStore::Instance().New<RenderTexture>(100, 100));
    ImageFile::SavePng(picture, "build/shots/render_pipeline_skinned.png");
    // One call for the whole figure, whatever its number of bones, and one for the rigid block.
    EXPECT_EQ(RenderPipeline::Instance().stats().drawCalls, 2);
    EXPECT_GT(picture.GetPixel(50, 40).r, 0.9f) << "the lower half stands";
    EXPECT_GT(picture.GetPixel(29, 50).g, 0.9f) << "the rigid block in its place";
    EXPECT_LT(picture.GetPixel(29, 50).r, 0.1f);
    EXPECT_LT(picture.GetPixel(50, 80).r, 0.1f) << "nothing above the knee";
    EXPECT_GT(picture.GetPixel(60, 50).r, 0.9f) << "the upper half reaches to the right";
}

// Nothing is rendered here; the target only supplies the size, 200 by 100, that screen points are
// measured in.
TEST_F(RenderPipelineTest, ScreenAndWorldPointsRoundTrip) {
    auto& eye = SceneObject::Create("eye");
    eye.transform().SetPosition({1, 2, -10});
    auto& camera = eye.AddComponent<Camera>();
    camera.targetTexture = &ObjectStore::Instance().New<RenderTexture>(200, 100);
    const glm::vec3 world(2, 3, 4);
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    // Depth is the distance along the view in world units: from z -10 to z 4 is 14.
    // ScreenToWorldPoint() needs it to find the way back.
    EXPECT_NEAR(screen.z, 14, 1e-3);
    EXPECT_GT(screen.x, 100);
    EXPECT_GT(screen.y, 50);
    const glm::vec3 back = camera.ScreenToWorldPoint(screen);
    EXPECT_NEAR(glm::distance(back, world), 0, 1e-3);
    // The middle of the picture looks straight ahead, which for a camera that isn't turned is +z.
    const Ray ray = camera.ScreenPointToRay({100, 50});
    EXPECT_NEAR(ray.direction.z, 1, 1e-5);
}

// With the window hidden, only the cameras that draw into textures of their own draw; a window camera that
// clears nothing keeps every camera drawn, as it builds on the frame before.
TEST_F(RenderPipelineTest, AHiddenWindowLeavesItsCamerasOut) {
    Solid("box", {0, 0, 0}, {1, 1, 1}, NewMaterial({0.9f, 0.2f, 0.1f, 1}));
    auto& eye = SceneObject::Create("eye");
    eye.transform().SetPosition({0, 0, -5});
    auto& window = eye.AddComponent<Camera>();
    auto& other = SceneObject::Create("other");
    other.transform().SetPosition({0, 0, -5});
    auto& own = other.AddComponent<Camera>();
    own.targetTexture = &ObjectStore::Instance().New<RenderTexture>(64, 64);
    auto& pipeline = RenderPipeline::Instance();
    // The argument tells whether the window is hidden.
    pipeline.Render(false);
    EXPECT_EQ(pipeline.stats().drawCalls, 2);  // the box through each camera
    pipeline.Render(true);
    EXPECT_EQ(pipeline.stats().drawCalls, 1);
    window.clearFlags = CameraClear::Nothing;
    pipeline.Render(true);
    EXPECT_EQ(pipeline.stats().drawCalls, 2);
}

}  // namespace
}  // namespace mv8k::engine

namespace mv8k::engine {
namespace {

TEST_F(RenderPipelineTest, StaticSceneryIsDrawnInOneCallPerMaterialAndStretch) {
    auto& planks = NewMaterial({0.6f, 0.4f, 0.2f, 1});
    auto& level = SceneObject::Create("level");
    for (int i = 0; i < 20; ++i) {
        auto& plank = Solid("plank", {0, 0, 2.0f * i}, {1, 0.2f, 1.5f}, planks);
        plank.transform().SetParent(&level.transform());
        // Combine() takes only renderers marked static, so the mark must be set before it runs.
        plank.GetComponent<MeshRenderer>()->isStatic = true;
    }
    auto& moving = Solid("crate", {0, 1, 5}, {1, 1, 1}, planks);
    moving.transform().SetParent(&level.transform());
    // The result counts the planks merged. The crate shares their material but isn't static, so it
    // stays out and can still move.
    EXPECT_EQ(StaticBatching::Combine(level), 20);

    auto& eye = SceneObject::Create("eye");
    // Looks along +x from beside the row, about halfway along it, so that the planks and the crate
    // are in view and none is missing from the count through culling.
    eye.transform().SetPosition({-30, 10, 20});
    eye.transform().SetLocalEulerAngles({15, 90, 0});
    auto& camera = eye.AddComponent<Camera>();
    camera.clearFlags = CameraClear::SolidColor;
    Texture& picture = Draw(camera, ObjectStore::Instance().New<RenderTexture>(160, 90));
    (void)picture;
    // Planks at z 0 to 38 fall into one stretch of 40 m: one call for them and one for the crate.
    EXPECT_EQ(RenderPipeline::Instance().stats().drawCalls, 2);
}

}  // namespace
}  // namespace mv8k::engine
