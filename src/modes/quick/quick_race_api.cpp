/*
 * Turns the quick race's calls into server requests and the replies into plain data, with a
 * simulator twin that answers with failure. Join and StartRace give their request job a reader for
 * the reply; CompleteRace and AbandonRace leave the reply to the shared result job of RaceUtils.
 * The readers accept replies with gaps: what is absent stays null or empty, and the caller has to
 * check. Neither class keeps race state; the start price goes straight into the manager.
 */
#include "modes/quick/quick_race_api.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "foundation/jobs/async_job_utils.h"
#include "foundation/json/json_values_utils.h"
#include "meta/core/app_data_bucket_map.h"
#include "meta/rewards/reward_utils.h"
#include "meta/vehicles/request_jobs.h"
#include "modes/quick/quick_race_items.h"
#include "modes/quick/quick_race_manager.h"
#include "modes/road/race_member_views.h"
#include "modes/road/race_utils.h"
#include "server/data/commands/data_command_utils.h"
#include "server/data/types/runtime_meta_settings.h"
#include "server/requests/modern_request_builder.h"

namespace mv8k::modes {
namespace Json = foundation::JsonValuesUtils;

namespace {

using RaceResponse = server::ResponseData<std::shared_ptr<race::RaceResult>>;

// Puts the feature name in one place for the requests made here; ApplyFinishBonus is the
// exception, as it goes to an action by id.
std::shared_ptr<server::ModernRequestBuilder> Request(const char* command, const char* requestName) {
    return meta::RequestJobs::CreateRequest(ServerQuickRaceApi::QUICK_RACE_FEATURE_NAME, command, requestName);
}

// Completing and abandoning differ only in the two names passed, since both send the same local
// result. The builder is a temporary that lives until the call returns.
std::shared_ptr<race::RaceCompleteJob> ResultRequest(const char* command, const char* requestName,
                                                     const race::RaceLocalResult& localResult) {
    return RaceUtils::CreateResultRequestJob(*Request(command, requestName), localResult);
}

// The reply carries the rewards as a server command, so one is built from "rewards" just to list
// what is in it; it is not run here. No owner is passed, as the rewards come from a reply and not
// from a stored item.
meta::RewardList ReadRewards(const std::shared_ptr<foundation::Hash>& result) {
    server::RuntimeMetaSettings& settings = server::AppRuntimeMetaSettings::settings();
    const server::DataItemSerializationContext context{nullptr, result, &settings.commandItemProvider(),
                                                       &settings.commandItemSerializer()};
    auto command = server::DataCommandUtils::TryCreateDataCommandFromJson(nullptr, context, "rewards");
    meta::RewardList rewards;
    meta::RewardUtils::GetRewardsFromCommand(command.get(), rewards);
    return rewards;
}

template <class T>
std::shared_ptr<foundation::IAsyncJob<server::ResponseData<T>>> NotImplemented() {
    // The failure travels through a job as a real reply would, so callers need no separate path
    // for the simulator.
    return foundation::AsyncJobUtils::JobFromAction<server::ResponseData<T>>(
        [] { return server::ResponseData<T>::Failed(SimulatorQuickRaceApi::NOT_IMPLEMENTED); });
}

}  // namespace

QuickRaceJoinResultData QuickRaceReplies::ReadJoin(const server::ServerRequestOutput& output) {
    QuickRaceJoinResultData data;
    race::RaceParams scratch;
    // Whether the reply holds a whole race does not matter at this point: only the level and the
    // first opponent are taken from the scratch params.
    RaceUtils::FillRaceParamsFromServerResult(scratch, output);
    data.level = scratch.sceneInfo;
    // With no opponent in the reply, opponentUser stays null; with several, the first is used.
    if (!scratch.opponents.empty()) data.opponentUser = RaceMemberViews::ToMeta(scratch.opponents.front()->userData);
    // racePrice is left null, which makes ShowVersus fall back to the manager's start price.
    if (auto result = RaceUtils::ResultOf(output)) data.raceRewards = ReadRewards(result);
    return data;
}

QuickRaceStartResultData QuickRaceReplies::ReadStart(const server::ServerRequestOutput& output) {
    auto params = std::make_shared<race::RaceParams>();
    if (!RaceUtils::FillRaceParamsFromServerResult(*params, output)) {
        // Half-filled params must not reach the race, so a failed fill drops them and null marks a
        // reply without a race.
        engine::Log::Warning("The quick race start reply holds no race");
        params = nullptr;
    }
    return QuickRaceStartResultData{std::move(params)};
}

// A price is set on either path, so a reload that finds no bucket, no item or no price replaces an
// older price with the free one instead of keeping it.
void ServerQuickRaceApi::ReloadFromBucket(QuickRaceManager& manager) {
    auto bucket = meta::AppDataBucketMap::metaBucket();
    auto item = bucket ? bucket->GetSingletonItem<QuickRaceFeatureDataItem>() : nullptr;
    if (item && item->startRacePrice)
        manager.SetStartRacePrice(item->startRacePrice);
    else
        manager.SetStartRacePrice(server::FreePriceData::instance());
}

std::shared_ptr<foundation::IAsyncJob<server::ResponseData<QuickRaceJoinResultData>>> ServerQuickRaceApi::Join() {
    return Request("join", "JoinQuickRace")
        ->CreateRequestJobWithDataResponse<QuickRaceJoinResultData>(&QuickRaceReplies::ReadJoin);
}

std::shared_ptr<foundation::IAsyncJob<server::ResponseData<QuickRaceStartResultData>>> ServerQuickRaceApi::StartRace() {
    return Request("start", "StartQuickRace")
        ->CreateRequestJobWithDataResponse<QuickRaceStartResultData>(&QuickRaceReplies::ReadStart);
}

std::shared_ptr<race::RaceCompleteJob> ServerQuickRaceApi::CompleteRace(
    std::shared_ptr<race::RaceLocalResult> localResult) {
    return ResultRequest("complete", "CompleteQuickRace", *localResult);
}

std::shared_ptr<race::RaceCompleteJob> ServerQuickRaceApi::AbandonRace(
    std::shared_ptr<race::RaceLocalResult> localResult) {
    return ResultRequest("abandon", "AbandonQuickRace", *localResult);
}

std::shared_ptr<foundation::IAsyncJob<bool>> ServerQuickRaceApi::ApplyFinishBonus(const std::string& actionId) {
    return meta::RequestJobs::Command(actionId, "applyBonus", "ApplyQuickRaceBonus");
}

void ServerQuickRaceApi::Describe(engine::TypeBuilder<ServerQuickRaceApi>& type) {
    type.Base<server::ServerApiBase>();
}

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorQuickRaceApi::Reload(const server::DataObserverInput&,
                                                                           QuickRaceManager&) {
    // The result is a plain bool with no room for a message, so the reason goes to the log when
    // the job runs.
    return foundation::AsyncJobUtils::JobFromAction<bool>([] {
        engine::Log::Error("Quick race simulator: {0}", NOT_IMPLEMENTED);
        return false;
    });
}

std::shared_ptr<foundation::IAsyncJob<server::ResponseData<QuickRaceJoinResultData>>> SimulatorQuickRaceApi::Join() {
    return NotImplemented<QuickRaceJoinResultData>();
}

std::shared_ptr<foundation::IAsyncJob<server::ResponseData<QuickRaceStartResultData>>>
SimulatorQuickRaceApi::StartRace() {
    return NotImplemented<QuickRaceStartResultData>();
}

std::shared_ptr<race::RaceCompleteJob> SimulatorQuickRaceApi::CompleteRace(std::shared_ptr<race::RaceLocalResult>) {
    return NotImplemented<std::shared_ptr<race::RaceResult>>();
}

std::shared_ptr<race::RaceCompleteJob> SimulatorQuickRaceApi::AbandonRace(std::shared_ptr<race::RaceLocalResult>) {
    return NotImplemented<std::shared_ptr<race::RaceResult>>();
}

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorQuickRaceApi::ApplyFinishBonus(const std::string&) {
    // False is the whole answer here: unlike in Reload, nothing is logged.
    return foundation::AsyncJobUtils::JobFromAction<bool>([] { return false; });
}

void SimulatorQuickRaceApi::Describe(engine::TypeBuilder<SimulatorQuickRaceApi>& type) {
    type.Base<server::SimulatorApiBase>();
}

}  // namespace mv8k::modes
