/*
 * Declares the client side of free-for-all tournament races: asking the server to start one,
 * loading it, reporting its end and showing the screens that follow. The manager, the loaders and
 * the completers all reach the server through the IFreeForAllTournamentsApi interface. For each
 * kind of race a loader returns a job that yields a bool, and a completer takes the local result
 * and returns a RaceCompleteJob. These objects carry the API and the ids themselves, because the
 * race interfaces they implement have no parameter for a tournament. Outcomes arrive as action
 * data items, which the two controllers take in Start to give back an ActionJob.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/components/app_component.h"
#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "app/features/asset_feature.h"
#include "forms/screens/ui_map_fields.h"
#include "meta/actions/screen_action_job_base.h"
#include "meta/core/game_api.h"
#include "modes/road/race_load_job_base.h"
#include "modes/tournaments/free_for_all_data.h"
#include "race/core/race_wrapper.h"
#include "server/actions/action_controller.h"
#include "server/actions/action_queue_interfaces.h"
#include "server/data/buckets/data_observer.h"
#include "server/data/types/runtime_meta_settings.h"
#include "server/requests/response_data.h"

namespace mv8k::modes {

// The payload of a qualification start. A default-constructed result has null raceParams and
// canPlay false, so it reads as "no race, not allowed" until both are filled in.
struct StartQualificationRaceResult {
    std::shared_ptr<race::RaceParams> raceParams;
    bool canPlay = false;
};
// The member race's counterpart has no canPlay flag; here only raceParams tells whether there is a
// race to run.
struct StartMemberRaceResult {
    std::shared_ptr<race::RaceParams> raceParams;
};

// The calls come in two sets of three: start, complete and abandon, for the qualification and for
// a member race. A start answers with response data holding race parameters, while complete and
// abandon take the local result and return the same job type, so a caller can treat both endings
// alike. Member calls need the member id beside the tournament id, because one tournament holds
// several opponents.
class IFreeForAllTournamentsApi : public meta::IGameApi {
public:
    virtual std::shared_ptr<foundation::IAsyncJob<server::ResponseData<StartQualificationRaceResult>>>
    StartQualificationRace(const std::string& tournamentId) = 0;
    virtual std::shared_ptr<race::RaceCompleteJob> CompleteQualificationRace(
        const std::string& tournamentId, std::shared_ptr<race::RaceLocalResult> localResult) = 0;
    virtual std::shared_ptr<race::RaceCompleteJob> AbandonQualificationRace(
        const std::string& tournamentId, std::shared_ptr<race::RaceLocalResult> localResult) = 0;
    virtual std::shared_ptr<foundation::IAsyncJob<server::ResponseData<StartMemberRaceResult>>> StartMemberRace(
        const std::string& tournamentId, const std::string& memberId) = 0;
    virtual std::shared_ptr<race::RaceCompleteJob> CompleteMemberRace(
        const std::string& tournamentId, const std::string& memberId,
        std::shared_ptr<race::RaceLocalResult> localResult) = 0;
    virtual std::shared_ptr<race::RaceCompleteJob> AbandonMemberRace(
        const std::string& tournamentId, const std::string& memberId,
        std::shared_ptr<race::RaceLocalResult> localResult) = 0;
};

// Both bases are needed: ServerApiBase ties the class to the server layer, and the interface is
// what the manager, loaders and completers hold. A new call has to be added to the interface and
// overridden here, or this class becomes abstract and can't be created.
class ServerFreeForAllTournamentsApi final : public server::ServerApiBase, public IFreeForAllTournamentsApi {
public:
    std::shared_ptr<foundation::IAsyncJob<server::ResponseData<StartQualificationRaceResult>>> StartQualificationRace(
        const std::string& tournamentId) override;
    std::shared_ptr<race::RaceCompleteJob> CompleteQualificationRace(
        const std::string& tournamentId, std::shared_ptr<race::RaceLocalResult> localResult) override;
    std::shared_ptr<race::RaceCompleteJob> AbandonQualificationRace(
        const std::string& tournamentId, std::shared_ptr<race::RaceLocalResult> localResult) override;
    std::shared_ptr<foundation::IAsyncJob<server::ResponseData<StartMemberRaceResult>>> StartMemberRace(
        const std::string& tournamentId, const std::string& memberId) override;
    std::shared_ptr<race::RaceCompleteJob> CompleteMemberRace(
        const std::string& tournamentId, const std::string& memberId,
        std::shared_ptr<race::RaceLocalResult> localResult) override;
    std::shared_ptr<race::RaceCompleteJob> AbandonMemberRace(
        const std::string& tournamentId, const std::string& memberId,
        std::shared_ptr<race::RaceLocalResult> localResult) override;

    // Static, with a builder typed to this class, so registration needs no API instance.
    static void Describe(engine::TypeBuilder<ServerFreeForAllTournamentsApi>& type);
};

// The free-for-all races' screens.
class FreeForAllTournamentsUIMap final : public app::DBItem {
public:
    // Four separate references, so that victory, defeat, versus and the results table can each
    // point to a different screen item.
    app::DBItemReference _raceFinishVictoryScreenReference;
    app::DBItemReference _raceFinishLoseScreenReference;
    app::DBItemReference _versusScreenReference;
    app::DBItemReference _raceResultsScreenReference;

    static void Describe(engine::TypeBuilder<FreeForAllTournamentsUIMap>& type) {
        using T = FreeForAllTournamentsUIMap;
        // The base is described as well, so the fields of DBItem stay part of this type beside the
        // four references.
        type.Base<app::DBItem>();
        // The string is the field's registered name and isn't derived from the C++ identifier.
        // Renaming a member leaves the string as it was, and the two have to be kept in step by
        // hand.
        forms::UIMapUtils::ScreenReference(type, "_raceFinishVictoryScreenReference",
                                           &T::_raceFinishVictoryScreenReference);
        forms::UIMapUtils::ScreenReference(type, "_raceFinishLoseScreenReference", &T::_raceFinishLoseScreenReference);
        forms::UIMapUtils::ScreenReference(type, "_versusScreenReference", &T::_versusScreenReference);
        forms::UIMapUtils::ScreenReference(type, "_raceResultsScreenReference", &T::_raceResultsScreenReference);
    }
};

// Starts the qualification and member races of a free-for-all tournament.
class FreeForAllTournamentsManager final : public app::AppComponent {
public:
    // A source label for race starts; the defeat screen's restart has its own label,
    // RESTART_SOURCE, which keeps the two origins apart.
    static constexpr const char* START_SOURCE = "DivisionMenu";

    void StartQualificationRace(const std::string& tournamentId);
    // The versus screen against `member`; play starts the race and closes the screen once it loaded.
    void ShowMemberVersus(const ITournamentData& tournament,
                          const std::shared_ptr<FreeForAllTournamentMemberData>& member);
    // The callback is optional and defaults to an empty std::function. Calling an empty one throws
    // std::bad_function_call, so it must be tested before use.
    void StartMemberRace(const std::string& tournamentId, const std::string& memberId,
                         std::function<void(bool)> callback = {});

    static void Describe(engine::TypeBuilder<FreeForAllTournamentsManager>& type);

protected:
    void OnConstruct() override;
    // Gives up only the manager's share of the API. Loaders, their jobs and completers have shared
    // pointers of their own, so a race under way can keep the API alive after the manager is gone.
    void OnDeconstruct() override { _tournamentsApi = nullptr; }

private:
    std::shared_ptr<IFreeForAllTournamentsApi> _tournamentsApi;
};

// The qualification race's load: "calibrationStart" unless the run is a restart.
class FreeForAllQualificationRaceLoader final : public race::IRaceLoader {
public:
    // A nested class has no link to the loader object that encloses it, so the job repeats the API
    // and the id as its own fields. They have to be set before StartJob can use them.
    class RaceLoadJob final : public RaceLoadJobBase {
    public:
        std::shared_ptr<IFreeForAllTournamentsApi> tournamentsApi;
        std::string tournamentId;

    protected:
        bool StartJob() override;
        // Overridden beside StartJob, so whatever the job takes hold of at its start has a place
        // to be let go.
        void OnDispose() override;
    };

    std::shared_ptr<IFreeForAllTournamentsApi> tournamentsApi;
    std::string tournamentId;

    // beforeRaceLoad is a std::function taken by value and may be empty. The returned job yields a
    // bool rather than the race parameters, which the caller already shares through raceParams.
    std::shared_ptr<foundation::IAsyncJob<bool>> LoadRace(std::shared_ptr<race::RaceParams> raceParams,
                                                          server::TransactionContext transactionContext,
                                                          std::function<void()> beforeRaceLoad) override;
};

// A member race's load: "start" against the member unless the run is a restart.
class FreeForAllMemberRaceLoader final : public race::IRaceLoader {
public:
    // Works as the qualification job does, but also needs memberId, since StartMemberRace takes
    // both ids.
    class RaceLoadJob final : public RaceLoadJobBase {
    public:
        std::shared_ptr<IFreeForAllTournamentsApi> tournamentsApi;
        std::string tournamentId, memberId;

    protected:
        bool StartJob() override;
        void OnDispose() override;
    };

    std::shared_ptr<IFreeForAllTournamentsApi> tournamentsApi;
    // Both ids are plain copies, so the loader doesn't depend on the member or tournament object
    // that they were read from.
    std::string tournamentId, memberId;

    std::shared_ptr<foundation::IAsyncJob<bool>> LoadRace(std::shared_ptr<race::RaceParams> raceParams,
                                                          server::TransactionContext transactionContext,
                                                          std::function<void()> beforeRaceLoad) override;
};

// Complete receives nothing but the local result, so the tournament id has to be stored here when
// the race is set up.
class FreeForAllQualificationRaceComplete final : public race::IRaceComplete {
public:
    std::shared_ptr<IFreeForAllTournamentsApi> tournamentsApi;
    std::string tournamentId;

    std::shared_ptr<race::RaceCompleteJob> Complete(std::shared_ptr<race::RaceLocalResult> localResult) override;
};

// Needs memberId as well, because the API's member calls identify the race by tournament and
// opponent together.
class FreeForAllMemberRaceComplete final : public race::IRaceComplete {
public:
    std::shared_ptr<IFreeForAllTournamentsApi> tournamentsApi;
    std::string tournamentId, memberId;

    std::shared_ptr<race::RaceCompleteJob> Complete(std::shared_ptr<race::RaceLocalResult> localResult) override;
};

// "FreeForAll$FinishRace": the victory or the defeat screen.
class FreeForAllTournamentRaceFinishActionController final
    : public server::IActionController<FreeForAllTournamentRaceFinishActionDataItem> {
public:
    // Derives from ActionJobBase directly and not from the screen job base, so it runs its own
    // StartJob and must handle Cancel itself.
    class RaceFinishVictoryJob final : public server::ActionJobBase<FreeForAllTournamentRaceFinishActionDataItem> {
    public:
        void Cancel() override;

    protected:
        bool StartJob() override;
    };

    // Unlike the victory job, this one leaves start and cancel to ScreenActionJobBase and supplies
    // just the screen and its arguments.
    class RaceFinishLoseJob final : public meta::ScreenActionJobBase<FreeForAllTournamentRaceFinishActionDataItem> {
    public:
        static constexpr const char* RESTART_SOURCE = "RestartOnFreeForAllLoseScreen";
        // Another race against the same opponent while the tournament's time runs.
        void Restart();

    protected:
        std::shared_ptr<forms::IGUIFormInfo> GetScreenInfo() override;
        void FillArgs(forms::GUIFormArgArray& args) override;
    };

    // The two jobs have different bases, so the result is typed as their common ActionJob, and the
    // caller needn't know which outcome was chosen.
    std::shared_ptr<server::ActionJob> Start(
        const std::shared_ptr<FreeForAllTournamentRaceFinishActionDataItem>& action) override;
};

// "FreeForAll$ResultAction": the final table.
class FreeForAllTournamentResultsActionController final
    : public server::IActionController<FreeForAllTournamentResultsActionDataItem> {
public:
    // Follows the same pattern as the defeat job: GetScreenInfo names the screen and FillArgs
    // passes it the data, here from a results action.
    class FreeForAllTournamentShowResultsJob final
        : public meta::ScreenActionJobBase<FreeForAllTournamentResultsActionDataItem> {
    protected:
        std::shared_ptr<forms::IGUIFormInfo> GetScreenInfo() override;
        void FillArgs(forms::GUIFormArgArray& args) override;
    };

    std::shared_ptr<server::ActionJob> Start(
        const std::shared_ptr<FreeForAllTournamentResultsActionDataItem>& action) override;
};

// The free-for-all items and actions.
class FreeForAllTournamentsFeature final : public app::AssetFeature,
                                           public server::IRuntimeMetaSettingsProvider,
                                           public server::IActionQueueSettingsProvider {
public:
    // The two Setup overrides serve different registries: this one the runtime meta settings, the
    // next the list of action controllers.
    void SetupRuntimeMeta(server::RuntimeMetaSettings& settings) override;
    void SetupActionQueue(server::ActionControllerList& list) override;

    static void Describe(engine::TypeBuilder<FreeForAllTournamentsFeature>& type);

protected:
    void OnConstruct() override;
};

// Adds no state or behaviour to AppComponent beyond its type description.
class TournamentsManager final : public app::AppComponent {
public:
    static void Describe(engine::TypeBuilder<TournamentsManager>& type);
};

// The tournaments' components: their manager, the free-for-all API and manager.
class TournamentsFeature final : public app::AssetFeature,
                                 public server::IRuntimeMetaSettingsProvider,
                                 public server::IActionQueueSettingsProvider {
public:
    // Both provider interfaces are implemented with empty bodies, so this feature adds no meta
    // settings and no action controllers; those of the free-for-all belong to
    // FreeForAllTournamentsFeature.
    void SetupRuntimeMeta(server::RuntimeMetaSettings&) override {}
    void SetupActionQueue(server::ActionControllerList&) override {}

    static void Describe(engine::TypeBuilder<TournamentsFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::modes
