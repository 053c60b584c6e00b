#include "meta/inventory/part_menu_activity.h"

#include <algorithm>

#include "engine/core/type_builder.h"

namespace mv8k::meta {

void VehicleInventoryPartMenuActivity::Initialize(const std::shared_ptr<VehicleInventoryPartEntry>& part) {
    _slotEntry = part ? part->slotEntry.lock() : nullptr;
    _selectedPartEntry = part;
    _selectedPartIndex = -1;
    if (!_slotEntry) return;
    const auto& parts = _slotEntry->parts;
    auto found = std::find(parts.begin(), parts.end(), part);
    if (found != parts.end()) _selectedPartIndex = static_cast<int32_t>(found - parts.begin());
}

void VehicleInventoryPartMenuActivity::SelectNext() {
    SelectWithOffset(1);
    MarkAsChanged();
}

void VehicleInventoryPartMenuActivity::SelectPrevious() {
    SelectWithOffset(-1);
    MarkAsChanged();
}

void VehicleInventoryPartMenuActivity::SelectWithOffset(int32_t offset) {
    const auto count = _slotEntry ? static_cast<int32_t>(_slotEntry->parts.size()) : 0;
    int32_t index = 0;
    if (_selectedPartIndex >= 0 && count > 0) {
        index = _selectedPartIndex + offset;
        if (index < 0) index = count - 1;
        if (index >= count) index = 0;
    }
    SelectWithIndex(index);
}

void VehicleInventoryPartMenuActivity::SelectWithIndex(int32_t index) {
    _selectedPartIndex = index;
    const auto count = _slotEntry ? static_cast<int32_t>(_slotEntry->parts.size()) : 0;
    _selectedPartEntry = index >= 0 && index < count ? _slotEntry->parts[index] : nullptr;
}

void VehicleInventoryPartMenuActivity::Describe(engine::TypeBuilder<VehicleInventoryPartMenuActivity>& type) {
    type.Base<foundation::IChangeable>();
}

}  // namespace mv8k::meta
