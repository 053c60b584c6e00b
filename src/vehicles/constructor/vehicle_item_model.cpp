/*
 * Applies a piece's stored placement to a transform, picks and loads its material for a level of
 * detail, and lists the fields that the constructor's data types expose by name. LoadMaterial goes
 * through GetMaterialPath, so both follow the same fallback. The Describe functions only bind
 * names to members.
 */
#include "vehicles/constructor/vehicle_item_model.h"

#include "engine/assets/assets.h"
#include "engine/core/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace mv8k::vehicles {

// Looked up on each call and not cached, so hasRenderer() followed by a use of the renderer
// searches twice.
engine::Renderer* VehicleItemModel::modelRenderer() const {
    return GetComponent<engine::Renderer>();
}

// All three values are local, so the place in the world depends on the transform's parent. The
// transform is a separate argument, so one piece's placement can be put on another object.
void VehicleItemModel::SetTransform(engine::Transform& transform, const VehicleItemModel& model) {
    transform.SetLocalPosition(model.position);
    transform.SetLocalEulerAngles(model.angles);
    transform.SetLocalScale(model.scale);
}

std::string VehicleItemModel::GetMaterialPath(int level) const {
    // An entry that is present but empty counts as missing. With materials {"a", "", "c"}, level 0
    // gives "a", while levels 1, 7 and -1 all give "c".
    if (level >= 0 && static_cast<std::size_t>(level) < materials.size() && !materials[level].empty())
        return materials[level];
    return materials.empty() ? std::string() : materials.back();
}

// An empty path gives an empty handle without asking for an asset, so callers must allow for a
// piece with no material.
engine::Handle<engine::Material> VehicleItemModel::LoadMaterial(int level) const {
    const std::string path = GetMaterialPath(level);
    return path.empty() ? engine::Handle<engine::Material>() : engine::Assets::Load<engine::Material>(path);
}

void VehicleItemModel::Describe(engine::TypeBuilder<VehicleItemModel>& type) {
    using M = VehicleItemModel;
    type.Base<engine::SceneBehaviour>()
        .Field("modelType", &M::modelType)
        .Field("path", &M::path)
        .Field("position", &M::position)
        .Field("angles", &M::angles)
        .Field("scale", &M::scale)
        .Field("useStyle", &M::useStyle)
        .Field("useColorStyle", &M::useColorStyle)
        .Field("materials", &M::materials);
}

// The exposed name is "template", but the member is called templatePath because `template` is a
// C++ keyword.
void VehiclePartReference::Describe(engine::TypeBuilder<VehiclePartReference>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("partId", &VehiclePartReference::partId)
        .Field("template", &VehiclePartReference::templatePath);
}

void VehicleWheelModel::Describe(engine::TypeBuilder<VehicleWheelModel>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("wheelAxis", &VehicleWheelModel::wheelAxis)
        .Field("radius", &VehicleWheelModel::radius);
}

void VehicleVisualRoot::Describe(engine::TypeBuilder<VehicleVisualRoot>& type) {
    type.Base<engine::SceneBehaviour>();
}

void VehicleImportSource::Describe(engine::TypeBuilder<VehicleImportSource>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("pointSource", &VehicleImportSource::pointSource)
        .Field("modelSource", &VehicleImportSource::modelSource)
        .Field("physicsSource", &VehicleImportSource::physicsSource);
}

// No Base call here: the container is a plain struct, not a scene behaviour.
void VehiclePartTemplatesContainer::Describe(engine::TypeBuilder<VehiclePartTemplatesContainer>& type) {
    type.Field("templates", &VehiclePartTemplatesContainer::templates);
}

}  // namespace mv8k::vehicles
