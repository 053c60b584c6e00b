/*
 * Drives render requests, the layer mask helper, the camera anchor and the layered render
 * settings, and checks the engine state they leave behind. The settings tests share a fixture
 * whose manager captures the scene's settings in SetUp. Fog density stands for the whole set
 * there: a layer carries one number, and Applied reads back which one is in force. That state is
 * global to the engine, so the order of writing a value, adding a layer and switching scenes
 * decides what a check sees.
 */
#include "app/components/app_component_registry.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene.h"
#include "forms/render_settings/environment_render_settings_manager.h"
#include "forms/rendering/camera_anchor.h"
#include "forms/rendering/camera_render_request.h"
#include "forms_fixture.h"

namespace mv8k::forms::testing_forms {
namespace {

using RenderingTest = FormsTest;

// The last argument of Render chooses whether the texture is also made active: false leaves the
// active one null, true sets it.
TEST_F(RenderingTest, ARenderRequestReleasesItsTextureAndWhatItLeftSet) {
    auto& object = engine::SceneObject::Create("Camera");
    auto& camera = object.AddComponent<engine::Camera>();
    CameraRenderRequest unread = CameraRenderRequest::Render(camera, {64, 32}, false);
    ASSERT_NE(unread.renderTexture(), nullptr);
    EXPECT_EQ(unread.renderTexture()->width(), 64);
    EXPECT_EQ(camera.targetTexture.TryGet(), unread.renderTexture());
    EXPECT_EQ(engine::RenderTexture::active(), nullptr);
    unread.Dispose();
    EXPECT_EQ(camera.targetTexture.TryGet(), nullptr);

    CameraRenderRequest read = CameraRenderRequest::Render(camera, {8, 8}, true);
    // A handle, not a raw pointer, because it is asked about the texture after Dispose has
    // destroyed it.
    engine::Handle<engine::RenderTexture> texture(read.renderTexture());
    EXPECT_EQ(engine::RenderTexture::active(), texture.TryGet());
    // The camera goes first, so Dispose must free the texture and clear the active one without a
    // camera to reset.
    engine::ObjectStore::Instance().DestroyImmediate(object);
    read.Dispose();
    EXPECT_FALSE(texture.isAlive());
    EXPECT_EQ(engine::RenderTexture::active(), nullptr);
    read.Dispose();
}

TEST_F(RenderingTest, ExcludeUIClearsOnlyTheInterfaceLayers) {
    EXPECT_EQ(SceneObjectLayers::ExcludeUI(~0u), ~0u & ~(1u << 5) & ~(1u << 30));
}

// With half height 3 on an 800 x 600 screen the view is 8 x 6 units, so pivot (0, 0) means the
// corner 4 left of and 3 below the camera's axis. The object starts elsewhere, so the first Step
// has to move it.
TEST_F(RenderingTest, ACameraAnchorSitsOnItsPointOfTheViewAndWritesNothingWhenThere) {
    engine::Camera::SetScreenSize({800, 600});
    auto& cameraObject = engine::SceneObject::Create("Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 3;
    auto& object = engine::SceneObject::Create("Backdrop");
    object.transform().SetPosition({1, 1, 10});
    auto& anchor = object.AddComponent<CameraAnchor>();
    const engine::Type* type = engine::Types().Find("Velmora.Forms.Rendering.CameraAnchor");
    ASSERT_NE(type, nullptr);
    // The setters take an untyped address, so it must be the one that fits this type:
    // dynamic_cast<void*> gives the start of the complete object and CastTo goes from there.
    void* self = type->CastTo(dynamic_cast<void*>(&anchor), *type);
    EXPECT_TRUE(type->FindMember("_camera")->set(self, engine::Value(engine::Handle<engine::Camera>(&camera))));
    EXPECT_TRUE(type->FindMember("_anchorPivot")->set(self, engine::Value(glm::vec2(0, 0))));
    Step();
    const glm::vec3 corner = camera.ViewportToWorldPoint({0, 0, 10});
    EXPECT_NEAR(object.transform().position().x, corner.x, 1e-4);
    EXPECT_NEAR(object.transform().position().y, corner.y, 1e-4);
    EXPECT_FLOAT_EQ(object.transform().position().z, 10);
    const uint64_t version = object.transform().version();
    Step();
    EXPECT_EQ(object.transform().version(), version);
}

class RenderSettingsLayersTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        // Must come before Construct, which takes the scene's settings as the layer at depth 0;
        // the tests expect to come back to this 0.5.
        engine::RenderSettings::current().fogDensity = 0.5f;
        manager->Construct();
    }
    void TearDown() override {
        manager->Deconstruct();
        FormsTest::TearDown();
    }
    static std::shared_ptr<RenderSettingsData> Layer(float fogDensity) {
        auto data = std::make_shared<RenderSettingsData>();
        data->fogDensity = fogDensity;
        return data;
    }
    static float Applied() { return engine::RenderSettings::current().fogDensity; }

