/*
 * Holds the offered duels and carries out what a player does with one: reload, reroll, look at the
 * versus screen, race, send an emote. Duel requests go through _api, which is taken from the node
 * in OnConstruct and dropped in OnDeconstruct. Replies to ReloadDuels and RerollOpponent both end
 * in HandleReload, which swaps the list and marks the manager changed. Code that needs the manager
 * after a wait looks it up in the registry again instead of capturing this, because the component
 * may be gone by then.
 */
#include "modes/duels/duel_race_manager.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "app/db/db_reference_fields.h"
#include "app/events/game_events_registry.h"
#include "app/features/app_node.h"
#include "engine/core/type_builder.h"
#include "engine/core/value_traits.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_arg_array.h"
#include "forms/screens/ui_map_fields.h"
#include "foundation/jobs/async_job_utils.h"
#include "meta/prices/price_managers.h"
#include "meta/prices/price_utils.h"
#include "meta/vehicles/request_jobs.h"
#include "modes/core/race_versus_data.h"
#include "modes/duels/duel_race_road.h"
#include "modes/duels/duel_race_ui_map.h"
#include "modes/road/default_race_handlers.h"
#include "modes/road/race_utils.h"

namespace mv8k::modes {

void DuelRaceManager::OnConstruct() {
    _api = node()->GetComponent<IDuelRaceApi>();
}

std::shared_ptr<foundation::IAsyncJob<bool>> DuelRaceManager::Reload(const server::DataObserverInput& input) {
    return _api->Reload(input, *this);
}

// A successful reply replaces the whole vector, so iterators and element references taken earlier
// through duelRecords() do not survive it.
void DuelRaceManager::HandleReload(bool success, const DuelsReloadResultData& data) {
    if (success) _duelRecords = data.records;
    MarkAsChanged();
}

void DuelRaceManager::ReloadDuels(std::function<void(bool)> callback) {
    auto job = _api->ReloadDuels();
    // The list is updated before the callback runs, so OpenDuelsScreen opens its screen over the
    // new records. The response is a reference into the job, which is why Dispose comes last.
    foundation::AsyncJobUtils::Start(job, [job, callback = std::move(callback)] {
        const auto& response = job->result();
        if (auto manager = app::AppComponentRegistry::Get<DuelRaceManager>())
            manager->HandleReload(response.success, response.data);
        if (callback) callback(response.success);
        job->Dispose();
    });
    MarkAsChanged();
}

void DuelRaceManager::OpenDuelsScreen(std::function<void()> callback) {
    ReloadDuels([callback = std::move(callback)](bool) {
        // The reload's result is ignored: after a failure the screen shows whatever records were
        // held before, possibly none.
        forms::GUIFormManagerUtils::SimpleOpen(forms::UIMapUtils::Screen(&DuelRaceUIMap::_duelsScreenReference), false,
                                               nullptr);
        if (callback) callback();
    });
}

void DuelRaceManager::RerollOpponent(const std::shared_ptr<DuelRecordData>& record,
                                     std::function<void(bool)> callback) {
    // The place is remembered before paying because the reply brings a whole list, not just the
    // new record. With records A, B, C and a reroll of B the index is 1; if the reply is A, D, C,
    // the event carries B as old and D as new. An index of -1 means the record was not in the
    // list, and then no event is raised.
    std::ptrdiff_t index = -1;
    for (std::size_t i = 0; i < _duelRecords.size(); ++i)
        if (_duelRecords[i] == record) index = static_cast<std::ptrdiff_t>(i);
    auto spend = app::AppComponentRegistry::Get<meta::PriceSpendManager>();
    // Tested before the purchase starts, so a missing record or spend manager costs the player
    // nothing.
    if (!record || !spend) {
        if (callback) callback(false);
        return;
    }
    meta::PriceUtils::Purchase(
        *spend, record->rerollPrice, server::TransactionContext{REROLL_SOURCE},
        [record, index, callback = std::move(callback)](bool paid) mutable {
            // A refused payment and a manager that has gone both give null here and share the
            // failure path below.
            auto manager = paid ? app::AppComponentRegistry::Get<DuelRaceManager>() : nullptr;
            if (!manager || !manager->_api) {
                if (callback) callback(false);
                return;
            }
            auto job = manager->_api->RerollOpponent(record->id);
            foundation::AsyncJobUtils::Start(job, [job, record, index, callback = std::move(callback)] {
                const auto& response = job->result();
                // Looked up a second time because the request took time too. The callback still
                // learns the server's result when the manager is gone.
                auto held = app::AppComponentRegistry::Get<DuelRaceManager>();
                if (held) held->HandleReload(response.success, response.data);
                // Only a reroll that succeeded has a new record; after a failed one the list stands.
                if (held && response.success && index >= 0 &&
                    static_cast<std::size_t>(index) < held->_duelRecords.size())
                    app::GameEventsRegistry::Invoke(
                        RerollDuelRecordGameEventData{{}, record, held->_duelRecords[static_cast<std::size_t>(index)]});
                if (callback) callback(response.success);
                job->Dispose();
            });
        });
    MarkAsChanged();
}

void DuelRaceManager::ShowVersusScreen(const std::shared_ptr<DuelRecordData>& record) {
    if (!record) return;
    auto player = std::make_shared<RaceVersusMemberDataBase>();
    RaceVersusUtils::FillLocalMember(*player);
    auto opponent = std::make_shared<RaceVersusMemberDataBase>();
    opponent->SetUserData(record->userData);
    opponent->SetPlayerData(record->playerData);
    auto data = std::make_shared<RaceVersusDescriptionData>();
    data->player = player;
    data->opponent = opponent;
    data->racePriceData = record->racePrice;

    auto args = std::make_shared<forms::GUIFormArgArray>();
    args->Add("item", engine::Value(data));
    args->Add("rewards", engine::ToValue(record->raceRewards));
    args->Add("recordData", engine::Value(record));
    // Cast to the base first, so the value is built from a SceneInfo pointer and not from the
    // derived type.
    args->Add("level", engine::Value(std::static_pointer_cast<app::SceneInfo>(record->packageInfo)));
    // The screen keeps this function, so it captures the record and finds the manager when the
    // button is pressed. If the start fails, the versus screen stays open.
    args->Add("playCallback", std::function<void()>([record] {
                  auto manager = app::AppComponentRegistry::Get<DuelRaceManager>();
                  if (!manager) return;
                  manager->StartRace(record, [](bool started) {
                      if (started)
                          forms::GUIFormManagerUtils::SimpleClose(
                              forms::UIMapUtils::Screen(&DuelRaceUIMap::_versusScreenReference));
                  });
              }));
    forms::GUIFormManagerUtils::SimpleOpen(forms::UIMapUtils::Screen(&DuelRaceUIMap::_versusScreenReference), false,
                                           args);
}

void DuelRaceManager::StartRace(const std::shared_ptr<DuelRecordData>& record, std::function<void(bool)> callback) {
    if (!record) {
        if (callback) callback(false);
        return;
    }
    // The loader and the completion get the same API and duel id, so the result is reported for
    // the duel that was started. Both hold their own copies and do not depend on the manager
    // during the race.
    auto loader = std::make_shared<DuelRaceLoader>();
    loader->api = _api;
    loader->duelId = record->id;
    auto complete = std::make_shared<DuelRaceComplete>();
    complete->api = _api;
    complete->duelId = record->id;
    RaceUtils::StartRace(RaceUtils::CreateRaceWrapper(loader, complete, std::make_shared<DuelRaceMenuLoadExtension>()),
                         START_SOURCE, std::move(callback));
}

void DuelRaceManager::SetDuelEmote(const std::string& duelId, const std::string& emoteId,
                                   std::function<void(bool)> callback) {
    meta::RequestJobs::StartAndDispose(_api->SetDuelEmote(duelId, emoteId), std::move(callback));
}

void DuelRaceManager::Describe(engine::TypeBuilder<DuelRaceManager>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::modes
