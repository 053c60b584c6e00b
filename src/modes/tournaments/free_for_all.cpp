/*
 * Runs free-for-all tournament races, from the start request to the screens shown after the
 * finish. The manager pairs a loader with a completion object, both holding the same API and ids,
 * and hands the pair to RaceUtils. The loader's pooled job sends the start request; the completion
 * object later reports the race as completed or abandoned. Finish and results actions are turned
 * into jobs by the two action controllers, and a restart from the lose screen can lead back into
 * the manager's StartMemberRace. The features at the end register the item types and actions and
 * add the API and manager components.
 */
#include "modes/tournaments/free_for_all.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "app/db/db_reference_fields.h"
#include "app/features/app_node.h"
#include "app/timing/sync_timer_utils.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_arg_array.h"
#include "forms/screens/ui_map_fields.h"
#include "foundation/jobs/async_job_pool.h"
#include "foundation/jobs/async_job_utils.h"
#include "meta/prices/price_managers.h"
#include "meta/profile/user_data.h"
#include "meta/timer/meta_timer.h"
#include "meta/vehicles/request_jobs.h"
#include "modes/road/default_race_handlers.h"
#include "modes/road/race_utils.h"
#include "modes/tournaments/division_tournament.h"
#include "race/finish/race_finish_manager.h"
#include "server/actions/action_controller_list.h"
#include "server/actions/action_queue_utils.h"
#include "server/actions/feature_items.h"
#include "server/data/commands/runtime_meta_utils.h"
#include "server/requests/modern_request_builder.h"