    std::shared_ptr<EnvironmentRenderSettingsManager> manager = std::make_shared<EnvironmentRenderSettingsManager>();
};

// In force in turn: 0.5 from the scene, 1 from the first layer at depth 2, then 2 once that layer
// is removed. The 0.9 loses by coming later at depth 0, the 3 by lying at depth 1.
TEST_F(RenderSettingsLayersTest, TheDeepestLayerWinsAndTheEarliestAmongEqualDepths) {
    manager->AddSettings(Layer(0.9f), 0);
    EXPECT_FLOAT_EQ(Applied(), 0.5f);  // the scene's own layer was first at depth 0
    const int32_t first = manager->AddSettings(Layer(1), 2);
    manager->AddSettings(Layer(2), 2);
    EXPECT_FLOAT_EQ(Applied(), 1);
    engine::RenderSettings::current().fogDensity = 7;  // a layer that does not win leaves the scene alone
    manager->AddSettings(Layer(3), 1);
    EXPECT_FLOAT_EQ(Applied(), 7);
    EXPECT_TRUE(manager->RemoveSettings(first));
    EXPECT_FLOAT_EQ(Applied(), 2);
    EXPECT_FALSE(manager->RemoveSettings(first));
}

TEST_F(RenderSettingsLayersTest, ANewSceneIsCapturedAndTheLayerInForceIsAppliedOverIt) {
    manager->AddSettings(Layer(4), 1);
    engine::SceneManager::Instance().activeScene();
    engine::RenderSettings::current().fogDensity = 0.25f;  // the next scene's own settings
    auto& next = engine::SceneManager::Instance().CreateScene("Next");
    engine::SceneManager::Instance().SetActiveScene(next);
    // The capture has to precede putting the layer back on; taken afterwards, the scene's own fog
    // would read 4.
    EXPECT_FLOAT_EQ(manager->sceneSettings()->fogDensity, 0.25f);
    EXPECT_FLOAT_EQ(Applied(), 4);
}

// The request keeps the 0.5 it found and restores it at the first Dispose. The 8 written later
// must survive the second.
TEST_F(RenderSettingsLayersTest, ATemporaryRequestRestoresOnce) {
    RenderSettingsTempRequest request = RenderSettingsTempRequest::ApplyCurrentSettings(*Layer(6));
    EXPECT_FLOAT_EQ(Applied(), 6);
    request.Dispose();
    EXPECT_FLOAT_EQ(Applied(), 0.5f);
    engine::RenderSettings::current().fogDensity = 8;
    request.Dispose();
    EXPECT_FLOAT_EQ(Applied(), 8);
}

// Without a manager the stage still counts as loaded but keeps id -1. Once one is registered, the
// same stage loads a real layer, which beats the scene's own.
TEST_F(RenderSettingsLayersTest, ASimpleStageWithoutAManagerRemembersNoLayer) {
    auto& object = engine::SceneObject::Create("Stage");
    auto& stage = object.AddComponent<SimpleRenderSettingsComponent>();
    stage.LoadSettings();
    EXPECT_TRUE(stage.isLoaded());
    EXPECT_EQ(stage.loadedId(), -1);
    stage.UnloadSettings();
    EXPECT_FALSE(stage.isLoaded());

    app::AppComponentRegistry::AddComponent(manager);
    stage.LoadSettings();
    EXPECT_EQ(engine::RenderSettings::current().ambientMode, engine::AmbientMode::Flat);
    EXPECT_EQ(engine::RenderSettings::current().ambientLight, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    stage.UnloadSettings();
    EXPECT_FLOAT_EQ(Applied(), 0.5f);
    app::AppComponentRegistry::RemoveComponent(manager.get());
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
