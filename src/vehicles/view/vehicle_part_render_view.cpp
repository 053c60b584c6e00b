/*
 * Keeps a posed bike in front of a camera and draws pictures of vehicle parts. New settings
 * rebuild the bike under the target root and then place that root; afterwards the frame update
 * repeats only the placing. RenderPart keeps no state and does not touch the behaviour: its caller
 * passes the camera and the vehicle root, and it draws twice, switching renderers on and off in
 * between.
 */
#include "vehicles/view/vehicle_part_render_view.h"

#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "forms/rendering/camera_render_request.h"
#include "foundation/scene/scene_object_utils.h"
#include "foundation/scene/transform_utils.h"
#include "vehicles/constructor/vehicle_constructor_utils.h"
#include "vehicles/constructor/vehicle_item_model.h"

namespace mv8k::vehicles {

using engine::Transform;

namespace {

// One render of the camera into a target of `size`, read back into `into`; the target is given back after.
void Draw(engine::Camera& camera, glm::ivec2 size, engine::Texture& into) {
    // The request needs a name so that it lives until the function returns; a temporary would give
    // its target back before ReadPixels runs.
    forms::CameraRenderRequest request = forms::CameraRenderRequest::Render(camera, size, true);
    if (engine::RenderTexture* target = engine::RenderTexture::active()) target->ReadPixels(into);
}

}  // namespace

void VehiclePartRenderSettings::Describe(engine::TypeBuilder<VehiclePartRenderSettings>& type) {
    using S = VehiclePartRenderSettings;
    type.Field("renderPositionOffset", &S::renderPositionOffset)
        .Field("renderRotationOffset", &S::renderRotationOffset)
        .Field("fov", &S::fov)
        .Field("sceneParts", &S::sceneParts);
}

void VehiclePartRenderView::SetRenderSettings(std::shared_ptr<VehiclePartRenderSettings> settings) {
    _partRenderSettings = std::move(settings);
    RecreateTarget();
    UpdateTargetPivot();
}

void VehiclePartRenderView::RecreateTarget() {
    Transform* target = _targetRoot.TryGet();
    if (!target) return;
    while (target->childCount() > 0) {
        Transform& child = target->GetChild(target->childCount() - 1);
        // Detaching lowers childCount at once, so the loop ends no matter when Destroy really
        // takes the object away.
        child.SetParent(nullptr);
        engine::ObjectStore::Instance().Destroy(child.sceneObject());
    }
    // The old bike is already gone here, so null settings leave the target root empty.
    if (!_partRenderSettings) return;
    std::vector<VehicleConstructorPartParams> parts;
    VehicleConstructorUtils::InitializePartParams(_partRenderSettings->sceneParts, parts);
    Transform& bike = VehicleConstructorUtils::CreateVisualVehicle(parts).transform();
    foundation::TransformUtils::ResetPRS(bike, target);
    foundation::SceneObjectUtils::SetLayerInHierarchy(bike.sceneObject(), target->sceneObject().layer());
}

// Runs on each update, so changed offsets or a changed fov in the settings show without another
// call. A changed sceneParts list does not; it takes RecreateTarget to build the new bike.
void VehiclePartRenderView::UpdateTargetPivot() {
    Transform* target = _targetRoot.TryGet();
    if (!_partRenderSettings || !target) return;
    target->SetLocalPosition(_partRenderSettings->renderPositionOffset);
    target->SetLocalEulerAngles(_partRenderSettings->renderRotationOffset);
    if (engine::Camera* camera = _camera.TryGet()) camera->fieldOfView = _partRenderSettings->fov;
}

void VehiclePartRenderView::Describe(engine::TypeBuilder<VehiclePartRenderView>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_camera", &VehiclePartRenderView::_camera)
        .Field("_targetRoot", &VehiclePartRenderView::_targetRoot)
        .Field("_partRenderSettings", &VehiclePartRenderView::_partRenderSettings);
}

namespace PartRenderUtils {

void RenderPart(const PartRenderParams& params, engine::Texture& scene, engine::Texture& mainPart) {
    if (!params.camera || !params.vehicleRoot) return;
    std::vector<engine::MeshRenderer*> renderers;
    params.vehicleRoot->sceneObject().GetComponentsInChildren(renderers);
    // The first picture needs the whole bike, including renderers that were off before the call.
    for (auto* renderer : renderers) renderer->enabled = true;
    Draw(*params.camera, params.textureSize, scene);
    for (auto* renderer : renderers) {
        const auto* reference = renderer->GetComponent<VehiclePartReference>();
        // A renderer whose object carries no VehiclePartReference belongs to no part and is hidden
        // in the second picture.
        renderer->enabled = reference && reference->partId == params.partId;
    }
    Draw(*params.camera, params.textureSize, mainPart);
    for (auto* renderer : renderers) renderer->enabled = true;
}

}  // namespace PartRenderUtils

}  // namespace mv8k::vehicles
