/*
 * Writes small content files into a temporary folder and loads them back through the asset and
 * scene loaders, checking the objects that come out. The fixture registers the types, points the
 * content root at the folder and installs the render loaders before a test writes or loads
 * anything. Materials, textures and meshes are then asked for by a path without extension, while
 * scenes are built by name and leave their look in the shared RenderSettings::current(). Faulty
 * content is tested as well: it has to be logged with its file's name and still leave something
 * usable behind.
 */
#include "engine/render/render_assets.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/content_file.h"
#include "engine/assets/scene_content.h"
#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/register_types.h"
#include "engine/render/image_file.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/render_settings.h"
#include "engine/reset.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine {
namespace {

class RenderAssetsTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's files.
        _root = std::filesystem::temp_directory_path() / ("mv8k-render-assets-" + std::to_string(getpid()));
        std::filesystem::create_directories(_root / "textures");
        std::filesystem::create_directories(_root / "materials");
        std::filesystem::create_directories(_root / "meshes");
        RegisterTypes();
        ContentFiles::SetRoot(_root.string());
        RenderAssets::Install();
    }
    // The engine is reset first, so nothing loaded outlives the folder it came from.
    void TearDown() override {
        ResetEngine();
        std::filesystem::remove_all(_root);
    }
    // The path is relative to the test's root, and its folder must exist already, since the stream
    // creates none; that is why the scene tests make theirs first.
    void Write(const std::string& path, const std::string& text) { std::ofstream(_root / path) << text; }

    std::filesystem::path _root;
};

TEST_F(RenderAssetsTest, LoadsMaterialsWithTheirTexturesAndMeshesOfShapes) {
    Texture stripes(4, 2, {1, 0, 0, 1});
    // One blue pixel in the upper row of an otherwise red picture: a loader that flipped the rows
    // would put it at (0, 0), and the check on GetPixel(0, 1) would fail.
    stripes.SetPixel(0, 1, {0, 0, 1, 1});
    ASSERT_TRUE(ImageFile::SavePng(stripes, _root / "textures/stripes.png"));
    Write("materials/crate.yaml", "shader: Lit\ncolor: \"#ff8800\"\nmainTexture: \"@textures/stripes\"\n");
    Write("meshes/pallet.yaml",
          "parts:\n"
          "  - { shape: Box, size: [1.2, 0.1, 1], position: [0, 0.1, 0] }\n"
          "  - { shape: Cylinder, radius: 0.05, height: 0.2, segments: 8, color: \"#808080\" }\n");

    const Handle<Material> material = Assets::Load<Material>("materials/crate");
    ASSERT_TRUE(material);
    // Green is the middle pair of #ff8800, so 0x88 = 136 gives 136 / 255 = 0.533.
    EXPECT_NEAR(material->color.g, 0x88 / 255.0f, 1e-3);
    ASSERT_TRUE(material->mainTexture);
    EXPECT_EQ(material->mainTexture->width(), 4);
    EXPECT_EQ(material->mainTexture->GetPixel(0, 1).b, 1);  // rows bottom first, as written
    EXPECT_EQ(Assets::Load<Material>("materials/crate"), material) << "the same path, the same object";

    const Handle<Mesh> pallet = Assets::Load<Mesh>("meshes/pallet");
    ASSERT_TRUE(pallet);
    // The box has 24 vertices, four for each of six faces. The cylinder of 8 segments has rings of
    // 9, as the seam is doubled: 2 * 9 for the side and 2 * 10 for the caps, 38 in all, so the
    // mesh has 62.
    EXPECT_EQ(pallet->vertices.size(), 24u + (9 * 2 + 2 * 10));
    // The box is 0.1 high around y 0.1 and so ends at 0.15; the cylinder, 0.2 high around the
    // origin, ends lower, at 0.1.
    EXPECT_NEAR(pallet->bounds().max().y, 0.15f, 1e-5);
    // Just one part names a colour, yet the box's vertices need an entry too, as colours are
    // matched to vertices by index.
    EXPECT_EQ(pallet->colors.size(), pallet->vertices.size());
    EXPECT_FALSE(pallet->isSkinned());
}

