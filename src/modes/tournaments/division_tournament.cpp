/*
 * Keeps the player's division tournament and its reward in step with the server and offers them to
 * screens. Requests go from the model to the manager and on to the server API, and replies come
 * back as data items that are sorted by type into tournament and reward. One flag, _isUpdating,
 * lets a single request run at a time, and a call made meanwhile is refused with false through its
 * callback. Unlock restrictions take another path: they are read from the join command in the meta
 * bucket and pushed into the manager. The API component has to be on the node before the manager
 * is constructed.
 */
#include "modes/tournaments/division_tournament.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "app/db/db_reference_fields.h"
#include "app/events/game_events_registry.h"
#include "app/features/app_node.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/screens/ui_map_fields.h"
#include "foundation/jobs/async_job_utils.h"
#include "foundation/json/json_values_utils.h"
#include "meta/core/app_data_bucket_map.h"
#include "meta/restrictions/restriction_utils.h"
#include "meta/vehicles/request_jobs.h"
#include "modes/road/race_utils.h"
#include "server/actions/feature_items.h"
#include "server/data/buckets/server_runtime_meta_utils.h"
#include "server/data/commands/data_command_utils.h"
#include "server/data/commands/runtime_meta_utils.h"
#include "server/requests/modern_request_builder.h"

