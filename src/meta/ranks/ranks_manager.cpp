/*
 * Moves rank data from the meta bucket into RanksManager. ReloadFromBucket refills three storages,
 * hands each changed one to the manager, and finishes with Refresh, which rebuilds the rank
 * records of the divisions. The storages remember what was last loaded, so they and the manager
 * have to be cleared together.
 */
#include "meta/ranks/ranks_manager.h"

#include <algorithm>

#include "app/features/app_node.h"
#include "engine/core/type_builder.h"
#include "meta/core/app_data_bucket_map.h"

namespace mv8k::meta {
namespace {

template <class T>
std::vector<std::shared_ptr<T>> SortedByIndex(const std::vector<std::shared_ptr<T>>& items) {
    auto sorted = items;
    // Equal indexes keep the storage's order: 2, 0, 2 becomes 0, 2, 2 with the earlier 2 still
    // first. Items must not be null.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->index < b->index; });
    return sorted;
}

// Refills the storage; true when its items or their versions changed.
template <class T>
bool Refill(server::GenericDataItemStorage<T>& storage, const server::DataBucket& bucket) {
    // Has to be read before the fill, which replaces the items it is computed from.
    const int32_t before = storage.itemsStateHash();
    storage.FillFromBucket(bucket);
    return storage.itemsStateHash() != before;
}

}  // namespace

void ServerRanksApi::Clear() {
    _leaguesStorage.Clear();
    _divisionsStorage.Clear();
    _ranksFeatureStorage.Clear();
    _isDirty = false;
}

void ServerRanksApi::ReloadFromBucket(RanksManager& manager) {
    auto bucket = AppDataBucketMap::metaBucket();
    if (!bucket) return;
    if (Refill(_leaguesStorage, *bucket)) {
        manager.SetLeagues(SortedByIndex(_leaguesStorage.items()));
        _isDirty = true;
    }
    if (Refill(_divisionsStorage, *bucket)) {
        manager.SetDivisions(SortedByIndex(_divisionsStorage.items()));
        _isDirty = true;
    }
    if (Refill(_ranksFeatureStorage, *bucket)) {
        const auto& items = _ranksFeatureStorage.items();
        // No item, or an item without a division, ends in ResetRankData through
        // SetCurrentDivision.
        manager.SetCurrentDivision(items.empty() ? nullptr : items.front()->currentDivision);
        _isDirty = true;
    }
    if (!_isDirty) return;
    _isDirty = false;
    // Comes last because it walks the divisions set above.
    manager.Refresh();
}

void RanksManager::OnConstruct() {
    _ranksApi = node()->GetComponent<IRanksApi>();
}

void RanksManager::SetCurrentDivision(std::shared_ptr<DivisionDataItem> division) {
    _currentDivision = std::move(division);
    RefreshUserRank();
}

void RanksManager::RefreshUserRank() {
    if (_currentDivision)
        RankUtils::FillRankDataFromDivision(*_userRank, *_currentDivision);
    else
        RankUtils::ResetRankData(*_userRank);
    _userRank->MarkAsChanged();
}

void RanksManager::Refresh() {
    for (const auto& division : _divisions) {
        // A new record, not a refill: holders of the old pointer keep the old values.
        division->userRankData = std::make_shared<UserRankData>();
        RankUtils::FillRankDataFromDivision(*division->userRankData, *division);
    }
}

void RanksManager::Clear() {
    _leagues.clear();
    _divisions.clear();
    _currentDivision = nullptr;
    RankUtils::ResetRankData(*_userRank);
    // The api is null after OnDeconstruct. If the storages kept their items, the next reload would
    // find them unchanged and leave the lists cleared above empty.
    if (_ranksApi) _ranksApi->Clear();
}

std::shared_ptr<foundation::IAsyncJob<bool>> RanksManager::Reload(const server::DataObserverInput& input) {
    return _ranksApi->Reload(input, *this);
}

void RanksManager::Describe(engine::TypeBuilder<RanksManager>& type) {
    type.Base<app::AppComponent>()
        .Property("leagues", &RanksManager::leagues)
        .Property("divisions", &RanksManager::divisions)
        .Property("currentDivision", &RanksManager::currentDivision)
        .Property("userRank", &RanksManager::userRank);
}

}  // namespace mv8k::meta