// The parts lie in the mesh in file order with 24 vertices to a box, so vertices 0, 24 and 48 are
// the first of the three parts. Each part hangs on a single bone with full weight.
TEST_F(RenderAssetsTest, MeshesOfShapesAreSkinnedPartByPartToTheirBones) {
    Write("meshes/arm.yaml",
          "bonePositions: [[0, 0, 0], [0, 1, 0]]\n"
          "parts:\n"
          "  - { shape: Box, size: [0.2, 1, 0.2], position: [0, 0.5, 0], bone: 0 }\n"
          "  - { shape: Box, size: [0.2, 1, 0.2], position: [0, 1.5, 0], bone: 1 }\n"
          "  - { shape: Box, size: [0.1, 0.1, 0.1], position: [0, 2, 0], bone: 7 }\n");
    const Handle<Mesh> arm = Assets::Load<Mesh>("meshes/arm");
    ASSERT_TRUE(arm);
    ASSERT_TRUE(arm->isSkinned());
    ASSERT_EQ(arm->boneIndices.size(), arm->vertices.size());
    ASSERT_EQ(arm->boneWeights.size(), arm->vertices.size());
    EXPECT_EQ(arm->boneIndices[0].x, 0);
    EXPECT_EQ(arm->boneIndices[24].x, 1);
    EXPECT_EQ(arm->boneIndices[48].x, 1) << "a bone beyond the last is the last";
    EXPECT_EQ(arm->boneWeights[30], glm::vec4(1, 0, 0, 0));
    ASSERT_EQ(arm->bindPoses.size(), 2u);
    // The bind pose takes mesh space to the bone's own space: bone 1 rests at (0, 1, 0), and that
    // point must land on zero.
    EXPECT_EQ(glm::vec3(arm->bindPoses[1] * glm::vec4(0, 1, 0, 1)), glm::vec3(0)) << "the bone's rest is its origin";
}

TEST_F(RenderAssetsTest, AScenesRenderSettingsBecomeCurrentWhenItIsBuilt) {
    std::filesystem::create_directories(_root / "scenes");
    Write("materials/sky.yaml", "shader: Sky\n");
    Write("scenes/Dusk.yaml",
          "renderSettings:\n"
          "  fog: true\n"
          "  fogColor: \"#ff0000\"\n"
          "  skybox: \"@materials/sky\"\n"
          "  sun: \"$Sun.Light\"\n"
          "objects:\n"
          "  - name: Sun\n"
          "    components: [{ type: Light }]\n");
    // A value left over from before, which the build has to replace although the scene doesn't
    // mention fog density.
    RenderSettings::current().fogDensity = 0.5f;
    Scene& scene = SceneManager::Instance().CreateScene("Dusk", true);
    ASSERT_TRUE(SceneContent::BuildScene("Dusk", scene));
    const RenderSettings& settings = RenderSettings::current();
    EXPECT_TRUE(settings.fog);
    EXPECT_EQ(settings.fogColor, Color(1, 0, 0, 1));
    EXPECT_EQ(settings.fogDensity, RenderSettings().fogDensity) << "what the scene leaves out is the default";
    ASSERT_TRUE(settings.skybox);
    EXPECT_EQ(settings.skybox->shader, ShaderKind::Sky);
    ASSERT_TRUE(settings.sun);
    // "$Sun.Light" names an object of the same scene, so it can be resolved only once the objects
    // are built, though the settings stand above them in the file.
    EXPECT_EQ(&settings.sun->sceneObject(), scene.roots()[0]);

    // Built under an object, as the content check does, the scene is read but leaves the look alone.
    RenderSettings::Reset();
    SceneObject& holder = SceneObject::Create("holder");
    // The same scene goes in a second time, now below the holder; fog staying off after the reset
    // shows that its settings weren't applied.
    EXPECT_TRUE(SceneContent::BuildScene("Dusk", scene, &holder.transform()));
    EXPECT_FALSE(RenderSettings::current().fog);
}

