#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/components/app_component.h"
#include "app/events/game_event_data.h"
#include "modes/duels/duel_race_api.h"
#include "server/data/buckets/data_observer.h"

namespace mv8k::modes {

// A reroll that succeeded: the record at the rerolled place before and after.
struct RerollDuelRecordGameEventData : app::IGameEventData {
    std::shared_ptr<DuelRecordData> oldRecordData;
    std::shared_ptr<DuelRecordData> newRecordData;
};

// The offered duels, their rerolls and the start of a duel race.
class DuelRaceManager : public app::AppComponent, public server::IDataObserver {
public:
    static constexpr const char* REROLL_SOURCE = "RerollDuelRaceOpponent";
    static constexpr const char* START_SOURCE = "DuelRaceMenu";

    const std::vector<std::shared_ptr<DuelRecordData>>& duelRecords() const { return _duelRecords; }

    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input) override;
    void Clear() override { _duelRecords.clear(); }

    // "get", then the duels screen whatever the reload's result, then the callback.
    void OpenDuelsScreen(std::function<void()> callback);
    // "get"; the list changes only when it succeeds.
    void ReloadDuels(std::function<void(bool)> callback);
    // Pays the record's reroll price, then "reroll"; a refused price or a failed reroll leaves the list as it
    // was and raises nothing.
    void RerollOpponent(const std::shared_ptr<DuelRecordData>& record, std::function<void(bool)> callback);
    // The record's versus screen; its play button starts the race and closes the screen once it started.
    void ShowVersusScreen(const std::shared_ptr<DuelRecordData>& record);
    // "start" and the race; the callback learns whether the race was started.
    void StartRace(const std::shared_ptr<DuelRecordData>& record, std::function<void(bool)> callback);
    void SetDuelEmote(const std::string& duelId, const std::string& emoteId, std::function<void(bool)> callback);

    std::shared_ptr<IDuelRaceApi> api() const { return _api; }

    static void Describe(engine::TypeBuilder<DuelRaceManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override { _api = nullptr; }

private:
    // Takes the records of a successful reply; marks the manager changed either way.
    void HandleReload(bool success, const DuelsReloadResultData& data);

    std::shared_ptr<IDuelRaceApi> _api;
    std::vector<std::shared_ptr<DuelRecordData>> _duelRecords;
};

}  // namespace mv8k::modes
