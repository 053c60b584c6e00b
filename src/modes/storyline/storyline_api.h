/*
 * Declares the storyline's commands as one interface with two implementations, one that talks to
 * the server and one that simulates it. Both are also observers of server data: a reload passes in
 * the StorylineManager, which they fill with a newly built map. The commands go the other way,
 * taking ids or a race result and returning a job whose outcome the caller waits for. Just one of
 * the two is added to the feature, so callers should depend on IStorylineApi alone.
 */
#pragma once

#include <memory>
#include <string>

#include "foundation/jobs/async_job.h"
#include "meta/core/game_api.h"
#include "modes/storyline/storyline_items.h"
#include "race/core/race_wrapper.h"
#include "server/data/buckets/data_observer.h"
#include "server/data/buckets/generic_data_item_storage.h"
#include "server/requests/response_data.h"
#include "server/simulator/simulator_api_base.h"
#include "server/transport/game_server_response.h"

namespace mv8k::modes {

// A forward declaration is enough here, since the manager is only passed by reference or named as
// a template argument.
class StorylineManager;

// What "start" tells: the race; null for a reply without one.
struct StorylineRaceStartResultData {
    std::shared_ptr<race::RaceParams> raceParams;
};

// Joins the player's commands with the observer role that fills the manager, so one object both
// rebuilds the map and sends the requests about it.
class IStorylineApi : public meta::IGameApi, public server::IDataObserverTranslator<StorylineManager> {
public:
    // The race comes inside the response data, and even a successful response can have null
    // raceParams.
    virtual std::shared_ptr<foundation::IAsyncJob<server::ResponseData<StorylineRaceStartResultData>>> StartRace(
        const std::string& levelId) = 0;
    // Needs a result that is not null, as the server implementation dereferences it when it builds
    // the request; AbandonLevel needs the same.
    virtual std::shared_ptr<race::RaceCompleteJob> LevelComplete(const std::string& levelId,
                                                                 std::shared_ptr<race::RaceLocalResult> result) = 0;
    virtual std::shared_ptr<race::RaceCompleteJob> AbandonLevel(const std::string& levelId,
                                                                std::shared_ptr<race::RaceLocalResult> result) = 0;
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> UnlockLevel(const std::string& levelId) = 0;
    // Takes the id of the finish action, unlike the commands above, which take a level id.
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> ApplyFinishBonus(const std::string& actionId) = 0;
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> ClaimMilestone() = 0;
};

// The storyline's commands to the server; every reload rebuilds the whole map from the "meta" bucket.
class ServerStorylineApi : public server::ObserverServerApiBase<StorylineManager>, public IStorylineApi {
public:
    // Also the target of the milestone command, so changing it changes what is sent to the server.
    static constexpr const char* STORYLINE_FEATURE_NAME = "Storyline";

    void Clear() override { _storylineStorage.Clear(); }
    // Naming the base class makes this a direct call; an unqualified Reload would come back to
    // this override without end.
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        StorylineManager& manager) override {
        return ObserverServerApiBase::Reload(input, manager);
    }
    // Replaces the manager's whole map, so level and point entries taken from the manager earlier
    // no longer belong to it.
    void ReloadFromBucket(StorylineManager& manager) override;

    std::shared_ptr<foundation::IAsyncJob<server::ResponseData<StorylineRaceStartResultData>>> StartRace(
        const std::string& levelId) override;
    std::shared_ptr<race::RaceCompleteJob> LevelComplete(const std::string& levelId,
                                                         std::shared_ptr<race::RaceLocalResult> result) override;
    std::shared_ptr<race::RaceCompleteJob> AbandonLevel(const std::string& levelId,
                                                        std::shared_ptr<race::RaceLocalResult> result) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> UnlockLevel(const std::string& levelId) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> ApplyFinishBonus(const std::string& actionId) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> ClaimMilestone() override;

    static void Describe(engine::TypeBuilder<ServerStorylineApi>& type);

private:
    // Refilled from the bucket on each reload; of its items only the first is turned into a map.
    server::GenericDataItemStorage<StorylineFeatureDataItem> _storylineStorage;
    // Holds main and side levels together. Points name them by id, and an item that no point names
    // never reaches the map.
    server::GenericDataItemStorage<MapLevelDataItem> _levelStorage;
};

// The storyline offline: each command is answered on the request-simulation panel, and every reload makes a
// generated test map of 61 points. A build that wants it adds it in place of ServerStorylineApi.
class SimulatorStorylineApi : public server::ObserverSimulatorApiBase<StorylineManager>, public IStorylineApi {
public:
    // Positions run from 0 to 60, giving the ids storyline_level_1 to storyline_level_61. The last
    // position is a multiple of 5, so the map ends with a threshold of 120 stars.
    static constexpr int32_t POINT_COUNT = 61;

    void Clear() override { ObserverSimulatorApiBase::Clear(); }
    // Ignores the observer input and generates the map when the returned job runs.
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        StorylineManager& manager) override;

    std::shared_ptr<foundation::IAsyncJob<server::ResponseData<StorylineRaceStartResultData>>> StartRace(
        const std::string& levelId) override;
    std::shared_ptr<race::RaceCompleteJob> LevelComplete(const std::string& levelId,
                                                         std::shared_ptr<race::RaceLocalResult> result) override;
    std::shared_ptr<race::RaceCompleteJob> AbandonLevel(const std::string& levelId,
                                                        std::shared_ptr<race::RaceLocalResult> result) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> UnlockLevel(const std::string& levelId) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> ApplyFinishBonus(const std::string& actionId) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> ClaimMilestone() override;

    // The test map into the manager: points, then its refresh.
    static void GenerateMap(StorylineManager& manager);

    static void Describe(engine::TypeBuilder<SimulatorStorylineApi>& type);
};

namespace StorylineReplies {
// A free function, so that StartRace can pass its address as the reader of the reply.
StorylineRaceStartResultData ReadStart(const server::ServerRequestOutput& output);
}  // namespace StorylineReplies

}  // namespace mv8k::modes
