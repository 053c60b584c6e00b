#pragma once

#include <cstdint>
#include <memory>

#include "app/activities/activity_base.h"
#include "meta/inventory/inventory_entries.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// Browses the parts of one slot, wrapping at both ends.
class VehicleInventoryPartMenuActivity : public app::ActivityBase {
public:
    const std::shared_ptr<VehicleInventorySlotEntry>& slotEntry() const { return _slotEntry; }
    const std::shared_ptr<VehicleInventoryPartEntry>& selectedPartEntry() const { return _selectedPartEntry; }

    void Initialize(const std::shared_ptr<VehicleInventoryPartEntry>& part);
    void SelectNext();
    void SelectPrevious();
    void SelectWithOffset(int32_t offset);
    void SelectWithIndex(int32_t index);

    static void Describe(engine::TypeBuilder<VehicleInventoryPartMenuActivity>& type);

private:
    std::shared_ptr<VehicleInventorySlotEntry> _slotEntry;
    std::shared_ptr<VehicleInventoryPartEntry> _selectedPartEntry;
    int32_t _selectedPartIndex = -1;
};

}  // namespace mv8k::meta
