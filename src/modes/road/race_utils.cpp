/*
 * Prepares a race's parameters, loads its scene and packs its outcome for the server. A new run
 * starts from default parameters holding the player's current bike and rider. What a start reply
 * says is parsed into a parameter set, and the part the reply owns is copied over the run's own
 * set, leaving its timer, checkpoint and fail count alone. The fail count then steers the load:
 * zero goes behind the transition screen, anything above reloads in place.
 */
#include "modes/road/race_utils.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "app/db/db_text_utils.h"
#include "engine/core/log.h"
#include "forms/screens/ui_helper_utils.h"
#include "foundation/jobs/async_job_utils.h"
#include "foundation/json/json_values_utils.h"
#include "meta/costumes/characters_manager.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/prices/price_utils.h"
#include "meta/vehicles/player_vehicle_data.h"
#include "meta/vehicles/request_jobs.h"
#include "modes/core/race_settings_manager.h"
#include "modes/road/default_race_handlers.h"
#include "modes/road/race_member_views.h"
#include "race/core/race_scene_info.h"
#include "race/core/race_wrapper.h"
#include "race/screens/race_ui_manager.h"
#include "server/data/commands/data_command_utils.h"
#include "server/data/types/runtime_meta_settings.h"
#include "server/requests/modern_request_builder.h"