namespace mv8k::modes {

namespace {

// Shared by both start requests, so a qualification race and a member race read their parameters
// from a reply in the same way. Each call fills a new object.
std::shared_ptr<race::RaceParams> ReadRaceParams(const server::ServerRequestOutput& output) {
    auto params = std::make_shared<race::RaceParams>();
    RaceUtils::FillRaceParamsFromServerResult(*params, output);
    return params;
}

// A race of the tournament: its exit lands on the tournament screen, a crash restarts at once.
void LoadRace(std::shared_ptr<race::IRaceLoader> loader, std::shared_ptr<race::IRaceComplete> complete,
              std::function<void(bool)> callback) {
    // The callback may be null, as it is for a qualification race. The wrapper is what ties the
    // loader, the completion object and the menu extension to one race.
    RaceUtils::StartRace(RaceUtils::CreateRaceWrapper(std::move(loader), std::move(complete),
                                                      std::make_shared<DivisionTournamentRaceMenuLoadExtension>()),
                         FreeForAllTournamentsManager::START_SOURCE, std::move(callback));
}

// Null when the MetaTimer component is not registered, so a caller has to test the result before
// reading time from it.
std::shared_ptr<const app::ISyncTimer> MetaTimer() {
    auto timer = app::AppComponentRegistry::Get<meta::MetaTimer>();
    return timer ? timer->timer() : nullptr;
}

// One table serves both SetupRuntimeMeta and SetupActionQueue of the feature, which keeps an
// action's serializer and its controller under the same name. It is built anew for each call. A
// new item or action belongs here rather than in either setup method.
server::FeatureItems FreeForAllItems() {
    using RewardSerializer = server::RuntimeMetaSettings::EmptyItemSerializer<FreeForAllTournamentRewardDataItem>;
    return server::FeatureItems()
        .Item<FreeForAllTournamentDataItemSerializer>("FreeForAll")
        .Item<RewardSerializer>("FreeForAll$Reward")
        .Action<FreeForAllTournamentRaceFinishActionDataItemSerializer, FreeForAllTournamentRaceFinishActionController>(
            "FreeForAll$FinishRace")
        .Action<FreeForAllTournamentResultsActionDataItemSerializer, FreeForAllTournamentResultsActionController>(
            "FreeForAll$ResultAction");
}

}  // namespace

// The reply is converted inside the request job, so whoever waits on it gets ready race parameters
// instead of raw output.
std::shared_ptr<foundation::IAsyncJob<server::ResponseData<StartQualificationRaceResult>>>
ServerFreeForAllTournamentsApi::StartQualificationRace(const std::string& tournamentId) {
    return meta::RequestJobs::CreateRequest(tournamentId, "calibrationStart", "StartQualificationRace")
        ->CreateRequestJobWithDataResponse<StartQualificationRaceResult>([](const server::ServerRequestOutput& output) {
            // The true is set here for a converted reply and is not read from the output.
            return StartQualificationRaceResult{ReadRaceParams(output), true};
        });
}

// The local result is dereferenced without a test; FreeForAllQualificationRaceComplete checks it
// for null before calling this or the abandon request.
std::shared_ptr<race::RaceCompleteJob> ServerFreeForAllTournamentsApi::CompleteQualificationRace(
    const std::string& tournamentId, std::shared_ptr<race::RaceLocalResult> localResult) {
    return RaceUtils::CreateResultRequestJob(
        *meta::RequestJobs::CreateRequest(tournamentId, "calibrationComplete", "CompleteQualificationRace"),
        *localResult);
}

std::shared_ptr<race::RaceCompleteJob> ServerFreeForAllTournamentsApi::AbandonQualificationRace(
    const std::string& tournamentId, std::shared_ptr<race::RaceLocalResult> localResult) {
    return RaceUtils::CreateResultRequestJob(
        *meta::RequestJobs::CreateRequest(tournamentId, "calibrationAbandon", "AbandonQualificationRace"),
        *localResult);
}

// The tournament is the target of the request and the member travels as the input value
// "opponent". The complete and abandon requests use the same key, so the three have to change
// together.
std::shared_ptr<foundation::IAsyncJob<server::ResponseData<StartMemberRaceResult>>>
ServerFreeForAllTournamentsApi::StartMemberRace(const std::string& tournamentId, const std::string& memberId) {
    auto builder = meta::RequestJobs::CreateRequest(tournamentId, "start", "StartMemberRace");
    // Inputs are added before the job is created from the builder.
    builder->AddInputValue("opponent", foundation::JsonValue(memberId));
    return builder->CreateRequestJobWithDataResponse<StartMemberRaceResult>(
        [](const server::ServerRequestOutput& output) { return StartMemberRaceResult{ReadRaceParams(output)}; });
}

std::shared_ptr<race::RaceCompleteJob> ServerFreeForAllTournamentsApi::CompleteMemberRace(
    const std::string& tournamentId, const std::string& memberId, std::shared_ptr<race::RaceLocalResult> localResult) {
    auto builder = meta::RequestJobs::CreateRequest(tournamentId, "complete", "CompleteMemberRace");
    builder->AddInputValue("opponent", foundation::JsonValue(memberId));
    return RaceUtils::CreateResultRequestJob(*builder, *localResult);
}

std::shared_ptr<race::RaceCompleteJob> ServerFreeForAllTournamentsApi::AbandonMemberRace(
    const std::string& tournamentId, const std::string& memberId, std::shared_ptr<race::RaceLocalResult> localResult) {
    auto builder = meta::RequestJobs::CreateRequest(tournamentId, "abandon", "AbandonMemberRace");
    builder->AddInputValue("opponent", foundation::JsonValue(memberId));
    return RaceUtils::CreateResultRequestJob(*builder, *localResult);
}

void ServerFreeForAllTournamentsApi::Describe(engine::TypeBuilder<ServerFreeForAllTournamentsApi>& type) {
    type.Base<server::ServerApiBase>();
}

// The API is looked up once and then copied into each loader and completion object, so it must be
// on the same node by the time this runs.
void FreeForAllTournamentsManager::OnConstruct() {
    _tournamentsApi = node()->GetComponent<IFreeForAllTournamentsApi>();
}

// Loader and completion object get the same tournament id, so the result is reported to the
// tournament whose start was requested. No callback is passed, so the caller is not told whether
// the race loaded.
void FreeForAllTournamentsManager::StartQualificationRace(const std::string& tournamentId) {
    auto loader = std::make_shared<FreeForAllQualificationRaceLoader>();
    loader->tournamentsApi = _tournamentsApi;
    loader->tournamentId = tournamentId;
    auto complete = std::make_shared<FreeForAllQualificationRaceComplete>();
    complete->tournamentsApi = _tournamentsApi;
    complete->tournamentId = tournamentId;
    LoadRace(loader, complete, nullptr);
}

// Opens the versus screen for the local player against the given member and sends no request
// itself; the race starts only when the screen invokes playCallback. A null member opens nothing.
void FreeForAllTournamentsManager::ShowMemberVersus(const ITournamentData& tournament,
                                                    const std::shared_ptr<FreeForAllTournamentMemberData>& member) {
    if (!member) return;
    // Stays null when no member is the local user, and the screen still opens with that empty
    // player. The first match wins.
    std::shared_ptr<ITournamentMemberData> player;
    for (const auto& candidate : tournament.members())
        if (candidate && meta::UserUtils::IsLocalUser(candidate->userData().get())) {
            player = candidate;
            break;
        }
    auto data = std::make_shared<RaceVersusDescriptionData>();
    data->player = player;
    data->opponent = member;
    data->racePriceData = member->racePriceData;
    auto args = std::make_shared<forms::GUIFormArgArray>();
    args->Add("item", engine::Value(data));
    args->Add("playCallback",
              std::function<void()>([tournamentId = tournament.tournamentId(), memberId = member->memberId()] {
                  auto manager = app::AppComponentRegistry::Get<FreeForAllTournamentsManager>();
                  if (!manager) return;
                  // The versus screen closes only once the race has loaded. A false answer leaves
                  // it open, so the player can try again from there.
                  manager->StartMemberRace(tournamentId, memberId, [](bool loaded) {
                      if (loaded)
                          forms::GUIFormManagerUtils::SimpleClose(
                              forms::UIMapUtils::Screen(&FreeForAllTournamentsUIMap::_versusScreenReference));
                  });
              }));
    forms::GUIFormManagerUtils::SimpleOpen(
        forms::UIMapUtils::Screen(&FreeForAllTournamentsUIMap::_versusScreenReference), false, args);
}

// Reached both from the versus screen and from a paid restart on the lose screen. The member id
// goes into the loader and the completion object alike, since the start and the result requests
// both name the opponent.
void FreeForAllTournamentsManager::StartMemberRace(const std::string& tournamentId, const std::string& memberId,
                                                   std::function<void(bool)> callback) {
    engine::Log::Info("Start race in tournament {0} against member {1}", tournamentId, memberId);
    auto loader = std::make_shared<FreeForAllMemberRaceLoader>();
    loader->tournamentsApi = _tournamentsApi;
    loader->tournamentId = tournamentId;
    loader->memberId = memberId;
    auto complete = std::make_shared<FreeForAllMemberRaceComplete>();
    complete->tournamentsApi = _tournamentsApi;
    complete->tournamentId = tournamentId;
    complete->memberId = memberId;
    LoadRace(loader, complete, std::move(callback));
}

void FreeForAllTournamentsManager::Describe(engine::TypeBuilder<FreeForAllTournamentsManager>& type) {
    type.Base<app::AppComponent>();
}

// The request is built from the job's own fields, so LoadRace has to fill them before the job is
// started.
bool FreeForAllQualificationRaceLoader::RaceLoadJob::StartJob() {
    return StartAfterRequest([this] { return tournamentsApi->StartQualificationRace(tournamentId); });
}

// The job comes from a pool, so its API reference and id are dropped here; otherwise a reused
// instance would hold on to the previous race's values. The base clean-up runs last.
void FreeForAllQualificationRaceLoader::RaceLoadJob::OnDispose() {
    tournamentsApi = nullptr;
    tournamentId.clear();
    RaceLoadJobBase::OnDispose();
}

// Only prepares the job; the start request is sent from its StartJob. The API and id are copied
// into the job, so it does not read them from the loader later.
std::shared_ptr<foundation::IAsyncJob<bool>> FreeForAllQualificationRaceLoader::LoadRace(
    std::shared_ptr<race::RaceParams> raceParams, server::TransactionContext transactionContext,
    std::function<void()> beforeRaceLoad) {
    engine::Check(raceParams != nullptr, "A qualification race load needs the race parameters");
    auto job = foundation::AsyncJobPool::Get<RaceLoadJob>();
    job->tournamentsApi = tournamentsApi;
    job->tournamentId = tournamentId;
    job->transactionContext = std::move(transactionContext);
    job->raceParams = std::move(raceParams);
    job->beforeRaceLoad = std::move(beforeRaceLoad);
    return job;
}

bool FreeForAllMemberRaceLoader::RaceLoadJob::StartJob() {
    return StartAfterRequest([this] { return tournamentsApi->StartMemberRace(tournamentId, memberId); });
}

// Clears the member id too, for the same reason as in the qualification job: a field added to this
// pooled job needs its reset here.
void FreeForAllMemberRaceLoader::RaceLoadJob::OnDispose() {
    tournamentsApi = nullptr;
    tournamentId.clear();
    memberId.clear();
    RaceLoadJobBase::OnDispose();
}

// Works as the qualification loader does, with the member id as an extra field that StartJob
// reads.
std::shared_ptr<foundation::IAsyncJob<bool>> FreeForAllMemberRaceLoader::LoadRace(
    std::shared_ptr<race::RaceParams> raceParams, server::TransactionContext transactionContext,
    std::function<void()> beforeRaceLoad) {
    engine::Check(raceParams != nullptr, "A member race load needs the race parameters");
    auto job = foundation::AsyncJobPool::Get<RaceLoadJob>();
    job->tournamentsApi = tournamentsApi;
    job->tournamentId = tournamentId;
    job->memberId = memberId;
    job->transactionContext = std::move(transactionContext);
    job->raceParams = std::move(raceParams);
    job->beforeRaceLoad = std::move(beforeRaceLoad);
    return job;
}

std::shared_ptr<race::RaceCompleteJob> FreeForAllQualificationRaceComplete::Complete(
    std::shared_ptr<race::RaceLocalResult> localResult) {
    engine::Check(localResult != nullptr, "A qualification race completion needs the local result");
    // A finished race is sent as "calibrationComplete", one left early as "calibrationAbandon".
    // The finished flag is read before the chosen branch moves the pointer away.
    return localResult->finished ? tournamentsApi->CompleteQualificationRace(tournamentId, std::move(localResult))
                                 : tournamentsApi->AbandonQualificationRace(tournamentId, std::move(localResult));
}

// The same choice for a member race: finished = true sends "complete", finished = false sends
// "abandon", both with the opponent's id.
std::shared_ptr<race::RaceCompleteJob> FreeForAllMemberRaceComplete::Complete(
    std::shared_ptr<race::RaceLocalResult> localResult) {
    engine::Check(localResult != nullptr, "A member race completion needs the local result");
    return localResult->finished ? tournamentsApi->CompleteMemberRace(tournamentId, memberId, std::move(localResult))
                                 : tournamentsApi->AbandonMemberRace(tournamentId, memberId, std::move(localResult));
}

std::shared_ptr<server::ActionJob> FreeForAllTournamentRaceFinishActionController::Start(
    const std::shared_ptr<FreeForAllTournamentRaceFinishActionDataItem>& action) {
    // The race's finish banner has said its word once the result opens over it.
    RaceUtils::CloseRaceFinishScreen();
    // Both outcomes carry the same action data but need different jobs: victory has a single way
    // out through its callback, while defeat also offers a restart.
    if (action->isVictory) {
        auto job = foundation::AsyncJobPool::Get<RaceFinishVictoryJob>();
        job->actionData = action;
        return job;
    }
    auto job = foundation::AsyncJobPool::Get<RaceFinishLoseJob>();
    job->actionData = action;
    return job;
}

// The victory screen closes itself after its callback; the job only completes.
bool FreeForAllTournamentRaceFinishActionController::RaceFinishVictoryJob::StartJob() {
    // The screen is opened here and the job stays open until the screen invokes the callback.
    auto args = std::make_shared<forms::GUIFormArgArray>();
    args->Add("item", engine::Value(std::shared_ptr<FreeForAllTournamentRaceFinishActionDataItem>(actionData)));
    args->Add("callback", std::function<void()>(Guard([this] {
                  engine::Log::Info("Show reward screen");
                  // The job may already have ended when the callback arrives, so it is completed
                  // only if still open.
                  if (!done()) Complete(server::DEFAULT_CONSUME_COMMAND);
              })));
    forms::GUIFormManagerUtils::SimpleOpen(
        forms::UIMapUtils::Screen(&FreeForAllTournamentsUIMap::_raceFinishVictoryScreenReference), false, args);
    return true;
}

// Takes down the screen that StartJob opened; nothing is completed here.
void FreeForAllTournamentRaceFinishActionController::RaceFinishVictoryJob::Cancel() {
    forms::GUIFormManagerUtils::SimpleClose(
        forms::UIMapUtils::Screen(&FreeForAllTournamentsUIMap::_raceFinishVictoryScreenReference), false);
}

std::shared_ptr<forms::IGUIFormInfo>
FreeForAllTournamentRaceFinishActionController::RaceFinishLoseJob::GetScreenInfo() {
    return forms::UIMapUtils::Screen(&FreeForAllTournamentsUIMap::_raceFinishLoseScreenReference);
}

// Adds the restart to what the lose screen receives. The argument names are the keys under which
// the screen is given its values, so they must match what it looks up.
void FreeForAllTournamentRaceFinishActionController::RaceFinishLoseJob::FillArgs(forms::GUIFormArgArray& args) {
    args.Add("item", engine::Value(std::shared_ptr<FreeForAllTournamentRaceFinishActionDataItem>(actionData)));
    args.Add("RestartCallback", std::function<void()>(Guard([this] { Restart(); })));
}

// Restarts the lost race in one of two ways: through the RaceFinishManager when one is registered,
// otherwise by paying the restart price and starting a new member race. Each early return leaves
// the job open and the lose screen as it is.
void FreeForAllTournamentRaceFinishActionController::RaceFinishLoseJob::Restart() {
    if (done()) return;
    auto timer = MetaTimer();
    // No restart once the tournament has run out: with 1 second left it goes on, with 0 or less it
    // stops. Without a timer the remaining time is unknown, and that counts as expired.
    if (!timer || app::SyncTimerUtils::GetLeftSeconds(*timer, actionData->tournamentExpiredAt) <= 0) return;
    // With a finish manager present, the Restart code is handed to it and the job completes. This
    // branch spends no price and does not call StartMemberRace.
    if (auto finish = app::AppComponentRegistry::Get<race::RaceFinishManager>()) {
        finish->SetFinishCode(race::RaceFinishCode::Restart);
        Complete(server::DEFAULT_CONSUME_COMMAND);
        return;
    }
    // From here on there is no RaceFinishManager, so the restart is a new race that has to be paid
    // for. Without a spend manager or a price nothing happens.
    auto spend = app::AppComponentRegistry::Get<meta::PriceSpendManager>();
    const std::shared_ptr<server::IPriceData> price = actionData->restartPrice;
    if (!spend || !price) return;
    const server::TransactionContext context{RESTART_SOURCE};
    // When the player is short, the lack manager gets the price and the same transaction context.
    // The job is not completed, so a later press can go through this check again.
    if (!spend->CanAfford(*price)) {
        if (auto lack = app::AppComponentRegistry::Get<meta::PriceLackManager>()) lack->ResolveLack(*price, context);
        return;
    }
    // The race starts from the spend's answer, not right after the call, so a payment that does
    // not succeed starts nothing and keeps the job open. The done test is repeated because the job
    // may have ended in the meantime.
    spend->Spend(*price, context, Guard([this](meta::PriceSpendResult result) {
        if (result != meta::PriceSpendResult::Success || done()) return;
        // Both ids are copied out before Complete, because the job is pooled and its actionData
        // may be gone once it has completed. After that call only these local copies are used. The
        // opponent id is empty when the action has no opponent data.
        const std::string tournamentId = actionData->tournamentId;
        const std::string opponentId = actionData->opponentResultData && actionData->opponentResultData->userData
                                           ? actionData->opponentResultData->userData->id()
                                           : std::string();
        // The finish action is completed before the next race is requested, so it is not still
        // pending while that race loads.
        Complete(server::DEFAULT_CONSUME_COMMAND);
        if (auto manager = app::AppComponentRegistry::Get<FreeForAllTournamentsManager>())
            manager->StartMemberRace(tournamentId, opponentId);
    }));
}

// Results need no choice between screens, so a single pooled job takes the action and supplies the
// screen and its arguments below.
std::shared_ptr<server::ActionJob> FreeForAllTournamentResultsActionController::Start(
    const std::shared_ptr<FreeForAllTournamentResultsActionDataItem>& action) {
    auto job = foundation::AsyncJobPool::Get<FreeForAllTournamentShowResultsJob>();
    job->actionData = action;
    return job;
}

std::shared_ptr<forms::IGUIFormInfo>
FreeForAllTournamentResultsActionController::FreeForAllTournamentShowResultsJob::GetScreenInfo() {
    return forms::UIMapUtils::Screen(&FreeForAllTournamentsUIMap::_raceResultsScreenReference);
}

void FreeForAllTournamentResultsActionController::FreeForAllTournamentShowResultsJob::FillArgs(
    forms::GUIFormArgArray& args) {
    // The screen gets the tournament item held by the action, unlike the finish screens, which get
    // the action itself under the same "item" key.
    args.Add("item", engine::Value(actionData->tournamentDataItem));
}

// Sets up item types and action controllers only. The API and manager components that the races
// and the restart rely on are added by TournamentsFeature.
void FreeForAllTournamentsFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    server::ActionQueueUtils::ApplyActionQueueSettings(*this);
}

void FreeForAllTournamentsFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    FreeForAllItems().SetupRuntimeMeta(settings);
}

void FreeForAllTournamentsFeature::SetupActionQueue(server::ActionControllerList& list) {
    FreeForAllItems().SetupActionQueue(list);
}

void FreeForAllTournamentsFeature::Describe(engine::TypeBuilder<FreeForAllTournamentsFeature>& type) {
    type.Base<app::AssetFeature>();
}

void TournamentsManager::Describe(engine::TypeBuilder<TournamentsManager>& type) {
    type.Base<app::AppComponent>();
}

void TournamentsFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    server::ActionQueueUtils::ApplyActionQueueSettings(*this);
    // The API is added ahead of FreeForAllTournamentsManager, which looks it up on its node in
    // OnConstruct; keep that order.
    AddComponent(std::make_shared<TournamentsManager>());
    AddComponent(std::make_shared<ServerFreeForAllTournamentsApi>());
    AddComponent(std::make_shared<FreeForAllTournamentsManager>());
}

void TournamentsFeature::Describe(engine::TypeBuilder<TournamentsFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::modes
