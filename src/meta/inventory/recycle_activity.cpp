#include "meta/inventory/recycle_activity.h"

#include <algorithm>

#include "app/components/app_component_registry.h"
#include "engine/core/type_builder.h"
#include "meta/rewards/rewards_manager.h"

namespace mv8k::meta {

RewardList RecyclePartEntry::recycleRewards() const {
    auto data = partData();
    return data ? data->recycleRewards : RewardList();
}

void RecycleRarityEntry::ChangeSelection() {
    if (auto activity = recycleActivity.lock())
        activity->SetEveryPartSelectionInRarity(shared_from_this(), !isEveryPartSelected());
}

void RecycleRarityEntry::Clear() {
    parts.clear();
    selectedItemsCount = 0;
}

void VehicleInventoryRecycleActivity::Initialize(const std::shared_ptr<VehiclesInventoryManager>& manager) {
    _inventoryManager = manager;
    _partComparer = VehiclesInventoryManager::CreateDefaultPartComparer(false);
    ReInitialize();
}

void VehicleInventoryRecycleActivity::ReInitialize() {
    UpdateParts();
    UpdateRarities();
    RefreshState();
}

void VehicleInventoryRecycleActivity::UpdateParts() {
    _parts.clear();
    if (!_inventoryManager) return;
    std::vector<PartEntryPtr> parts;
    for (const auto& part : _inventoryManager->parts())
        if (part->hasFuse) parts.push_back(part);
    std::stable_sort(parts.begin(), parts.end(),
                     [this](const auto& a, const auto& b) { return _partComparer(*a, *b); });
    for (const auto& part : parts) {
        auto entry = std::make_shared<RecyclePartEntry>();
        entry->recycleActivity = weak_from_this();
        entry->partEntry = part;
        entry->canBeSelected = !part->isEquipped;
        _parts.push_back(std::move(entry));
    }
}

void VehicleInventoryRecycleActivity::UpdateRarities() {
    _rarities.clear();
    for (const auto& part : _parts) {
        if (!part->canBeSelected) continue;
        const auto& rarityInfo = part->partData()->rarityInfo;
        auto rarity = FindRarity(rarityInfo.get());
        if (!rarity) {
            rarity = std::make_shared<RecycleRarityEntry>();
            rarity->recycleActivity = weak_from_this();
            rarity->rarityInfo = rarityInfo;
            _rarities.push_back(rarity);
        }
        rarity->parts.push_back(part);
    }
    std::stable_sort(_rarities.begin(), _rarities.end(), [](const auto& a, const auto& b) {
        return (a->rarityInfo ? a->rarityInfo->index : 0) < (b->rarityInfo ? b->rarityInfo->index : 0);
    });
}

std::shared_ptr<RecycleRarityEntry> VehicleInventoryRecycleActivity::FindRarity(const RarityInfo* rarity) const {
    for (const auto& entry : _rarities)
        if (entry->rarityInfo.get() == rarity) return entry;
    return nullptr;
}

void VehicleInventoryRecycleActivity::RefreshState() {
    _recycleRewards.clear();
    RewardList selected;
    for (const auto& part : _parts)
        if (part->isSelected)
            for (const auto& reward : part->recycleRewards()) selected.push_back(reward);
    if (auto rewards = app::AppComponentRegistry::Get<RewardsManager>())
        rewards->MergeRewards(selected, _recycleRewards);
    else
        _recycleRewards = selected;
    _filledRarities.clear();
    for (const auto& rarity : _rarities) {
        rarity->selectedItemsCount = static_cast<int32_t>(
            std::count_if(rarity->parts.begin(), rarity->parts.end(), [](const auto& p) { return p->isSelected; }));
        if (rarity->selectedItemsCount > 0) _filledRarities.push_back(rarity);
    }
}

void VehicleInventoryRecycleActivity::SetPartSelection(const std::shared_ptr<RecyclePartEntry>& part, bool selected) {
    if (!part || (selected && !part->canBeSelected)) return;
    part->isSelected = selected;
    RefreshState();
    part->MarkAsChanged();
    if (auto data = part->partData())
        if (auto rarity = FindRarity(data->rarityInfo.get())) rarity->MarkAsChanged();
    MarkAsChanged();
}

void VehicleInventoryRecycleActivity::SetEveryPartSelectionInRarity(const std::shared_ptr<RecycleRarityEntry>& rarity,
                                                                    bool selected) {
    if (!rarity) return;
    for (const auto& part : rarity->parts) {
        if (selected && !part->canBeSelected) continue;
        part->isSelected = selected;
        part->MarkAsChanged();
    }
    RefreshState();
    rarity->MarkAsChanged();
    MarkAsChanged();
}

void VehicleInventoryRecycleActivity::ApplyRecycle() {
    if (!_inventoryManager) return;
    std::vector<PartEntryPtr> parts;
    for (const auto& part : _parts)
        if (part->isSelected) parts.push_back(part->partEntry);
    _inventoryManager->RecycleParts(parts, [weak = weak_from_this()](bool success) {
        auto self = weak.lock();
        if (!self || !success) return;
        self->ReInitialize();
        self->MarkAsChanged();
    });
}

void VehicleInventoryRecycleActivity::Describe(engine::TypeBuilder<VehicleInventoryRecycleActivity>& type) {
    type.Base<foundation::IChangeable>();
}

}  // namespace mv8k::meta