namespace mv8k::modes::RaceUtils {
namespace Json = foundation::JsonValuesUtils;

namespace {

// The price is not read straight from the JSON: a command is built from the value under `key` with
// the runtime settings' provider and serializer, and the price is then searched for inside that
// command.
std::shared_ptr<server::IPriceData> ReadPrice(const std::shared_ptr<foundation::Hash>& result, std::string_view key) {
    server::RuntimeMetaSettings& settings = server::AppRuntimeMetaSettings::settings();
    const server::DataItemSerializationContext context{nullptr, result, &settings.commandItemProvider(),
                                                       &settings.commandItemSerializer()};
    auto command = server::DataCommandUtils::TryCreateDataCommandFromJson(nullptr, context, key);
    return meta::PriceUtils::FindPriceInCommand(command.get(), true);
}

// A missing object is read as an empty one, so the deserializer gets a real hash and the caller a
// non-null view. Callers that want to keep an earlier user must test for the object first.
std::shared_ptr<race::IUserBaseData> ReadUser(const std::shared_ptr<foundation::Hash>& json) {
    auto user = std::make_shared<meta::UserData>();
    meta::UserUtils::DeserializeBaseUserData(*user, json ? json : std::make_shared<foundation::Hash>());
    return RaceMemberViews::ToRace(std::move(user));
}

std::shared_ptr<race::IPlayerBaseData> ReadPlayer(const std::shared_ptr<foundation::Hash>& json) {
    auto player = std::make_shared<meta::PlayerData>();
    meta::PlayerUtils::DeserializePlayerData(*player, json ? json : std::make_shared<foundation::Hash>());
    return RaceMemberViews::ToRace(std::move(player));
}

void ReadOpponents(race::RaceParams& raceParams, const std::shared_ptr<foundation::Hash>& result) {
    // The list is rebuilt, not extended, so reading a second reply into the same parameters leaves
    // no opponents from the first.
    raceParams.opponents.clear();
    for (const std::shared_ptr<foundation::Hash>& entry : Json::GetChildren(result, "opponents")) {
        if (!entry) continue;  // an element that is no object
        auto opponent = std::make_shared<race::RacePlayerParams>();
        opponent->userData = ReadUser(Json::GetChild(entry, "user"));
        opponent->playerData = ReadPlayer(Json::GetChild(entry, "player"));
        opponent->ghostRecord = Json::GetString(entry, "record");
        raceParams.opponents.push_back(std::move(opponent));
    }
}

}  // namespace

void FillDefaultParams(race::RaceParams& raceParams) {
    // Without a settings manager the tilt choice stays as the caller left it.
    if (auto settings = app::AppComponentRegistry::Get<RaceSettingsManager>())
        raceParams.tileControls = settings->tiltControlsEnabled();
    if (!raceParams.playerParams) raceParams.playerParams = std::make_shared<race::RacePlayerParams>();
    raceParams.raceTimer = 0;
    raceParams.checkpointId = 0;
    // Zero fails marks a first start for IsRestartParams, so the mode's start request is not
    // skipped.
    raceParams.failsCount = 0;
    raceParams.penaltyTime = 0;
    FillDefaultPlayerParams(*raceParams.playerParams);
}

void FillDefaultPlayerParams(race::RacePlayerParams& playerParams) {
    // A fresh player record replaces the old one on each call. If a manager is absent, its half of
    // the record keeps the default; the user data is not touched.
    auto player = std::make_shared<meta::PlayerData>();
    if (auto inventory = app::AppComponentRegistry::Get<meta::VehiclesInventoryManager>())
        player->vehicle = inventory->vehicleData();
    if (auto characters = app::AppComponentRegistry::Get<meta::CharactersManager>())
        player->character = characters->characterData();
    playerParams.playerData = RaceMemberViews::ToRace(std::move(player));
}

bool IsRestartParams(const race::RaceParams& raceParams) {
    // The fail count alone decides: 0 is a first start, 1 or more is a retry, whatever the
    // checkpoint id or timer hold.
    return raceParams.failsCount > 0;
}

std::shared_ptr<foundation::Hash> ResultOf(const server::ServerRequestOutput& requestOutput) {
    return requestOutput.json ? Json::GetChild(requestOutput.json, "result") : nullptr;
}

bool FillRaceParamsFromServerResult(race::RaceParams& raceParams, const server::ServerRequestOutput& requestOutput) {
    auto result = ResultOf(requestOutput);
    // This test has to stay ahead of the first write, since a false return promises untouched
    // parameters.
    if (!result) return false;
    // A level that is not found does not make this function fail.
    // RaceLoadJobBase::HandleApiRequest is where parameters without a scene are turned down.
    raceParams.sceneInfo = app::DBList::GetItem<race::RaceSceneInfo>(Json::GetString(result, "level"));
    raceParams.showTutorial = Json::GetBool(result, "tutorial", false);
    // A reply that leaves out the restart and checkpoint flags allows both, while a missing
    // tutorial flag means no tutorial.
    raceParams.canRestart = Json::GetBool(result, "canRestart", true);
    raceParams.restartPrice = ReadPrice(result, "restartPrices");
    raceParams.canUseCheckpoint = Json::GetBool(result, "canUseCheckpoint", true);
    raceParams.checkpointPrice = ReadPrice(result, "checkpointPrices");
    if (!raceParams.playerParams) raceParams.playerParams = std::make_shared<race::RacePlayerParams>();
    if (auto user = Json::GetChild(result, "user")) raceParams.playerParams->userData = ReadUser(user);
    if (auto player = Json::GetChild(result, "player")) raceParams.playerParams->playerData = ReadPlayer(player);
    ReadOpponents(raceParams, result);
    raceParams.activeRewardPoints.clear();
    // A negative position means no active point. For example, 3 gives a list of just 3, -1 gives
    // an empty list, and a reply without the key gives a list of just 0.
    const int32_t bonusPosition = Json::GetInt32(result, "bonusPosition", 0);
    if (bonusPosition >= 0) raceParams.activeRewardPoints.push_back(bonusPosition);
    return true;
}

// The run's timer, checkpoint, fail count, penalty, tilt choice and wrapper are left out on
// purpose of the copy: they belong to the run. The player's records are shared by pointer, not
// cloned.
void CopyInitialRaceParams(const race::RaceParams& from, race::RaceParams& to) {
    to.sceneInfo = from.sceneInfo;
    to.showTutorial = from.showTutorial;
    if (!to.playerParams) to.playerParams = std::make_shared<race::RacePlayerParams>();
    if (from.playerParams && from.playerParams->playerData) to.playerParams->playerData = from.playerParams->playerData;
    if (from.playerParams && from.playerParams->userData) to.playerParams->userData = from.playerParams->userData;
    to.canRestart = from.canRestart;
    to.restartPrice = from.restartPrice;
    to.canUseCheckpoint = from.canUseCheckpoint;
    to.checkpointPrice = from.checkpointPrice;
    // `from` and `to` must be different objects, because assigning a container from its own range
    // is undefined.
    to.opponents.assign(from.opponents.begin(), from.opponents.end());
    to.activeRewardPoints.assign(from.activeRewardPoints.begin(), from.activeRewardPoints.end());
}

server::ModernRequestBuilder& AddInputFromRaceResult(server::ModernRequestBuilder& builder,
                                                     const race::RaceLocalResult& localResult) {
    return builder.AddInputValue("time", localResult.time)
        .AddInputValue("raceProgress", localResult.raceProgress)
        .AddInputValue("collectedBonuses", localResult.collectedBonusCount)
        .AddInputValue("record", localResult.playerGhostRecord);
}

std::shared_ptr<race::RaceResult> CreateRaceResultFromServerResult(const server::ServerRequestOutput&) {
    return nullptr;
}

std::shared_ptr<race::RaceCompleteJob> CreateResultRequestJob(server::ModernRequestBuilder& builder,
                                                              const race::RaceLocalResult& localResult) {
    // The inputs are added to the caller's builder itself, so a builder used again would already
    // carry this run's values.
    AddInputFromRaceResult(builder, localResult);
    return builder.CreateRequestJobWithDataResponse<std::shared_ptr<race::RaceResult>>(
        &CreateRaceResultFromServerResult);
}

void LoadRace(std::shared_ptr<race::RaceParams> raceParams, std::function<void(bool)> callback) {
    auto loader = app::AppComponentRegistry::Get<race::IRaceSceneLoader>();
    if (!loader) {
        engine::Log::Error("No race scene loader");
        forms::UIHelperUtils::ShowShortMessageToast(app::DBTextUtils::Localize(RACE_LOAD_FAILED_ERROR_TEXT));
        if (callback) callback(false);
        return;
    }
    // Everything is captured by value because the transition screen may run this after LoadRace
    // has returned. `covered` records whether that screen was shown, and so whether there is one
    // to hide at the end.
    const auto load = [loader, raceParams, callback](bool covered) {
        auto job = loader->LoadRace(raceParams);
        // The completion holds the job itself, which keeps it alive while its result is read.
        foundation::AsyncJobUtils::Start(job, [job, callback, covered] {
            const bool loaded = job->result();
            if (covered) forms::UIHelperUtils::HideTransitionScreen(nullptr);
            if (!loaded)
                forms::UIHelperUtils::ShowShortMessageToast(app::DBTextUtils::Localize(RACE_LOAD_FAILED_ERROR_TEXT));
            // A failed scene load fails the load, as the race and the mode's screens expect.
            if (callback) callback(loaded);
            // Disposal comes last, after the result has been copied out and the callback has run.
            job->Dispose();
        });
    };
    // A run that goes on from a checkpoint stays on the screen: the level reloads in a frame or two under the
    // race's own screens, which the next run's take over, so a crash puts the rider back at once.
    if (IsRestartParams(*raceParams)) return load(false);
    forms::UIHelperUtils::ShowTransitionScreen([load] {
        // The interface outlives scenes: the screens of the scene left behind close under the transition.
        forms::UIHelperUtils::CloseAllBaseForms();
        // The load follows the closing of the old screens, so that sweep cannot take down screens
        // the new race opens.
        load(true);
    });
}

void CloseRaceFinishScreen() {
    // Does nothing when no race interface is registered, so a reward job can call it without
    // checking.
    if (auto ui = app::AppComponentRegistry::Get<race::RaceUIManager>()) ui->CloseFinishScreen();
}

std::shared_ptr<race::SimpleRaceWrapper> CreateRaceWrapper(
    std::shared_ptr<race::IRaceLoader> loader, std::shared_ptr<race::IRaceComplete> complete,
    std::shared_ptr<meta::IMenuLoaderExtension> menuLoaderExtension) {
    auto wrapper = std::make_shared<race::SimpleRaceWrapper>();
    wrapper->raceLoader = std::move(loader);
    wrapper->raceComplete = std::move(complete);
    // The exit keeps the menu extension and hands it to each exit job it makes; a null one is
    // passed on as null.
    auto exit = std::make_shared<DefaultRaceExit>();
    exit->menuLoaderExtension = std::move(menuLoaderExtension);
    wrapper->raceExit = exit;
    wrapper->raceCrash = std::make_shared<DefaultRaceCrash>();
    return wrapper;
}

void StartRace(const std::shared_ptr<race::SimpleRaceWrapper>& wrapper, const char* source,
               std::function<void(bool)> callback) {
    auto params = std::make_shared<race::RaceParams>();
    FillDefaultParams(*params);
    // The parameters carry the wrapper with them, and it is set before the load job is created
    // from them.
    params->raceWrapper = wrapper;
    meta::RequestJobs::StartAndDispose(wrapper->LoadRace(params, server::TransactionContext{source}, nullptr),
                                       std::move(callback));
}

}  // namespace mv8k::modes::RaceUtils
