#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/components/app_component.h"
#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "app/events/game_event_handler.h"
#include "app/events/restriction_changed_game_event_data.h"
#include "app/features/asset_feature.h"
#include "forms/binding/item_model_subscriber.h"
#include "forms/screens/ui_map_fields.h"
#include "foundation/jobs/async_job.h"
#include "meta/core/game_api.h"
#include "meta/core/menu_loader_interfaces.h"
#include "meta/core/meta_events.h"
#include "meta/restrictions/restriction_data.h"
#include "modes/tournaments/tournament_data.h"
#include "server/data/buckets/data_observer.h"
#include "server/data/commands/data_command.h"
#include "server/data/types/runtime_meta_settings.h"
#include "server/requests/response_data.h"
#include "server/transport/game_server_response.h"

namespace mv8k::modes {

class DivisionTournamentManager;

// "DivisionTournamentFeature" in "meta": whether tournaments are on, and "join" with its unlock conditions.
class DivisionTournamentFeatureDataItem final : public server::DataItem {
public:
    bool isEnabled = false;
    std::shared_ptr<server::DataCommand> joinCommand;
};

class DivisionTournamentFeatureDataItemSerializer final
    : public server::ITypedDataItemSerializer<DivisionTournamentFeatureDataItem> {
public:
    void Deserialize(DivisionTournamentFeatureDataItem& item,
                     const server::DataItemSerializationContext& context) override;
};

// What "get" answers: the tournament held and an unclaimed reward, either none.
struct ReloadTournamentResultData {
    std::shared_ptr<ITournamentData> tournamentData;
    std::shared_ptr<ITournamentRewardData> tournamentRewardData;
};
// What "join" answers.
struct JoinTournamentResultData {
    std::shared_ptr<ITournamentData> tournamentData;
    std::shared_ptr<ITournamentRewardData> tournamentRewardData;
};

class IDivisionTournamentApi : public meta::IGameApi,
                               public server::IDataObserverTranslator<DivisionTournamentManager> {
public:
    virtual std::shared_ptr<foundation::IAsyncJob<server::ResponseData<ReloadTournamentResultData>>> ReloadTournament(
        bool silent) = 0;
    virtual std::shared_ptr<foundation::IAsyncJob<server::ResponseData<JoinTournamentResultData>>> JoinTournament() = 0;
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> ClaimTournamentReward(const std::string& rewardId) = 0;
};

namespace DivisionTournamentReplies {
// The first tournament and the first reward among the items of "result"; both none without "result".
ReloadTournamentResultData ReadReload(const server::ServerRequestOutput& output);
JoinTournamentResultData ReadJoin(const server::ServerRequestOutput& output);
}  // namespace DivisionTournamentReplies

class ServerDivisionTournamentApi final : public server::ObserverServerApiBase<DivisionTournamentManager>,
                                          public IDivisionTournamentApi {
public:
    static constexpr const char* DIVISION_FEATURE_NAME = "DivisionTournamentFeature";

    void Clear() override {}
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        DivisionTournamentManager& manager) override {
        return ObserverServerApiBase::Reload(input, manager);
    }
    // The unlock conditions of the feature's "join"; none without the feature.
    void ReloadFromBucket(DivisionTournamentManager& manager) override;

    std::shared_ptr<foundation::IAsyncJob<server::ResponseData<ReloadTournamentResultData>>> ReloadTournament(
        bool silent) override;
    std::shared_ptr<foundation::IAsyncJob<server::ResponseData<JoinTournamentResultData>>> JoinTournament() override;
    std::shared_ptr<foundation::IAsyncJob<bool>> ClaimTournamentReward(const std::string& rewardId) override;

    static void Describe(engine::TypeBuilder<ServerDivisionTournamentApi>& type);
};

// The division tournament's screen.
class TournamentsUIMap final : public app::DBItem {
public:
    app::DBItemReference _divisionTournamentScreenReference;

    static void Describe(engine::TypeBuilder<TournamentsUIMap>& type) {
        using T = TournamentsUIMap;
        type.Base<app::DBItem>();
        forms::UIMapUtils::ScreenReference(type, "_divisionTournamentScreenReference",
                                           &T::_divisionTournamentScreenReference);
    }
};