namespace mv8k::modes {
namespace Json = foundation::JsonValuesUtils;

namespace {

// Shared by the reload and join replies, so Result must have both a tournamentData and a
// tournamentRewardData pointer.
template <class Result>
Result ReadReply(const server::ServerRequestOutput& output) {
    Result result;
    // A reply without a result gives an empty Result, with both pointers null.
    if (!RaceUtils::ResultOf(output)) return result;
    std::vector<std::shared_ptr<server::IDataItem>> items;
    server::ServerRuntimeMetaUtils::DeserializeDataItemsFromServerResult(output.json, items);
    for (const std::shared_ptr<server::IDataItem>& item : items) {
        // The first item of a matching type wins and later ones are ignored. The two casts are
        // independent, so the order of the items in the reply does not matter, and an item of
        // neither type is skipped.
        if (!result.tournamentData) result.tournamentData = std::dynamic_pointer_cast<ITournamentData>(item);
        if (!result.tournamentRewardData)
            result.tournamentRewardData = std::dynamic_pointer_cast<ITournamentRewardData>(item);
    }
    return result;
}

using DivisionManagerCall = void (DivisionTournamentManager::*)(DivisionTournamentManager::Callback);

// Turns a manager call that reports a bool into a job that merely ends. The bool is dropped, so a
// refused or failed call finishes the job just as a successful one does, and a caller who needs
// the outcome has to read the manager's state.
std::shared_ptr<foundation::IAsyncJob<>> CallJob(std::shared_ptr<DivisionTournamentManager> manager,
                                                 DivisionManagerCall call) {
    return foundation::AsyncJobUtils::JobFromAction([manager, call](std::function<void()> done) {
        // done has to be called on this path too, or the job would not finish.
        if (!manager) {
            done();
            return;
        }
        ((*manager).*call)([done](bool) { done(); });
    });
}

}  // namespace

void DivisionTournamentFeatureDataItemSerializer::Deserialize(DivisionTournamentFeatureDataItem& item,
                                                              const server::DataItemSerializationContext& context) {
    item.isEnabled = Json::GetBool(context.json, "enabled");
    // The owner is looked up by the item's id, so the id must be set before this runs. Without a
    // bucket the command is created with a null owner.
    auto owner = context.bucket ? context.bucket->GetItem(item.id()) : nullptr;
    item.joinCommand = server::DataCommandUtils::CreateDataCommandFromJson(owner, context, "join");
}

ReloadTournamentResultData DivisionTournamentReplies::ReadReload(const server::ServerRequestOutput& output) {
    return ReadReply<ReloadTournamentResultData>(output);
}

JoinTournamentResultData DivisionTournamentReplies::ReadJoin(const server::ServerRequestOutput& output) {
    return ReadReply<JoinTournamentResultData>(output);
}

// Runs the same way whether or not the feature item exists. With no item, or an item without a
// join command, an empty list goes to the manager, which clears restrictions left from an earlier
// bucket.
void ServerDivisionTournamentApi::ReloadFromBucket(DivisionTournamentManager& manager) {
    auto bucket = meta::AppDataBucketMap::metaBucket();
    auto item = bucket ? bucket->GetSingletonItem<DivisionTournamentFeatureDataItem>() : nullptr;
    std::vector<std::shared_ptr<meta::IRestrictionData>> restrictions;
    if (item && item->joinCommand) meta::RestrictionUtils::GetRestrictionsFromCommand(*item->joinCommand, restrictions);
    manager.SetUnlockRestrictions(std::move(restrictions));
}

std::shared_ptr<foundation::IAsyncJob<server::ResponseData<ReloadTournamentResultData>>>
ServerDivisionTournamentApi::ReloadTournament(bool silent) {
    auto builder = meta::RequestJobs::CreateRequest(DIVISION_FEATURE_NAME, "get", "ReloadDivisionTournament");
    // A silent reload is sent as a background request; OpenTournamentScreen asks for one that is
    // not silent.
    builder->SetBackground(silent);
    return builder->CreateRequestJobWithDataResponse<ReloadTournamentResultData>(
        &DivisionTournamentReplies::ReadReload);
}

std::shared_ptr<foundation::IAsyncJob<server::ResponseData<JoinTournamentResultData>>>
ServerDivisionTournamentApi::JoinTournament() {
    return meta::RequestJobs::CreateRequest(DIVISION_FEATURE_NAME, "join", "JoinDivisionTournament")
        ->CreateRequestJobWithDataResponse<JoinTournamentResultData>(&DivisionTournamentReplies::ReadJoin);
}

// The command is addressed to the reward's own id, not to the feature as the get and join requests
// are.
std::shared_ptr<foundation::IAsyncJob<bool>> ServerDivisionTournamentApi::ClaimTournamentReward(
    const std::string& rewardId) {
    return meta::RequestJobs::Command(rewardId, "consume", "ConsumeDivisionTournamentReward");
}

void ServerDivisionTournamentApi::Describe(engine::TypeBuilder<ServerDivisionTournamentApi>& type) {
    type.Base<server::ServerApiBase>();
}

void DivisionTournamentManager::OnConstruct() {
    // Looked up once and used unchecked by the request methods, so the API must already be a
    // component of this node.
    _tournamentApi = node()->GetComponent<IDivisionTournamentApi>();
    _gameEvents += app::GameEventsRegistry::Subscribe<meta::LoginGameEventData>(*this);
    _gameEvents += app::GameEventsRegistry::Subscribe<app::RestrictionChangedGameEventData>(*this);
}

void DivisionTournamentManager::OnDeconstruct() {
    // Subscriptions go first: the login handler starts a reload through _tournamentApi and must
    // not run once that is null.
    _gameEvents.Clear();
    _tournamentApi = nullptr;
}

std::shared_ptr<foundation::IAsyncJob<bool>> DivisionTournamentManager::Reload(const server::DataObserverInput& input) {
    return _tournamentApi->Reload(input, *this);
}

void DivisionTournamentManager::Clear() {
    // The list is emptied inside the existing container, so a screen that holds the container sees
    // the change.
    _unlockRestrictionContainerData->restrictionList.clear();
    _isUnlocked = true;
}

// Silent, since the player did not ask for it. If a request is already running, this reload is
// dropped, not queued.
void DivisionTournamentManager::HandleEvent(const meta::LoginGameEventData&) {
    ReloadTournament(true);
}

void DivisionTournamentManager::HandleEvent(const app::RestrictionChangedGameEventData&) {
    // The unlock state is stored and worked out again when restrictions change; MarkAsChanged then
    // tells listeners to read it.
    _isUnlocked = meta::RestrictionUtils::IsUnlockedOrNull(_unlockRestrictionContainerData);
    MarkAsChanged();
}

void DivisionTournamentManager::SetUnlockRestrictions(
    std::vector<std::shared_ptr<meta::IRestrictionData>> restrictions) {
    _unlockRestrictionContainerData->restrictionList = std::move(restrictions);
}

// Common path for reload and join. It does not test _isUpdating itself, so callers must do so
// first, or two replies could overwrite each other's data.
template <class Result>
void DivisionTournamentManager::Send(std::shared_ptr<foundation::IAsyncJob<server::ResponseData<Result>>> job,
                                     Callback callback) {
    _isUpdating = true;
    // Announced before the job starts, so screens can show the busy state while the request runs.
    MarkAsChanged();
    foundation::AsyncJobUtils::Start(job, Guard([this, job, callback = std::move(callback)] {
                                         const auto& response = job->result();
                                         if (response.success) {
                                             // A successful reply replaces both values, even with
                                             // null: a reply that carries just a reward leaves no
                                             // tournament. A failed reply leaves the previous data
                                             // in place.
                                             _tournamentData = response.data.tournamentData;
                                             _tournamentRewardData = response.data.tournamentRewardData;
                                         }
                                         // Cleared before the listeners and the callback run, so
                                         // either of them may start the next request without being
                                         // refused.
                                         _isUpdating = false;
                                         MarkAsChanged();
                                         if (callback) callback(response.success);
                                         // Disposed last, because response may refer to the result
                                         // that the job holds.
                                         job->Dispose();
                                     }));
}

void DivisionTournamentManager::ReloadTournament(bool silent, Callback callback) {
    if (_isUpdating) {
        // The refusal is reported right away, inside this call, so a caller must be ready for its
        // callback to run before ReloadTournament returns.
        if (callback) callback(false);
        return;
    }
    Send(_tournamentApi->ReloadTournament(silent), std::move(callback));
}

void DivisionTournamentManager::JoinTournament(Callback callback) {
    if (_isUpdating) {
        if (callback) callback(false);
        return;
    }
    // A second join is stopped here without a request. The test relies on the last stored data, so
    // a tournament the client has not loaded yet does not stop it.
    if (hasTournament()) {
        engine::Log::Warning("Already has tournament");
        if (callback) callback(false);
        return;
    }
    Send(_tournamentApi->JoinTournament(), std::move(callback));
}

void DivisionTournamentManager::ClaimTournamentReward(Callback callback) {
    // Having no reward is refused in the same way as being busy, so the rewardId read below has an
    // object to work on.
    if (_isUpdating || !_tournamentRewardData) {
        if (callback) callback(false);
        return;
    }
    _isUpdating = true;
    auto job = _tournamentApi->ClaimTournamentReward(_tournamentRewardData->rewardId());
    MarkAsChanged();
    foundation::AsyncJobUtils::Start(job, Guard([this, job, callback = std::move(callback)] {
                                         const bool claimed = job->result();
                                         // The reward is dropped once the server confirms the
                                         // claim. After a failure it stays, so the player can try
                                         // again.
                                         if (claimed) _tournamentRewardData = nullptr;
                                         _isUpdating = false;
                                         // The callback runs before listeners are notified, the
                                         // other way round from Send, and it already sees the
                                         // reward gone and the manager free.
                                         if (callback) callback(claimed);
                                         MarkAsChanged();
                                         job->Dispose();
                                     }));
}

// Reloads first so that the screen opens on fresh data. The result is ignored: after a failure, or
// when another request is running, the screen still opens with what the manager has.
void DivisionTournamentManager::OpenTournamentScreen(std::function<void()> callback) {
    ReloadTournament(false, [callback = std::move(callback)](bool) {
        forms::GUIFormManagerUtils::SimpleOpen(
            forms::UIMapUtils::Screen(&TournamentsUIMap::_divisionTournamentScreenReference), false);
        // Called after the screen was asked to open, which is what the job versions wait for.
        if (callback) callback();
    });
}

void DivisionTournamentManager::Describe(engine::TypeBuilder<DivisionTournamentManager>& type) {
    type.Base<app::AppComponent>()
        .Property("tournamentData", &DivisionTournamentManager::tournamentData)
        .Property("hasTournament", &DivisionTournamentManager::hasTournament)
        .Property("hasTournamentReward", &DivisionTournamentManager::hasTournamentReward)
        .Property("isUpdating", &DivisionTournamentManager::isUpdating)
        .Property("isUnlocked", &DivisionTournamentManager::isUnlocked)
        .Property("unlockRestrictionContainerData", &DivisionTournamentManager::unlockRestrictionContainerData);
}

std::shared_ptr<foundation::IAsyncJob<>> DivisionTournamentRaceMenuLoadExtension::Init() {
    return foundation::AsyncJobUtils::JobFromAction([](std::function<void()> done) {
        // The manager is looked up when the job runs, not when the extension is created. Without
        // one the job ends at once, so leaving a race is not held up.
        auto manager = app::AppComponentRegistry::Get<DivisionTournamentManager>();
        if (!manager) {
            done();
            return;
        }
        manager->OpenTournamentScreen(std::move(done));
    });
}

bool DivisionTournamentManagerModel::hasTournament() const {
    auto held = manager();
    return held && held->hasTournament();
}
std::shared_ptr<ITournamentData> DivisionTournamentManagerModel::tournamentData() const {
    auto held = manager();
    return held ? held->tournamentData() : nullptr;
}
bool DivisionTournamentManagerModel::hasReward() const {
    auto held = manager();
    return held && held->hasTournamentReward();
}
bool DivisionTournamentManagerModel::isUpdating() const {
    auto held = manager();
    return held && held->isUpdating();
}
// Without a manager this reads as locked, as the other flags read false, so a screen that is not
// bound yet offers nothing.
bool DivisionTournamentManagerModel::isUnlocked() const {
    auto held = manager();
    return held && held->isUnlocked();
}
std::shared_ptr<meta::RestrictionContainerData> DivisionTournamentManagerModel::unlockRestrictionContainerData() const {
    auto held = manager();
    return held ? held->unlockRestrictionContainerData() : nullptr;
}

void DivisionTournamentManagerModel::OpenTournamentScreen() {
    if (auto held = manager()) held->OpenTournamentScreen();
}
// Silent and without a callback: the outcome shows through tournamentData and isUpdating.
void DivisionTournamentManagerModel::ReloadTournament() {
    if (auto held = manager()) held->ReloadTournament(true);
}
void DivisionTournamentManagerModel::JoinTournament() {
    if (auto held = manager()) held->JoinTournament();
}
void DivisionTournamentManagerModel::ClaimTournamentReward() {
    if (auto held = manager()) held->ClaimTournamentReward();
}

// Written out instead of using CallJob, because OpenTournamentScreen takes a callback without a
// bool and so does not fit DivisionManagerCall. The manager is captured at creation and stays
// alive with the job.
std::shared_ptr<foundation::IAsyncJob<>> DivisionTournamentManagerModel::OpenTournamentScreenJob() {
    auto held = manager();
    return foundation::AsyncJobUtils::JobFromAction([held](std::function<void()> done) {
        if (!held) {
            done();
            return;
        }
        held->OpenTournamentScreen(std::move(done));
    });
}
std::shared_ptr<foundation::IAsyncJob<>> DivisionTournamentManagerModel::JoinTournamentJob() {
    return CallJob(manager(), &DivisionTournamentManager::JoinTournament);
}
// Ends even when there is no reward to claim, because the manager then answers with false and
// CallJob takes that as done.
std::shared_ptr<foundation::IAsyncJob<>> DivisionTournamentManagerModel::ClaimTournamentRewardJob() {
    return CallJob(manager(), &DivisionTournamentManager::ClaimTournamentReward);
}

void DivisionTournamentManagerModel::Describe(engine::TypeBuilder<DivisionTournamentManagerModel>& type) {
    using T = DivisionTournamentManagerModel;
    type.Base<forms::ItemModelIChangeable>()
        .Property("manager", &T::manager)
        .Property("hasTournament", &T::hasTournament)
        .Property("tournamentData", &T::tournamentData)
        .Property("hasReward", &T::hasReward)
        .Property("hasTournamentWithoutReward", &T::hasTournamentWithoutReward)
        .Property("isUpdating", &T::isUpdating)
        .Property("isUnlocked", &T::isUnlocked)
        .Property("unlockRestrictionContainerData", &T::unlockRestrictionContainerData)
        .Method("OpenTournamentScreen", &T::OpenTournamentScreen)
        .Method("ReloadTournament", &T::ReloadTournament)
        .Method("JoinTournament", &T::JoinTournament)
        .Method("ClaimTournamentReward", &T::ClaimTournamentReward)
        .Method("OpenTournamentScreenJob", &T::OpenTournamentScreenJob)
        .Method("JoinTournamentJob", &T::JoinTournamentJob)
        .Method("ClaimTournamentRewardJob", &T::ClaimTournamentRewardJob);
}

void DivisionTournamentFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    // Added before the manager, whose OnConstruct looks this component up on the node.
    AddComponent(std::make_shared<ServerDivisionTournamentApi>());
    AddComponent(std::make_shared<DivisionTournamentManager>());
}

void DivisionTournamentFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    // Registers the serializer under the same feature name that the get and join requests use, so
    // the two must change together.
    server::FeatureItems()
        .Item<DivisionTournamentFeatureDataItemSerializer>(ServerDivisionTournamentApi::DIVISION_FEATURE_NAME)
        .SetupRuntimeMeta(settings);
}

void DivisionTournamentFeature::Describe(engine::TypeBuilder<DivisionTournamentFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::modes
