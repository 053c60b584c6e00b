/*
 * Declares the server side of the quick race behind one interface, so that QuickRaceManager works
 * the same with the real server or the simulator. The calls follow a race: Join tells the
 * opponent, StartRace yields the race params, CompleteRace or AbandonRace reports the local
 * result, and ApplyFinishBonus acts on a reward action afterwards. Each of these returns a job
 * rather than a value. Reload stands apart from them and feeds the start price into the manager.
 */
#pragma once

#include <memory>
#include <string>

#include "foundation/jobs/async_job.h"
#include "meta/core/game_api.h"
#include "meta/profile/user_data.h"
#include "meta/rewards/reward_data.h"
#include "race/core/race_wrapper.h"
#include "server/data/buckets/data_observer.h"
#include "server/requests/response_data.h"
#include "server/simulator/simulator_api_base.h"
#include "server/transport/game_server_response.h"

namespace mv8k::modes {

// Forward declared because the manager's header includes this one; here it is used only by
// reference and as a template argument.
class QuickRaceManager;

// What "join" tells: the opponent and the race's possible rewards; the price comes from the feature item.
struct QuickRaceJoinResultData {
    std::shared_ptr<app::SceneInfo> level;  // the level to be raced
    // Null when the reply names no opponent.
    std::shared_ptr<meta::IUserBaseData> opponentUser;
    // ReadJoin leaves this null, and ShowVersus then takes the manager's start price.
    std::shared_ptr<server::IPriceData> racePrice;
    meta::RewardList raceRewards;
};

// What "start" tells: the race; null for a reply without one.
struct QuickRaceStartResultData {
    std::shared_ptr<race::RaceParams> raceParams;
};

// Joins the game API and the observer side in one type, which is why the manager can pass its own
// Reload and Clear on to the same pointer it sends race calls through.
class IQuickRaceApi : public meta::IGameApi, public server::IDataObserverTranslator<QuickRaceManager> {
public:
    virtual std::shared_ptr<foundation::IAsyncJob<server::ResponseData<QuickRaceJoinResultData>>> Join() = 0;
    virtual std::shared_ptr<foundation::IAsyncJob<server::ResponseData<QuickRaceStartResultData>>> StartRace() = 0;
    // The server version reads through localResult at once, so it must not be null; the same goes
    // for AbandonRace.
    virtual std::shared_ptr<race::RaceCompleteJob> CompleteRace(std::shared_ptr<race::RaceLocalResult> localResult) = 0;
    virtual std::shared_ptr<race::RaceCompleteJob> AbandonRace(std::shared_ptr<race::RaceLocalResult> localResult) = 0;
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> ApplyFinishBonus(const std::string& actionId) = 0;
};

namespace QuickRaceReplies {
QuickRaceJoinResultData ReadJoin(const server::ServerRequestOutput& output);
QuickRaceStartResultData ReadStart(const server::ServerRequestOutput& output);
}  // namespace QuickRaceReplies

class ServerQuickRaceApi : public server::ObserverServerApiBase<QuickRaceManager>, public IQuickRaceApi {
public:
    // Sent with the requests; the item registration spells the same name in a literal of its own,
    // so a rename has to touch both.
    static constexpr const char* QUICK_RACE_FEATURE_NAME = "QuickRaceFeature";

    void Clear() override {}
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        QuickRaceManager& manager) override {
        // Both bases have a Reload, and this single override serves both: a call through
        // IQuickRaceApi ends in the observer base.
        return ObserverServerApiBase::Reload(input, manager);
    }
    // The start price of the "QuickRaceFeature" item; free without one.
    void ReloadFromBucket(QuickRaceManager& manager) override;

    std::shared_ptr<foundation::IAsyncJob<server::ResponseData<QuickRaceJoinResultData>>> Join() override;
    std::shared_ptr<foundation::IAsyncJob<server::ResponseData<QuickRaceStartResultData>>> StartRace() override;
    std::shared_ptr<race::RaceCompleteJob> CompleteRace(std::shared_ptr<race::RaceLocalResult> localResult) override;
    std::shared_ptr<race::RaceCompleteJob> AbandonRace(std::shared_ptr<race::RaceLocalResult> localResult) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> ApplyFinishBonus(const std::string& actionId) override;

    static void Describe(engine::TypeBuilder<ServerQuickRaceApi>& type);
};

// The quick race has no offline play: every call fails as not implemented.
class SimulatorQuickRaceApi : public server::SimulatorApiBase, public IQuickRaceApi {
public:
    static constexpr const char* NOT_IMPLEMENTED = "Not implemented";

    void Clear() override {}
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        QuickRaceManager& manager) override;
    std::shared_ptr<foundation::IAsyncJob<server::ResponseData<QuickRaceJoinResultData>>> Join() override;
    std::shared_ptr<foundation::IAsyncJob<server::ResponseData<QuickRaceStartResultData>>> StartRace() override;
    std::shared_ptr<race::RaceCompleteJob> CompleteRace(std::shared_ptr<race::RaceLocalResult> localResult) override;
    std::shared_ptr<race::RaceCompleteJob> AbandonRace(std::shared_ptr<race::RaceLocalResult> localResult) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> ApplyFinishBonus(const std::string& actionId) override;

    static void Describe(engine::TypeBuilder<SimulatorQuickRaceApi>& type);
};

}  // namespace mv8k::modes
