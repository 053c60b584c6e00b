#pragma once

#include <memory>
#include <vector>

#include "app/components/app_component.h"
#include "meta/core/game_api.h"
#include "meta/ranks/rank_data.h"
#include "server/data/buckets/data_observer.h"
#include "server/data/buckets/generic_data_item_storage.h"

namespace mv8k::meta {

class RanksManager;

class IRanksApi : public IGameApi, public server::IDataObserverTranslator<RanksManager> {};

class ServerRanksApi : public server::ObserverServerApiBase<RanksManager>, public IRanksApi {
public:
    // Empties the storages, so that the reload after a login rebuilds everything.
    void Clear() override;
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        RanksManager& manager) override {
        return ObserverServerApiBase::Reload(input, manager);
    }
    void ReloadFromBucket(RanksManager& manager) override;

private:
    server::GenericDataItemStorage<LeagueDataItem> _leaguesStorage;
    server::GenericDataItemStorage<DivisionDataItem> _divisionsStorage;
    server::GenericDataItemStorage<RanksFeatureDataItem> _ranksFeatureStorage;
    bool _isDirty = false;
};

// The ladder and the player's rank; `userRank` is one record for the manager's life.
class RanksManager : public app::AppComponent, public server::IDataObserver {
public:
    RanksManager() : _userRank(std::make_shared<UserRankData>()) {}

    const std::vector<std::shared_ptr<LeagueDataItem>>& leagues() const { return _leagues; }
    const std::vector<std::shared_ptr<DivisionDataItem>>& divisions() const { return _divisions; }
    const std::shared_ptr<DivisionDataItem>& currentDivision() const { return _currentDivision; }
    const std::shared_ptr<UserRankData>& userRank() const { return _userRank; }

    void SetLeagues(const std::vector<std::shared_ptr<LeagueDataItem>>& leagues) { _leagues = leagues; }
    void SetDivisions(const std::vector<std::shared_ptr<DivisionDataItem>>& divisions) { _divisions = divisions; }
    void SetCurrentDivision(std::shared_ptr<DivisionDataItem> division);
    // Fills the player's rank from the current division (or resets it) and raises its `changed`.
    void RefreshUserRank();
    // Gives every division a new rank record of its own.
    void Refresh();

    void Clear() override;
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input) override;

    static void Describe(engine::TypeBuilder<RanksManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override { _ranksApi = nullptr; }

private:
    std::shared_ptr<IRanksApi> _ranksApi;
    std::vector<std::shared_ptr<LeagueDataItem>> _leagues;
    std::vector<std::shared_ptr<DivisionDataItem>> _divisions;
    std::shared_ptr<DivisionDataItem> _currentDivision;
    std::shared_ptr<UserRankData> _userRank;
};

}  // namespace mv8k::meta
