#include "engine/render/render_assets.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/content_file.h"
#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/register_types.h"
#include "engine/render/image_file.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/reset.h"

namespace mv8k::engine {
namespace {

class RenderAssetsTest : public testing::Test {
protected:
    void SetUp() override {
        _root = std::filesystem::temp_directory_path() / ("mv8k-render-assets-" + std::to_string(getpid()));
        std::filesystem::create_directories(_root / "textures");
        std::filesystem::create_directories(_root / "materials");
        std::filesystem::create_directories(_root / "meshes");
        RegisterTypes();
        ContentFiles::SetRoot(_root.string());
        RenderAssets::Install();
    }
    void TearDown() override {
        ResetEngine();
        std::filesystem::remove_all(_root);
    }
    void Write(const std::string& path, const std::string& text) { std::ofstream(_root / path) << text; }

    std::filesystem::path _root;
};

TEST_F(RenderAssetsTest, LoadsMaterialsWithTheirTexturesAndMeshesOfShapes) {
    Texture stripes(4, 2, {1, 0, 0, 1});
    stripes.SetPixel(0, 1, {0, 0, 1, 1});
    ASSERT_TRUE(ImageFile::SavePng(stripes, _root / "textures/stripes.png"));
    Write("materials/crate.yaml", "shader: Lit\ncolor: \"#ff8800\"\nmainTexture: \"@textures/stripes\"\n");
    Write("meshes/pallet.yaml",
          "parts:\n"
          "  - { shape: Box, size: [1.2, 0.1, 1], position: [0, 0.1, 0] }\n"
          "  - { shape: Cylinder, radius: 0.05, height: 0.2, segments: 8, color: \"#808080\" }\n");

    const Handle<Material> material = Assets::Load<Material>("materials/crate");
    ASSERT_TRUE(material);
    EXPECT_NEAR(material->color.g, 0x88 / 255.0f, 1e-3);
    ASSERT_TRUE(material->mainTexture);
    EXPECT_EQ(material->mainTexture->width(), 4);
    EXPECT_EQ(material->mainTexture->GetPixel(0, 1).b, 1);  // rows bottom first, as written
    EXPECT_EQ(Assets::Load<Material>("materials/crate"), material) << "the same path, the same object";

    const Handle<Mesh> pallet = Assets::Load<Mesh>("meshes/pallet");
    ASSERT_TRUE(pallet);
    EXPECT_EQ(pallet->vertices.size(), 24u + (9 * 2 + 2 * 10));
    EXPECT_NEAR(pallet->bounds().max().y, 0.15f, 1e-5);
    EXPECT_EQ(pallet->colors.size(), pallet->vertices.size());
}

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
