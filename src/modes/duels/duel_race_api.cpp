/*
 * Turns duel operations into server requests and their replies into data for the manager. Each
 * call of `ServerDuelRaceApi` builds its request through `Request`, which adds the feature name
 * and, where there is one, the duel's id. List and start requests name a function of
 * `DuelRaceReplies` that reads the reply; race results go through `ResultRequest`, which attaches
 * the local result. Nothing is kept between calls.
 */
#include "modes/duels/duel_race_api.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "foundation/json/json_values_utils.h"
#include "meta/vehicles/request_jobs.h"
#include "modes/duels/duel_race_manager.h"
#include "modes/road/race_utils.h"
#include "server/data/buckets/data_bucket_utils.h"
#include "server/data/types/runtime_meta_settings.h"
#include "server/requests/modern_request_builder.h"

namespace mv8k::modes {
namespace Json = foundation::JsonValuesUtils;

namespace {

// A null `duelId` means that the request concerns no single duel, and the "duel" input is then
// left out altogether rather than sent empty.
std::shared_ptr<server::ModernRequestBuilder> Request(const char* command, const char* requestName,
                                                      const std::string* duelId) {
    auto builder = meta::RequestJobs::CreateRequest(ServerDuelRaceApi::FEATURE_NAME, command, requestName);
    if (duelId) builder->AddInputValue("duel", foundation::JsonValue(*duelId));
    return builder;
}

std::shared_ptr<race::RaceCompleteJob> ResultRequest(const char* command, const char* requestName,
                                                     const std::string& duelId,
                                                     const race::RaceLocalResult& localResult) {
    // The builder is a temporary that lives to the end of this statement, so the reference passed
    // on is valid only during the call.
    return RaceUtils::CreateResultRequestJob(*Request(command, requestName, &duelId), localResult);
}

}  // namespace

// Reads what it can and skips the rest: of three elements, one a duel record, one null and one of
// another item type, a single record is returned. A reply without a result gives an empty list,
// which the caller cannot tell from a reply that offers no duels.
DuelsReloadResultData DuelRaceReplies::ReadRecords(const server::ServerRequestOutput& output) {
    DuelsReloadResultData data;
    server::RuntimeMetaSettings& settings = server::AppRuntimeMetaSettings::settings();
    auto result = RaceUtils::ResultOf(output);
    if (!result) return data;
    for (const std::shared_ptr<foundation::Hash>& json : Json::GetChildren(result, "items")) {
        if (!json) continue;  // an element that is no object
        // The element is first created as an item of its own type, and the cast then keeps only
        // duel records. The contents are read in the later step, so `recordData` is tested only
        // after it.
        auto item = server::DataBucketUtils::CreateItemFromJson(json, settings.dataItemJsonFactory());
        auto record = std::dynamic_pointer_cast<DuelRecordDataItem>(item);
        if (!record) continue;
        // The context carries the command provider and serializer along with the JSON, because a
        // record's prices and rewards are themselves commands nested in it.
        const server::DataItemSerializationContext context{nullptr, json, &settings.commandItemProvider(),
                                                           &settings.commandItemSerializer()};
        server::DataBucketUtils::DeserializeItemFromJson(context, settings.dataItemJsonFactory(), *record);
        // Leaving out null data here means that users of the list need not test its elements.
        if (record->recordData) data.records.push_back(record->recordData);
    }
    return data;
}

StartDuelRaceResultData DuelRaceReplies::ReadStart(const server::ServerRequestOutput& output) {
    auto params = std::make_shared<race::RaceParams>();
    if (!RaceUtils::FillRaceParamsFromServerResult(*params, output)) {
        engine::Log::Warning("The duel start reply holds no race");
        // Parameters that could not be filled are dropped whole, so a caller has to test
        // `raceParams` for null before starting a race.
        params = nullptr;
    }
    return StartDuelRaceResultData{std::move(params)};
}

std::shared_ptr<IDuelRaceApi::ReloadJob> ServerDuelRaceApi::ReloadDuels() {
    return Request("get", "ReloadDuelRace", nullptr)
        ->CreateRequestJobWithDataResponse<DuelsReloadResultData>(&DuelRaceReplies::ReadRecords);
}

std::shared_ptr<foundation::IAsyncJob<server::ResponseData<StartDuelRaceResultData>>> ServerDuelRaceApi::StartDuelRace(
    const std::string& duelId) {
    return Request("start", "StartDuelRace", &duelId)
        ->CreateRequestJobWithDataResponse<StartDuelRaceResultData>(&DuelRaceReplies::ReadStart);
}

// The reply has the same form as that of "get" and is read by the same function, so it yields a
// list of records, not a single opponent.
std::shared_ptr<IDuelRaceApi::ReloadJob> ServerDuelRaceApi::RerollOpponent(const std::string& duelId) {
    return Request("reroll", "RerollDuelRaceOpponent", &duelId)
        ->CreateRequestJobWithDataResponse<DuelsReloadResultData>(&DuelRaceReplies::ReadRecords);
}

std::shared_ptr<race::RaceCompleteJob> ServerDuelRaceApi::CompleteDuelRace(const std::string& duelId,
                                                                           const race::RaceLocalResult& localResult) {
    return ResultRequest("complete", "CompleteDuelRace", duelId, localResult);
}

std::shared_ptr<race::RaceCompleteJob> ServerDuelRaceApi::AbandonDuelRace(const std::string& duelId,
                                                                          const race::RaceLocalResult& localResult) {
    return ResultRequest("abandon", "AbandonDuelRace", duelId, localResult);
}

// "emoji" is both the command and the name of the input that carries the emote's id; the duel's id
// is added by `Request`.
std::shared_ptr<foundation::IAsyncJob<bool>> ServerDuelRaceApi::SetDuelEmote(const std::string& duelId,
                                                                             const std::string& emoteId) {
    auto builder = Request("emoji", "SetDuelRaceEmote", &duelId);
    builder->AddInputValue("emoji", foundation::JsonValue(emoteId));
    return builder->CreateRequestJobBool();
}

void ServerDuelRaceApi::Describe(engine::TypeBuilder<ServerDuelRaceApi>& type) {
    type.Base<server::ServerApiBase>();
}

}  // namespace mv8k::modes
