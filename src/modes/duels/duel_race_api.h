/*
 * Declares what can be asked of the server about duels, apart from how it is asked. `IDuelRaceApi`
 * is the contract and `ServerDuelRaceApi` fulfils it with requests. Each operation returns a job,
 * through which its outcome arrives later; the functions in `DuelRaceReplies` turn the replies
 * into the two result structures. After the list is loaded, a duel is named by its id in every
 * further call.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/jobs/async_job.h"
#include "meta/core/game_api.h"
#include "modes/duels/duel_race_items.h"
#include "race/core/race_wrapper.h"
#include "server/data/buckets/data_observer.h"
#include "server/requests/response_data.h"
#include "server/transport/game_server_response.h"

namespace mv8k::modes {

class DuelRaceManager;

// The records of a "get" or "reroll" reply, in reply order.
struct DuelsReloadResultData {
    // `ReadRecords` puts no null pointers in here. An empty list stands both for no duels and for
    // a reply without a result.
    std::vector<std::shared_ptr<DuelRecordData>> records;
};

// What "start" tells: the race; null for a reply without one.
struct StartDuelRaceResultData {
    std::shared_ptr<race::RaceParams> raceParams;
};

// The interface is also a data observer translator for the manager, so an implementation has to
// supply the observer functions beside the duel operations.
class IDuelRaceApi : public meta::IGameApi, public server::IDataObserverTranslator<DuelRaceManager> {
public:
    using ReloadJob = foundation::IAsyncJob<server::ResponseData<DuelsReloadResultData>>;

    // Asks for the whole list and so takes no duel id.
    virtual std::shared_ptr<ReloadJob> ReloadDuels() = 0;
    virtual std::shared_ptr<foundation::IAsyncJob<server::ResponseData<StartDuelRaceResultData>>> StartDuelRace(
        const std::string& duelId) = 0;
    // Shares the job type of `ReloadDuels`, so one handler can take the records from either.
    virtual std::shared_ptr<ReloadJob> RerollOpponent(const std::string& duelId) = 0;
    virtual std::shared_ptr<race::RaceCompleteJob> CompleteDuelRace(const std::string& duelId,
                                                                    const race::RaceLocalResult& localResult) = 0;
    // Takes the same local result as `CompleteDuelRace`; the two differ in the command sent, which
    // is how the server tells a race given up from one driven to its end.
    virtual std::shared_ptr<race::RaceCompleteJob> AbandonDuelRace(const std::string& duelId,
                                                                   const race::RaceLocalResult& localResult) = 0;
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> SetDuelEmote(const std::string& duelId,
                                                                      const std::string& emoteId) = 0;
};

namespace DuelRaceReplies {
// These depend on nothing but the reply, apart from the runtime settings used for records, so they
// can be handed to a request as plain functions.
DuelsReloadResultData ReadRecords(const server::ServerRequestOutput& output);
StartDuelRaceResultData ReadStart(const server::ServerRequestOutput& output);
}  // namespace DuelRaceReplies

// The duel list comes only from the "get" and "reroll" replies: the buckets hold none of it.
class ServerDuelRaceApi : public server::ObserverServerApiBase<DuelRaceManager>, public IDuelRaceApi {
public:
    // Sent with each request made here, so it has to match the name the server knows.
    static constexpr const char* FEATURE_NAME = "DuelRaceFeature";

    // Empty because this class declares no data of its own to clear.
    void Clear() override {}
    // Passes straight on to the observer base and adds no duel request: a fresh list has to be
    // asked for with `ReloadDuels`.
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        DuelRaceManager& manager) override {
        return ObserverServerApiBase::Reload(input, manager);
    }
    // Left empty so that a bucket reload does not touch the duels the manager already has.
    void ReloadFromBucket(DuelRaceManager&) override {}

    std::shared_ptr<ReloadJob> ReloadDuels() override;
    std::shared_ptr<foundation::IAsyncJob<server::ResponseData<StartDuelRaceResultData>>> StartDuelRace(
        const std::string& duelId) override;
    std::shared_ptr<ReloadJob> RerollOpponent(const std::string& duelId) override;
    std::shared_ptr<race::RaceCompleteJob> CompleteDuelRace(const std::string& duelId,
                                                            const race::RaceLocalResult& localResult) override;
    std::shared_ptr<race::RaceCompleteJob> AbandonDuelRace(const std::string& duelId,
                                                           const race::RaceLocalResult& localResult) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> SetDuelEmote(const std::string& duelId,
                                                              const std::string& emoteId) override;

    static void Describe(engine::TypeBuilder<ServerDuelRaceApi>& type);
};

}  // namespace mv8k::modes
