/*
 * Checks how icons of bike parts are made, by drawing a small coloured bike and reading the pixels
 * back. The fixture builds the bike and a camera facing it, and keeps the bike's renderers so that
 * a test can look at their state after drawing. One test calls PartRenderUtils::RenderPart
 * directly and tells the pieces apart by colour in the two pictures it fills. The other hands
 * settings to a VehiclePartRenderView and checks the bike, transform and field of view that result
 * after a step.
 */
#include "vehicles/view/vehicle_part_render_view.h"

#include "engine/core/object_store.h"
#include "engine/render/camera.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/scene/transform.h"
#include "forms/rendering/camera_render_request.h"
#include "riders/rider_fixture.h"
#include "vehicles/constructor/vehicle_item_model.h"

namespace mv8k::vehicles {
namespace {

using namespace engine;

class PartIconTest : public RiderDrawingFixture {
protected:
    PartIconTest() : RiderDrawingFixture({64, 64}) {}

    void SetUp() override {
        // The settings test looks the view up by its registered name and sets its members through
        // that entry, so the type has to be added before the test body runs.
        RiderDrawingFixture::SetUp();
        Types().Add<VehiclePartReference>("MV8K.Vehicles.VehiclePartReference", "MV8K.Vehicles");
        Types().Add<VehiclePartRenderSettings>("MV8K.Vehicles.VehiclePartRenderSettings", "MV8K.Vehicles");
        Types().Add<VehiclePartRenderView>("MV8K.Vehicles.VehiclePartRenderView", "MV8K.Vehicles");
    }
    // A bike of two unlit pieces side by side: part 1 red on the left, part 2 green on the right, and a white
    // piece without a part.
    Transform& Bike() {
        auto& bike = SceneObject::Create("Bike");
        auto piece = [&](int32_t partId, float x, Color color) {
            auto& object = SceneObject::Create("Piece", &bike.transform());
            object.transform().SetLocalPosition({x, 0, 0});
            auto& mesh = ObjectStore::Instance().New<Mesh>();
            Shapes::Box(mesh, {0.8f, 0.8f, 0.8f});
            object.AddComponent<MeshFilter>().mesh = &mesh;
            auto& material = ObjectStore::Instance().New<Material>();
            material.shader = ShaderKind::Unlit;
            material.color = color;
            auto& renderer = object.AddComponent<MeshRenderer>();
            renderer.SetSharedMaterial(&material);
            // Id 0 adds no reference component at all, so the white piece stands for geometry that
            // belongs to no part, not for a part numbered 0.
            if (partId) object.AddComponent<VehiclePartReference>().partId = partId;
            return &renderer;
        };
        renderers = {piece(1, -0.5f, {1, 0, 0, 1}), piece(2, 0.5f, {0, 1, 0, 1}), piece(0, 0, {1, 1, 1, 1})};
        // Moved up so that no piece hides another: the coloured boxes reach from -0.4 to 0.4 in
        // height, and the white one now spans 0.5 to 1.3.
        renderers[2]->transform().SetLocalPosition({0, 0.9f, 0});
        // The green piece starts switched off, yet the test expects it in the scene picture and
        // enabled afterwards. Drawing therefore has to switch renderers on; putting back the
        // earlier state would fail.
        renderers[1]->enabled = false;
        return bike.transform();
    }
    // Four units from the bike at the origin. The black background matches none of the colour
    // tests, so only pixels of the pieces are counted.
    Camera& Eye() {
        auto& eye = SceneObject::Create("Eye");
        eye.transform().SetPosition({0, 0, -4});
        auto& camera = eye.AddComponent<Camera>();
        camera.clearFlags = CameraClear::SolidColor;
        camera.backgroundColor = {0, 0, 0, 1};
        return camera;
    }

