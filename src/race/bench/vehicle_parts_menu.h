#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/db/db_item_reference.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "foundation/change/changeable.h"

namespace mv8k::vehicles {
struct VehiclePartTemplatesContainer;
struct VehiclePartTypeInfo;
}  // namespace mv8k::vehicles

namespace mv8k::race {

class VehiclePartSlotMenu;

// The bench's bike: one part template chosen per slot from loose templates in containers, rebuilt at once on
// every change. Templates are content paths; a template's name is its path's last part.
class VehiclePartsMenu : public engine::SceneBehaviour, public foundation::IChangeable {
public:
    bool usePhysics = false;  // also build the physics half and link it
    engine::Handle<engine::Transform> vehicleRoot;
    std::vector<std::shared_ptr<vehicles::VehiclePartTemplatesContainer>> templatesContainers;

    const std::vector<engine::Handle<VehiclePartSlotMenu>>& slotMenuList() const { return _slotMenuList; }
    engine::SceneObject* vehicleInstance() const { return _vehicleInstance.TryGet(); }

    void RecreateVehicleFromSelectedTemplates();
    // Builds the bike from the templates that are set, in order.
    void RecreateVehicle(const std::vector<std::string>& templates);
    void CreateDefaultVehicle();
    // Slot i takes templates[i]; an empty entry leaves its slot without a choice.
    void SetCurrentTemplates(const std::vector<std::string>& templates);
    void DestroyVehicle();
    // Appends every template whose name holds the slot's name, ignoring case (all for an unnamed slot).
    void FindTemplatesForSlot(const vehicles::VehiclePartTypeInfo* slot, std::vector<std::string>& result) const;

    void OnStart() override;
    static void Describe(engine::TypeBuilder<VehiclePartsMenu>& type);

private:
    std::vector<engine::Handle<VehiclePartSlotMenu>> _slotMenuList;
    engine::Handle<engine::SceneObject> _vehicleInstance;
};

// One slot of the bench's bike and its candidates.
class VehiclePartSlotMenu : public engine::SceneBehaviour, public foundation::IChangeable {
public:
    engine::Handle<VehiclePartsMenu> partsMenu;  // set by the menu
    app::DBItemReference _partTypeReference;     // written "partTypeInfo:", by the slot record's name
    std::string currentTemplate;                 // empty: no choice
    std::vector<std::string> templates;

    std::shared_ptr<vehicles::VehiclePartTypeInfo> partTypeInfo() const;
    // Moves the choice by `offset` among the candidates, wrapping by one step, and rebuilds the bike.
    void SelectCurrentTemplate(int offset);

    static void Describe(engine::TypeBuilder<VehiclePartSlotMenu>& type);
};

namespace VehiclePartsMenuUtils {
// The name of a template: the last part of its path.
std::string TemplateName(const std::string& templatePath);
}  // namespace VehiclePartsMenuUtils

}  // namespace mv8k::race
