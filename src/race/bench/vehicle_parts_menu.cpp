/*
 * Lets the bench swap a bike's parts slot by slot and rebuilds the bike after each choice. On
 * start the menu collects the slot menus below it, fills their candidates from the containers and
 * builds a default bike from the first candidate of each. Later a slot changes its own choice and
 * calls back to the menu, which reads the choices of all slots and builds again. Template lists
 * run parallel to the slot list, with an empty string for a slot without a choice. Both classes
 * announce changes after the new state is in place.
 */
#include "race/bench/vehicle_parts_menu.h"

#include <algorithm>

#include "app/db/db_reference_fields.h"
#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "foundation/collections/array_utils.h"
#include "foundation/scene/transform_utils.h"
#include "foundation/utils/string_utils.h"
#include "vehicles/constructor/vehicle_constructor_utils.h"
#include "vehicles/constructor/vehicle_item_model.h"
#include "vehicles/data/vehicle_records.h"
#include "vehicles/spawn/vehicle_physics_root.h"
#include "vehicles/spawn/vehicles_spawn_utils.h"

namespace mv8k::race {

using engine::SceneObject;
using engine::Transform;

namespace {
void PlaceUnder(Transform& child, Transform* parent) {
    // The parent is set before the reset, so that the pose being reset is the one under the new
    // parent.
    child.SetParent(parent, false);
    foundation::TransformUtils::ResetPRS(child);
}
}  // namespace

namespace VehiclePartsMenuUtils {
// "parts/wheels/Wheel_01" gives "Wheel_01"; a path without a slash is returned whole.
std::string TemplateName(const std::string& templatePath) {
    const auto slash = templatePath.rfind('/');
    return slash == std::string::npos ? templatePath : templatePath.substr(slash + 1);
}
}  // namespace VehiclePartsMenuUtils

void VehiclePartsMenu::OnStart() {
    _slotMenuList.clear();
    std::vector<VehiclePartSlotMenu*> slots;
    sceneObject().GetComponentsInChildren(slots);
    for (VehiclePartSlotMenu* slot : slots) {
        // The slot needs this link back to ask for a rebuild when its choice changes.
        slot->partsMenu = this;
        // The shared pointer returned by partTypeInfo lives until the end of this statement, which
        // covers the call that uses its raw pointer. Matches are appended, so candidates the slot
        // already had stay in front.
        FindTemplatesForSlot(slot->partTypeInfo().get(), slot->templates);
        _slotMenuList.emplace_back(slot);
    }
    MarkAsChanged();
    CreateDefaultVehicle();
}

void VehiclePartsMenu::FindTemplatesForSlot(const vehicles::VehiclePartTypeInfo* slot,
                                            std::vector<std::string>& result) const {
    const std::string slotName = slot ? slot->name() : std::string();
    // Results follow the order of the containers and of the templates within them, which decides
    // the default part, since the first candidate is taken. A template may match several slots,
    // and one listed in two containers appears twice.
    for (const auto& container : templatesContainers) {
        if (!container) continue;
        for (const std::string& path : container->templates)
            if (!path.empty() &&
                foundation::StringUtils::ContainsMask(VehiclePartsMenuUtils::TemplateName(path), slotName))
                result.push_back(path);
    }
}

void VehiclePartsMenu::CreateDefaultVehicle() {
    // Every slot keeps its place in the list, also without candidates, so that the choices stay in their slots.
    std::vector<std::string> templates;
    // Slots with the candidates {a, b}, {} and {c} give "a", "" and "c".
    for (const auto& handle : _slotMenuList) {
        const VehiclePartSlotMenu* slot = handle.TryGet();
        templates.push_back(slot && !slot->templates.empty() ? slot->templates.front() : std::string());
    }
    RecreateVehicle(templates);
    // This stores the choices without building, so the bike is built separately above. Listeners
    // told by either call find the new bike already there.
    SetCurrentTemplates(templates);
    MarkAsChanged();
}

void VehiclePartsMenu::SetCurrentTemplates(const std::vector<std::string>& templates) {
    // The shorter list sets the end: surplus templates are ignored, and surplus slots keep their
    // choice.
    for (std::size_t i = 0; i < templates.size() && i < _slotMenuList.size(); ++i) {
        VehiclePartSlotMenu* slot = _slotMenuList[i].TryGet();
        if (!slot) continue;
        slot->currentTemplate = templates[i];
        slot->MarkAsChanged();
    }
}

void VehiclePartsMenu::RecreateVehicleFromSelectedTemplates() {
    std::vector<std::string> templates;
    for (const auto& handle : _slotMenuList) {
        const VehiclePartSlotMenu* slot = handle.TryGet();
        // A slot that no longer exists still adds an empty entry, which RecreateVehicle drops.
        templates.push_back(slot ? slot->currentTemplate : std::string());
    }
    RecreateVehicle(templates);
    MarkAsChanged();
}

void VehiclePartsMenu::RecreateVehicle(const std::vector<std::string>& templates) {
    // The old bike goes first, so the menu never holds two.
    DestroyVehicle();
    std::vector<std::string> set;
    // Empty entries only mark places in the slot order: "a", "", "c" becomes "a", "c" before the
    // parts are set up.
    std::copy_if(templates.begin(), templates.end(), std::back_inserter(set),
                 [](const std::string& path) { return !path.empty(); });
    std::vector<vehicles::VehicleConstructorPartParams> parts;
    vehicles::VehicleConstructorUtils::InitializePartParams(set, parts);

    SceneObject& vehicle = SceneObject::Create("Vehicle");
    PlaceUnder(vehicle.transform(), vehicleRoot.TryGet());
    auto& visual = vehicles::VehicleConstructorUtils::CreateVisualVehicle(parts);
    PlaceUnder(visual.transform(), &vehicle.transform());
    if (usePhysics) {
        auto& physics = vehicles::VehicleConstructorUtils::CreatePhysicsVehicle(parts);
        PlaceUnder(physics.transform(), &vehicle.transform());
        // Linking comes last, when both halves exist and sit under the common parent.
        vehicles::VehiclesSpawnUtils::InitVehicle(visual.sceneObject(), physics.sceneObject());
    }
    // The handle points to the parent of both halves, so DestroyVehicle has a single object to
    // deal with.
    _vehicleInstance = &vehicle;
}

// Can be called with no bike or twice in a row: an empty handle skips the destruction.
void VehiclePartsMenu::DestroyVehicle() {
    if (SceneObject* vehicle = _vehicleInstance.TryGet()) engine::ObjectStore::Instance().Destroy(*vehicle);
    _vehicleInstance = nullptr;
}

void VehiclePartsMenu::Describe(engine::TypeBuilder<VehiclePartsMenu>& type) {
    type.Base<engine::SceneBehaviour>()
        .Base<foundation::IChangeable>()
        .Field("usePhysics", &VehiclePartsMenu::usePhysics)
        .Field("vehicleRoot", &VehiclePartsMenu::vehicleRoot)
        .Field("templatesContainers", &VehiclePartsMenu::templatesContainers)
        .Method("RecreateVehicleFromSelectedTemplates", &VehiclePartsMenu::RecreateVehicleFromSelectedTemplates)
        .Method("CreateDefaultVehicle", &VehiclePartsMenu::CreateDefaultVehicle)
        .Method("DestroyVehicle", &VehiclePartsMenu::DestroyVehicle);
}

std::shared_ptr<vehicles::VehiclePartTypeInfo> VehiclePartSlotMenu::partTypeInfo() const {
    return app::DBItemReferenceUtils::To<vehicles::VehiclePartTypeInfo>(_partTypeReference);
}

void VehiclePartSlotMenu::SelectCurrentTemplate(int offset) {
    if (templates.empty()) return;
    const auto found = std::find(templates.begin(), templates.end(), currentTemplate);
    // A choice that is not among the candidates counts as -1, so a step of 1 lands on the first.
    // With three candidates, a step of 1 from index 2 gives 3, which wraps to 0.
    const int index = found == templates.end() ? -1 : static_cast<int>(found - templates.begin());
    currentTemplate =
        templates[static_cast<std::size_t>(foundation::ArrayUtils::NormalizeIndex(templates, index + offset))];
    // The menu reads currentTemplate back from the slots, so the new choice must be stored before
    // this call.
    if (VehiclePartsMenu* menu = partsMenu.TryGet()) menu->RecreateVehicleFromSelectedTemplates();
    MarkAsChanged();
}

void VehiclePartSlotMenu::Describe(engine::TypeBuilder<VehiclePartSlotMenu>& type) {
    type.Base<engine::SceneBehaviour>()
        .Base<foundation::IChangeable>()
        .Field("currentTemplate", &VehiclePartSlotMenu::currentTemplate)
        .Field("templates", &VehiclePartSlotMenu::templates)
        .Method("SelectCurrentTemplate", &VehiclePartSlotMenu::SelectCurrentTemplate);
    // The reference is described under a name without the underscore of its member; partTypeInfo()
    // resolves it to the record on each call.
    app::ReferenceField(type, "partTypeInfo", &VehiclePartSlotMenu::_partTypeReference);
}

}  // namespace mv8k::race