// The player's tournament of the division: asked for after every login, on opening its screen and on joining;
// one request at a time. A call refused (a request in flight, or a join while a tournament is held) calls
// back with false, so that whoever waits on it goes on.
class DivisionTournamentManager final : public app::AppComponent,
                                        public server::IDataObserver,
                                        public app::IGameEventHandler<meta::LoginGameEventData>,
                                        public app::IGameEventHandler<app::RestrictionChangedGameEventData> {
public:
    using Callback = std::function<void(bool)>;

    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input) override;
    void Clear() override;

    void ReloadTournament(bool silent, Callback callback = {});
    void JoinTournament(Callback callback = {});
    // Sends nothing without a held reward.
    void ClaimTournamentReward(Callback callback = {});
    // Reloads, then opens the tournament screen whatever the answer.
    void OpenTournamentScreen(std::function<void()> callback = {});
    void SetUnlockRestrictions(std::vector<std::shared_ptr<meta::IRestrictionData>> restrictions);

    void HandleEvent(const meta::LoginGameEventData&) override;
    void HandleEvent(const app::RestrictionChangedGameEventData&) override;

    const std::shared_ptr<ITournamentData>& tournamentData() const { return _tournamentData; }
    bool hasTournament() const { return _tournamentData != nullptr; }
    const std::shared_ptr<ITournamentRewardData>& tournamentRewardData() const { return _tournamentRewardData; }
    bool hasTournamentReward() const { return _tournamentRewardData != nullptr; }
    bool isUpdating() const { return _isUpdating; }
    bool isUnlocked() const { return _isUnlocked; }
    const std::shared_ptr<meta::RestrictionContainerData>& unlockRestrictionContainerData() const {
        return _unlockRestrictionContainerData;
    }

    static void Describe(engine::TypeBuilder<DivisionTournamentManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    template <class Result>
    void Send(std::shared_ptr<foundation::IAsyncJob<server::ResponseData<Result>>> job, Callback callback);

    std::shared_ptr<ITournamentData> _tournamentData;
    std::shared_ptr<ITournamentRewardData> _tournamentRewardData;
    std::shared_ptr<IDivisionTournamentApi> _tournamentApi;
    bool _isUpdating = false;
    std::shared_ptr<meta::RestrictionContainerData> _unlockRestrictionContainerData =
        std::make_shared<meta::RestrictionContainerData>();
    bool _isUnlocked = true;
    engine::Subscriptions _gameEvents;
};

// After a tournament race the menu opens on the tournament screen, once it has reloaded.
class DivisionTournamentRaceMenuLoadExtension final : public meta::IMenuLoaderExtension {
public:
    std::shared_ptr<foundation::IAsyncJob<>> Init() override;
};

class DivisionTournamentManagerModel final : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<DivisionTournamentManager> manager() const { return GetItem<DivisionTournamentManager>(); }
    bool hasTournament() const;
    std::shared_ptr<ITournamentData> tournamentData() const;
    bool hasReward() const;
    bool hasTournamentWithoutReward() const { return hasTournament() && !hasReward(); }
    bool isUpdating() const;
    bool isUnlocked() const;
    std::shared_ptr<meta::RestrictionContainerData> unlockRestrictionContainerData() const;

    void OpenTournamentScreen();
    void ReloadTournament();
    void JoinTournament();
    void ClaimTournamentReward();
    // Complete when the manager calls back, whatever it answers.
    std::shared_ptr<foundation::IAsyncJob<>> OpenTournamentScreenJob();
    std::shared_ptr<foundation::IAsyncJob<>> JoinTournamentJob();
    std::shared_ptr<foundation::IAsyncJob<>> ClaimTournamentRewardJob();

    static void Describe(engine::TypeBuilder<DivisionTournamentManagerModel>& type);
};

// The division tournament's feature item, its server API and manager.
class DivisionTournamentFeature final : public app::AssetFeature, public server::IRuntimeMetaSettingsProvider {
public:
    void SetupRuntimeMeta(server::RuntimeMetaSettings& settings) override;

    static void Describe(engine::TypeBuilder<DivisionTournamentFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::modes