// A level's scene uses its setting's rig: the rig's objects come first, and the level's look overrides fields of
// the rig's, whose "$path" reaches an object of the rig.
TEST_F(RenderAssetsTest, ASceneUsesAnotherForItsObjectsAndLook) {
    std::filesystem::create_directories(_root / "scenes/rigs");
    Write("scenes/rigs/Dusk.yaml",
          "renderSettings:\n"
          "  fog: true\n"
          "  fogColor: \"#ff0000\"\n"
          "  fogDensity: 0.25\n"
          "  sun: \"$Sun.Light\"\n"
          "objects:\n"
          "  - name: Sun\n"
          "    components: [{ type: Light }]\n");
    Write("scenes/Quay.yaml",
          "use: rigs/Dusk\n"
          "renderSettings:\n"
          "  fogColor: \"#0000ff\"\n"
          "objects:\n"
          "  - name: Level\n");
    // Two ways for "use" to fail: Loop names itself, and Lost names a scene that has no file.
    Write("scenes/Loop.yaml", "use: Loop\nobjects:\n  - name: Level\n");
    Write("scenes/Lost.yaml", "use: rigs/None\nobjects:\n  - name: Level\n");
    Scene& scene = SceneManager::Instance().CreateScene("Quay", true);
    ASSERT_TRUE(SceneContent::BuildScene("Quay", scene));
    ASSERT_EQ(scene.rootCount(), 2u);
    EXPECT_EQ(scene.roots()[0]->name(), "Sun");
    EXPECT_EQ(scene.roots()[1]->name(), "Level");
    const RenderSettings& settings = RenderSettings::current();
    EXPECT_TRUE(settings.fog);
    EXPECT_EQ(settings.fogColor, Color(0, 0, 1, 1)) << "the scene's own field wins";
    EXPECT_EQ(settings.fogDensity, 0.25f) << "what the scene leaves out comes from the rig";
    ASSERT_TRUE(settings.sun);
    EXPECT_EQ(&settings.sun->sceneObject(), scene.roots()[0]);

    for (const char* name : {"Loop", "Lost"}) {
        std::vector<std::string> errors;
        // The sink collects lines into this round's local vector, so the previous one must be back
        // before the vector goes out of scope. It is restored ahead of the assertion below, which
        // can leave the test early.
        auto previous =
            Log::SetSink([&](LogLevel, std::string_view line, const EngineObject*) { errors.emplace_back(line); });
        Scene& broken = SceneManager::Instance().CreateScene(name, true);
        EXPECT_FALSE(SceneContent::BuildScene(name, broken)) << name;
        Log::SetSink(previous);
        ASSERT_EQ(errors.size(), 1u) << name;
        EXPECT_NE(errors[0].find(std::string(name) + ".yaml:1: "), std::string::npos) << errors[0];
        EXPECT_EQ(broken.rootCount(), 1u) << "the scene's own objects still stand";
    }
}

// Loading a file that can't be read as its type still yields a handle to something drawable, so a
// scene with one bad asset can go on. The log is where the failure shows, and it must name the
// file.
TEST_F(RenderAssetsTest, ABrokenPictureOrShapeIsNamedAndShowsAPlaceholder) {
    Write("textures/broken.png", "not a picture");
    Write("meshes/broken.yaml", "parts: [{ shape: Pyramid }]\n");
    std::string logged;
    auto previous = Log::SetSink([&](LogLevel, std::string_view line, const EngineObject*) { logged += line; });
    const Handle<Texture> texture = Assets::Load<Texture>("textures/broken");
    const Handle<Mesh> mesh = Assets::Load<Mesh>("meshes/broken");
    Log::SetSink(previous);
    ASSERT_TRUE(texture);
    EXPECT_GT(texture->width(), 0);
    EXPECT_NE(logged.find("broken.png"), std::string::npos) << logged;
    ASSERT_TRUE(mesh);
    EXPECT_FALSE(mesh->vertices.empty());
    EXPECT_EQ(mesh->colors.front(), glm::vec4(1, 0, 1, 1));
    EXPECT_NE(logged.find("broken.yaml"), std::string::npos) << logged;
}

}  // namespace
}  // namespace mv8k::engine
