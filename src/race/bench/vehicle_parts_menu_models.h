#pragma once

#include <string>
#include <vector>

#include "binding/core/data_source.h"
#include "binding/core/item_model.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace mv8k::race {

class VehiclePartSlotMenu;
class VehiclePartsMenu;

// Shows one slot of the bench and steps through its candidates; redraws whenever the slot changes.
class VehiclePartSlotMenuModel : public binding::ItemModel {
public:
    static constexpr const char* noneName = "NONE";

    VehiclePartSlotMenu* slotMenu() const;
    // The chosen template's name, or "NONE".
    std::string currentTemplateName() const;
    void SelectPreviousTemplate();
    void SelectNextTemplate();

    static void Describe(engine::TypeBuilder<VehiclePartSlotMenuModel>& type);

protected:
    void OnUpdateItem() override;
    void OnClear() override { _subscription.End(); }

private:
    engine::Subscription _subscription;
};

// Shows the bench's menu and its slots; redraws whenever the menu changes.
class VehiclePartsMenuModel : public binding::ItemModel {
public:
    VehiclePartsMenu* partsMenu() const;
    std::vector<engine::Value> slotMenuList() const;

    static void Describe(engine::TypeBuilder<VehiclePartsMenuModel>& type);

protected:
    void OnUpdateItem() override;
    void OnClear() override { _subscription.End(); }

private:
    engine::Subscription _subscription;
};

// Offers the scene's bench menu to bindings once it has started.
class VehiclePartsMenuDataSource : public binding::DataSource {
public:
    VehiclePartsMenu* partsMenu() const { return _partsMenu.TryGet(); }
    bool sourceEnabled() const override { return _isStarted; }

    void OnStart() override;
    static void Describe(engine::TypeBuilder<VehiclePartsMenuDataSource>& type);

private:
    engine::Handle<VehiclePartsMenu> _partsMenu;
    bool _isStarted = false;
};

}  // namespace mv8k::race
