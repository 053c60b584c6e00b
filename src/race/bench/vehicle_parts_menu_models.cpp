/*
 * Presents the parts menu and its slots to data binding. The data source finds the menu in the
 * scene, the menu model lists its living slots, and each slot model shows a template name and
 * passes the previous and next commands on. Both models view their bound item as the bench object
 * they need and get null if it is not one. They pass that object's change signal on as their own,
 * so a rebuild reaches the bound views.
 */
#include "race/bench/vehicle_parts_menu_models.h"

#include "engine/core/type_builder.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "race/bench/vehicle_parts_menu.h"

namespace mv8k::race {

VehiclePartSlotMenu* VehiclePartSlotMenuModel::slotMenu() const {
    return item().AsObject<VehiclePartSlotMenu>();
}

std::string VehiclePartSlotMenuModel::currentTemplateName() const {
    const VehiclePartSlotMenu* slot = slotMenu();
    // A missing slot and a slot without a choice show the same placeholder name.
    if (!slot || slot->currentTemplate.empty()) return noneName;
    return VehiclePartsMenuUtils::TemplateName(slot->currentTemplate);
}

void VehiclePartSlotMenuModel::SelectPreviousTemplate() {
    if (VehiclePartSlotMenu* slot = slotMenu()) slot->SelectCurrentTemplate(-1);
}

void VehiclePartSlotMenuModel::SelectNextTemplate() {
    if (VehiclePartSlotMenu* slot = slotMenu()) slot->SelectCurrentTemplate(1);
}

void VehiclePartSlotMenuModel::OnUpdateItem() {
    // The old subscription ends first, so a slot that is no longer bound cannot mark this model as
    // changed. Without a new slot it simply stays ended.
    _subscription.End();
    if (VehiclePartSlotMenu* slot = slotMenu()) _subscription = slot->changed.Subscribe([this] { MarkAsChanged(); });
}

void VehiclePartSlotMenuModel::Describe(engine::TypeBuilder<VehiclePartSlotMenuModel>& type) {
    type.Base<binding::ItemModel>()
        .Property("slotMenu",
                  [](VehiclePartSlotMenuModel& self) { return engine::Handle<VehiclePartSlotMenu>(self.slotMenu()); })
        .Property("currentTemplateName", &VehiclePartSlotMenuModel::currentTemplateName)
        .Method("SelectPreviousTemplate", &VehiclePartSlotMenuModel::SelectPreviousTemplate)
        .Method("SelectNextTemplate", &VehiclePartSlotMenuModel::SelectNextTemplate);
}

VehiclePartsMenu* VehiclePartsMenuModel::partsMenu() const {
    return item().AsObject<VehiclePartsMenu>();
}

// Slots that are gone are left out, so an index here can differ from the one in the menu's own
// list.
std::vector<engine::Value> VehiclePartsMenuModel::slotMenuList() const {
    std::vector<engine::Value> slots;
    if (const VehiclePartsMenu* menu = partsMenu())
        for (const auto& slot : menu->slotMenuList())
            if (VehiclePartSlotMenu* alive = slot.TryGet()) slots.emplace_back(alive);
    return slots;
}

void VehiclePartsMenuModel::OnUpdateItem() {
    // As in the slot model, the former menu is let go before the new one is followed.
    _subscription.End();
    if (VehiclePartsMenu* menu = partsMenu()) _subscription = menu->changed.Subscribe([this] { MarkAsChanged(); });
}

void VehiclePartsMenuModel::Describe(engine::TypeBuilder<VehiclePartsMenuModel>& type) {
    type.Base<binding::ItemModel>()
        .Property("partsMenu",
                  [](VehiclePartsMenuModel& self) { return engine::Handle<VehiclePartsMenu>(self.partsMenu()); })
        .Property("slotMenuList", &VehiclePartsMenuModel::slotMenuList);
}

void VehiclePartsMenuDataSource::OnStart() {
    _partsMenu = nullptr;
    engine::Scene* scene = sceneObject().scene();
    // An object outside a scene walks an empty span and finds nothing. Otherwise the first root
    // with a menu at or below it wins.
    for (engine::SceneObject* root : scene ? scene->roots() : std::span<engine::SceneObject* const>()) {
        if (VehiclePartsMenu* menu = root->GetComponentInChildren<VehiclePartsMenu>(true)) {
            _partsMenu = menu;
            break;
        }
    }
    // The source counts as started even when no menu was found. The change is announced last, so
    // listeners read the final result.
    _isStarted = true;
    MarkAsChanged();
}

void VehiclePartsMenuDataSource::Describe(engine::TypeBuilder<VehiclePartsMenuDataSource>& type) {
    type.Base<binding::DataSource>().Property("partsMenu", [](VehiclePartsMenuDataSource& self) {
        return engine::Handle<VehiclePartsMenu>(self.partsMenu());
    });
}

}  // namespace mv8k::race
