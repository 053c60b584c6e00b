/*
 * Adapts the inventory's activities, their entries and a fusion's result for bound screens. Each
 * model fetches its wrapped object on demand through GetItem with one concrete type and declares
 * no field of its own, so the state lives in the wrapped object and is shared with whoever else
 * holds it. The screen-level models hand out lists of entries, and the entry models each wrap one
 * such element to read or change it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "binding/core/item_model.h"
#include "forms/binding/item_model_subscriber.h"
#include "meta/inventory/fuse_activity.h"
#include "meta/inventory/inventory_feature.h"
#include "meta/inventory/part_menu_activity.h"
#include "meta/inventory/recycle_activity.h"

// The models of the garage's activities: the part menu, fusing and recycling, and a fusion's result.
namespace mv8k::meta {

class VehicleInventoryPartMenuActivityModel : public forms::ItemModelIChangeable {
public:
    // OpenVehiclePartMenuScreen creates this activity, initializes it with the chosen part and
    // hands it to the form as "item".
    std::shared_ptr<VehicleInventoryPartMenuActivity> activity() const {
        return GetItem<VehicleInventoryPartMenuActivity>();
    }
    std::shared_ptr<VehicleInventorySlotEntry> slotEntry() const;
    PartEntryPtr selectedPartEntry() const;
    int32_t partCountInSlot() const;
    // Stepping to another part needs at least two in the slot: a count of 0 or 1 gives false, 2
    // gives true.
    bool canSelectOther() const { return partCountInSlot() > 1; }
    void SelectNext();
    void SelectPrevious();
    static void Describe(engine::TypeBuilder<VehicleInventoryPartMenuActivityModel>& type);
};

class VehicleInventoryPartFuseActivityModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<VehicleInventoryPartFuseActivity> activity() const {
        return GetItem<VehicleInventoryPartFuseActivity>();
    }
    bool hasFuseSettings() const;
    // Follows hasFuseSettings exactly, so a change to that condition also changes when preview
    // data is reported as present.
    bool hasPreviewPartData() const { return hasFuseSettings(); }
    std::shared_ptr<VehicleInventoryPartData> resultPartData() const;
    std::vector<std::shared_ptr<FuseSlotEntry>> slots() const;
    bool hasEmptySlots() const;
    bool hasOnlyEmptySlots() const;
    std::vector<std::shared_ptr<FusePartEntry>> parts() const;
    std::shared_ptr<server::IPriceData> fusePriceData() const;
    void ReleaseFuse();
    static void Describe(engine::TypeBuilder<VehicleInventoryPartFuseActivityModel>& type);
};

class FuseSlotEntryModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<FuseSlotEntry> slotEntry() const { return GetItem<FuseSlotEntry>(); }
    std::shared_ptr<VehicleInventoryPartData> partData() const;
    bool isEmpty() const;
    void MakeEmpty();
    static void Describe(engine::TypeBuilder<FuseSlotEntryModel>& type);
};

class FusePartEntryModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<FusePartEntry> partEntry() const { return GetItem<FusePartEntry>(); }
    std::shared_ptr<VehicleInventoryPartData> partData() const;
    bool canBeSelected() const;
    bool isSelected() const;
    bool hasSelectionHint() const;
    // Unselects a selected candidate, else selects one that can be selected.
    void ChangeSelection();
    void Select();
    void Unselect();
    static void Describe(engine::TypeBuilder<FusePartEntryModel>& type);
};

// Shows one recycling selection at two levels: parts() gives single parts and rarities() gives
// groups of them, wrapped by RecyclePartEntryModel and RecycleRarityEntryModel in turn.
class VehicleInventoryRecycleActivityModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<VehicleInventoryRecycleActivity> activity() const {
        return GetItem<VehicleInventoryRecycleActivity>();
    }
    std::vector<std::shared_ptr<RecyclePartEntry>> parts() const;
    std::vector<std::shared_ptr<RecycleRarityEntry>> rarities() const;
    std::vector<std::shared_ptr<RecycleRarityEntry>> filledRarities() const;
    RewardList recycleRewards() const;
    // Derived from the count on each call instead of being stored, so the two can't disagree: 0
    // gives false, 1 or more gives true.
    bool hasSelectedParts() const { return selectedPartCount() > 0; }
    int32_t selectedPartCount() const;
    void ApplyRecycle();
    static void Describe(engine::TypeBuilder<VehicleInventoryRecycleActivityModel>& type);
};

class RecyclePartEntryModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<RecyclePartEntry> partEntry() const { return GetItem<RecyclePartEntry>(); }
    std::shared_ptr<VehicleInventoryPartData> partData() const;
    bool isSelected() const;
    bool canBeSelected() const;
    void ChangeSelection();
    static void Describe(engine::TypeBuilder<RecyclePartEntryModel>& type);
};

class RecycleRarityEntryModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<RecycleRarityEntry> rarityEntry() const { return GetItem<RecycleRarityEntry>(); }
    std::shared_ptr<RarityInfo> rarityInfo() const;
    int32_t partCount() const;
    int32_t selectedPartCount() const;
    bool isEveryPartSelected() const;
    void ChangeSelection();
    static void Describe(engine::TypeBuilder<RecycleRarityEntryModel>& type);
};

// Extends plain binding::ItemModel, while the other models here extend
// forms::ItemModelIChangeable. FuseResultJob::FillArgs fills the wrapped FuseResultData before the
// form receives it, and leaves its fields at their defaults when the job has no action data, so
// these getters can be asked about an empty result.
class FuseResultDataModel : public binding::ItemModel {
public:
    std::shared_ptr<FuseResultData> resultData() const { return GetItem<FuseResultData>(); }
    std::shared_ptr<VehicleInventoryPartData> resultPartData() const;
    std::vector<std::shared_ptr<VehicleInventoryPartData>> inputParts() const;
    std::shared_ptr<VehicleInventoryPartData> inputFirstPartData() const;
    std::shared_ptr<vehicles::VehicleStatInfo> upgradedStatInfo() const;
    int32_t statValueBefore() const;
    int32_t statValueAfter() const;
    int32_t maxLevelBefore() const;
    int32_t maxLevelAfter() const;
    static void Describe(engine::TypeBuilder<FuseResultDataModel>& type);
};

}  // namespace mv8k::meta