    // Filled by Bike() in the order red, green, white. The pointers do not own the renderers,
    // which belong to their scene objects.
    std::vector<MeshRenderer*> renderers;
};

TEST_F(PartIconTest, TheSceneShowsTheWholeBikeAndTheMainPartOnlyItsPieces) {
    PartRenderParams params;
    params.camera = &Eye();
    params.textureSize = {64, 64};
    params.vehicleRoot = &Bike();
    params.partId = 1;
    auto& scene = ObjectStore::Instance().New<Texture>();
    auto& part = ObjectStore::Instance().New<Texture>();
    PartRenderUtils::RenderPart(params, scene, part);
    // Both textures are created without a size, so it has to come from textureSize. An assertion,
    // because the pixel counts below mean nothing for a picture of another size.
    ASSERT_EQ(scene.width(), 64);
    // Pixels of each piece's colour.
    auto count = [](const Texture& picture, auto is) {
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) n += is(picture.GetPixel(x, y)) ? 1 : 0;
        return n;
    };
    // Red and green each demand that the other channel is low, so a white pixel is counted as
    // neither, and no pixel matches two of the tests.
    auto red = [](Color c) { return c.r > 0.8f && c.g < 0.2f; };
    auto green = [](Color c) { return c.g > 0.8f && c.r < 0.2f; };
    auto white = [](Color c) { return c.r > 0.8f && c.g > 0.8f; };
    // 50 of the 64 * 64 = 4096 pixels is a low bar on purpose of stability: it proves that a piece
    // is visible without fixing its exact outline.
    EXPECT_GT(count(scene, red), 50);
    EXPECT_GT(count(scene, green), 50);
    EXPECT_GT(count(scene, white), 50);
    EXPECT_GT(count(part, red), 50);
    // Here the count must be exactly zero, since one stray pixel would mean that a piece of
    // another part was drawn into the icon.
    EXPECT_EQ(count(part, green), 0);
    EXPECT_EQ(count(part, white), 0);
    for (MeshRenderer* renderer : renderers) EXPECT_TRUE(renderer->enabled);
    // The camera draws to the screen again and no target is left to read from.
    EXPECT_EQ(params.camera->targetTexture, nullptr);
    EXPECT_EQ(engine::RenderTexture::active(), nullptr);

    params.partId = 9;  // a part that no piece carries
    PartRenderUtils::RenderPart(params, scene, part);
    // The texture still holds the red piece of the first call, so this also proves that a part
    // without pieces overwrites the old picture with the background.
    EXPECT_EQ(count(part, [](Color c) { return c.r + c.g + c.b > 0.1f; }), 0);
}

TEST_F(PartIconTest, SettingsBuildOneBikeUnderTheTargetAndPlaceIt) {
    auto& view = SceneObject::Create("View").AddComponent<VehiclePartRenderView>();
    auto& target = SceneObject::Create("Target");
    // Set before the bike exists, because the check below expects the bike built under the target
    // to have this layer.
    target.SetLayer(forms::SceneObjectLayers::IconRender);
    Camera& camera = Eye();
    auto* type = Types().Find("MV8K.Vehicles.VehiclePartRenderView");
    // Target and camera are in place before the settings arrive, as the position, rotation and
    // field of view are expected to land on them.
    type->FindMember("_targetRoot")->set(&view, Value(&target.transform()));
    type->FindMember("_camera")->set(&view, Value(&camera));
    auto settings = std::make_shared<VehiclePartRenderSettings>();
    settings->renderPositionOffset = {0, 0.5f, 2};
    settings->renderRotationOffset = {0, 90, 0};
    settings->fov = 30;
    view.SetRenderSettings(settings);
    // The same settings a second time must not leave a second bike, which the child count of 1
    // below checks.
    view.SetRenderSettings(settings);
    Step();
    ASSERT_EQ(target.transform().childCount(), 1u);
    EXPECT_EQ(target.transform().GetChild(0).sceneObject().layer(), forms::SceneObjectLayers::IconRender);
    EXPECT_EQ(target.transform().localPosition(), glm::vec3(0, 0.5f, 2));
    // Compared with a tolerance because the angle may be rounded on its way through a quaternion,
    // while the position is expected to be exact.
    EXPECT_NEAR(target.transform().localEulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(camera.fieldOfView, 30);
}

}  // namespace
}  // namespace mv8k::vehicles
