#include "drive/race_run.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "app/events/game_events_registry.h"
#include "drive/input_feed.h"
#include "engine/assets/assets.h"
#include "engine/core/event.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "foundation/jobs/callback_job.h"
#include "modes/road/race_utils.h"
#include "race/checkpoints/race_checkpoint_data.h"
#include "race/core/level_objects.h"
#include "race/core/race_game_events.h"
#include "race/core/race_player_data.h"
#include "race/core/race_scene_info.h"
#include "race/core/race_wrapper.h"
#include "race/ghosts/ghost_manager.h"
#include "race/ghosts/ghost_utils.h"
#include "race/manager/race_manager.h"
#include "race/players/race_player_entry.h"
#include "vehicles/data/character_data.h"
#include "vehicles/data/vehicle_data.h"
#include "vehicles/physics/moto_dynamic.h"
#include "vehicles/riders/character_utils.h"
#include "vehicles/riders/rider_assets.h"
#include "vehicles/spawn/vehicles_utils.h"

namespace mv8k::drive {

namespace {

using namespace race;

// The driver's stand-in for a game mode: every run's load, result, crash and exit.
class DirectRace final : public IRaceWrapper {
public:
    std::weak_ptr<DirectRace> self;
    bool finished = false;
    float finishTime = 0;
    int crashes = 0;
    std::string record;              // the ghost record at the finish line
    float crashCheckpointTime = -1;  // s on the stopwatch at the checkpoint of the latest crash; -1 for none
    int crashCheckpointId = -1;
    std::optional<bool> lastLoad;  // whether the latest load built the race

    // The level loads as a mode's does: behind the transition screen, at once when it goes on from a checkpoint.
    std::shared_ptr<foundation::IAsyncJob<bool>> LoadRace(std::shared_ptr<RaceParams> params,
                                                          server::TransactionContext,
                                                          std::function<void()> beforeRaceLoad) override {
        params->raceWrapper = self.lock();
        auto job = std::make_shared<foundation::CallbackJob<int, bool>>();
        job->Set(0, [params, beforeRaceLoad, self = self](const int&, std::function<void(bool)> done) {
            beforeRaceLoad();
            modes::RaceUtils::LoadRace(params, [done, self](bool loaded) {
                if (auto race = self.lock()) race->lastLoad = loaded;
                done(loaded);
            });
        });
        return job;
    }

    std::shared_ptr<RaceCompleteJob> Complete(std::shared_ptr<RaceLocalResult> localResult) override {
        if (localResult) record = localResult->playerGhostRecord;
        if (localResult && localResult->finished) {
            finished = true;
            finishTime = localResult->time;
        }
        using Response = server::ResponseData<std::shared_ptr<RaceResult>>;
        auto job = std::make_shared<foundation::CallbackJob<int, Response>>();
        job->Set(0, [localResult](const int&, std::function<void(Response)> done) {
            auto result = std::make_shared<RaceResult>();
            result->localResult = localResult;
            done(Response::Succeed(result));
        });
        return job;
    }

    std::shared_ptr<foundation::IAsyncJob<>> Crash(std::function<void()> onAutoRestart,
                                                   std::function<void()>) override {
        ++crashes;
        // Called while the crashed run's package still stands.
        auto manager = app::AppComponentRegistry::Get<RaceManager>();
        const auto& last = manager && manager->localPlayer() ? manager->localPlayer()->lastCheckpoint : nullptr;
        crashCheckpointTime = last ? last->distanceTime : -1;
        crashCheckpointId = last ? last->checkpointId : -1;
        auto job = std::make_shared<foundation::CallbackJob<int>>();
        job->Set(0, [onAutoRestart](const int&, std::function<void()> done) {
            onAutoRestart();
            done();
        });
        return job;
    }

    std::shared_ptr<foundation::IAsyncJob<>> Exit(RaceExitParams) override {
        auto job = std::make_shared<foundation::CallbackJob<int>>();
        job->Set(0, [](const int&, std::function<void()> done) {
            auto& manager = engine::SceneManager::Instance();
            engine::Scene& race = manager.activeScene();
            manager.CreateScene("AfterRace", true);
            manager.UnloadScene(race);
            done();
        });
        return job;
    }
};

std::shared_ptr<DirectRace>& Current() {
    static std::shared_ptr<DirectRace> current;
    return current;
}

// The result of the latest run that ended, whoever started it: a race that a mode started through the menu
// reports its time and record here. A run ending in a race not started here leaves the driver's own race behind.
class ResultWatch final : public app::IGameEventHandler<RaceLocalResultInitGameEventData>,
                          public app::IGameEventHandler<RaceCrashGameEventData> {
public:
    std::shared_ptr<RaceLocalResult> latest;
    int latestCrashes = 0;  // the crashes of that run
    int crashes = 0;        // since the latest result
    engine::Subscriptions subscriptions;

    void HandleEvent(const RaceCrashGameEventData&) override { ++crashes; }
    void HandleEvent(const RaceLocalResultInitGameEventData& eventData) override {
        latest = eventData.localResult;  // its ghost record is filled in by the handlers after this one
        latestCrashes = std::exchange(crashes, 0);
        auto manager = app::AppComponentRegistry::Get<RaceManager>();
        const auto* params = manager ? manager->raceParams().get() : nullptr;
        if (Current() && params && params->raceWrapper != Current()) Current().reset();
    }
};

ResultWatch& Results() {
    static ResultWatch watch;
    return watch;
}

std::shared_ptr<PlayerBaseData> DefaultPlayer() {
    auto data = std::make_shared<PlayerBaseData>();
    data->vehicle = std::make_shared<vehicles::VehicleData>();
    vehicles::VehiclesUtils::CheckDefaultPartsWithConstructor(*data->vehicle);
    // As the server sends a new player's bike: each starting part gives its main stat a quarter of the stat's
    // maximum, and none of them gives speed.
    data->vehicle->statContainer = {
        .speed = 0, .power = 0.25f, .jump = 0.25f, .controls = 0.25f, .amortisation = 0.25f, .grip = 0.25f};
    const auto& suits = vehicles::RiderAssets::GetItems<vehicles::CharacterSuitInfo>();
    if (!suits.empty()) data->character = vehicles::CharacterUtils::CreateDefaultCharacterData(suits.front());
    return data;
}

// The bike that rides now, by its instance, and the frames it has stood on the track.
struct TrackWatch {
    int32_t body = 0;
    int64_t frames = 0;
};

TrackWatch& Track() {
    static TrackWatch watch;
    return watch;
}

engine::Rigidbody* LocalBody() {
    auto manager = app::AppComponentRegistry::Get<RaceManager>();
    if (!manager || !manager->isInitialized() || manager->isFinished() || !manager->localPlayer()) return nullptr;
    vehicles::MotoDynamic* dynamic = manager->localPlayer()->motoDynamic.TryGet();
    return dynamic ? dynamic->body() : nullptr;
}

// The height of the ground under `position` (ahead of it by `ahead` metres), seen from 1.5 m above; none where
// no ground lies within 8 m.
std::optional<float> GroundHeight(glm::vec3 position, float ahead) {
    engine::RaycastHit hit;
    const glm::vec3 from = position + glm::vec3(0, 1.5f, ahead);
    if (!engine::Physics::Raycast(from, glm::vec3(0, -1, 0), hit, 8, LevelObjects::groundMask)) return std::nullopt;
    return hit.point.y;
}

// Degrees the ground rises per metre ahead of `position`.
float GroundSlopeAhead(glm::vec3 position, float ahead) {
    const auto near = GroundHeight(position, 0), far = GroundHeight(position, ahead);
    if (!near || !far) return 0;
    return glm::degrees(std::atan2(*far - *near, ahead));
}

// The ground `ahead` metres on falls away deeper than a step down from a ledge: a gap to jump.
bool GapAhead(glm::vec3 position, float ahead) {
    constexpr float deepestStep = 1.1f;  // m; the drop from a container (1 m) or a kicker is shallower
    const auto near = GroundHeight(position, 0), far = GroundHeight(position, ahead);
    return near && (!far || *far < *near - deepestStep);
}

// A gap begins somewhere in the next `distance` metres, looked for a metre apart, so that a narrow one is not
// stepped over.
bool GapWithin(glm::vec3 position, float distance) {
    for (float ahead = 1; ahead <= distance; ++ahead)
        if (GapAhead(position, ahead)) return true;
    return false;
}

}  // namespace

void HoldRaceKeys(InputFeed& feed, const RaceKeys& wanted, RaceKeys& held) {
    const std::pair<bool RaceKeys::*, engine::Key> keys[] = {{&RaceKeys::throttle, engine::Key::Up},
                                                             {&RaceKeys::brake, engine::Key::Down},
                                                             {&RaceKeys::tiltLeft, engine::Key::Left},
                                                             {&RaceKeys::tiltRight, engine::Key::Right},
                                                             {&RaceKeys::jump, engine::Key::Space}};
    for (const auto& [member, key] : keys) {
        if (wanted.*member == held.*member) continue;
        feed.Send({wanted.*member ? InputEvent::Kind::PressKey : InputEvent::Kind::ReleaseKey, {}, key});
    }
    held = wanted;
}

std::vector<std::string> RaceRun::Levels() {
    std::vector<std::string> names;
    for (const auto& info : app::DBList::GetItems<RaceSceneInfo>()) names.push_back(info->name());
    std::stable_sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> RaceRun::Start(const std::string& level, const std::vector<std::string>& opponents) {
    auto info = app::DBList::GetItem<RaceSceneInfo>(level);
    if (!info) return "no race level named '" + level + "'";
    auto race = std::make_shared<DirectRace>();
    race->self = race;
    Current() = race;
    auto params = std::make_shared<RaceParams>();
    params->sceneInfo = info;
    params->canRestart = true;
    params->playerParams = std::make_shared<RacePlayerParams>();
    params->playerParams->playerData = DefaultPlayer();
    for (const std::string& record : opponents) {
        auto opponent = std::make_shared<RacePlayerParams>();
        opponent->playerData = params->playerParams->playerData;
        opponent->ghostRecord = record;
        params->opponents.push_back(opponent);
    }
    auto job = race->LoadRace(params, {"Start"}, [] {});
    job->Start();
    return std::nullopt;
}

void RaceRun::WatchResults() {
    Results() = {};
    Results().subscriptions += app::GameEventsRegistry::Subscribe<RaceLocalResultInitGameEventData>(Results());
    Results().subscriptions += app::GameEventsRegistry::Subscribe<RaceCrashGameEventData>(Results());
}

bool RaceRun::IsRiding() {
    return LocalBody() != nullptr;
}

bool RaceRun::StartedHere() {
    auto manager = app::AppComponentRegistry::Get<RaceManager>();
    const auto* params = manager ? manager->raceParams().get() : nullptr;
    return Current() && params && params->raceWrapper == Current();
}

void RaceRun::CountFrame() {
    const engine::Rigidbody* body = LocalBody();
    const int32_t id = body ? body->instanceId() : 0;
    TrackWatch& track = Track();
    track.frames = id != 0 && id == track.body ? track.frames + 1 : 0;
    track.body = id;
}

int64_t RaceRun::FramesOnTrack() {
    return Track().frames;
}

std::optional<glm::vec3> RaceRun::BikePosition() {
    engine::Rigidbody* body = LocalBody();
    if (!body) return std::nullopt;
    return body->position();
}

std::string RaceRun::State() {
    auto manager = app::AppComponentRegistry::Get<RaceManager>();
    if (!manager) {
        const bool refused = Current() && Current()->lastLoad == false;
        return refused ? "the level could not be loaded" : "no race in the scene";
    }
    if (!manager->isInitialized()) return "the race is not set up";
    if (manager->isFinished()) return "the race is over";
    if (!manager->localPlayer() || !manager->localPlayer()->motoDynamic.TryGet()) return "the race has no bike";
    return "riding";
}

// The run crossed the finish line: the finish screen shows over the level until the race is left.
bool RaceRun::Finished() {
    auto manager = app::AppComponentRegistry::Get<RaceManager>();
    if (!Current()) return manager && manager->isInitialized() && manager->isFinished();
    if (manager && manager->isFinished() && Current()->record.empty())
        if (auto ghosts = app::AppComponentRegistry::Get<GhostManager>())
            Current()->record = GhostUtils::GetRaceRecord(*ghosts);
    return Current()->finished || (manager && manager->isFinished());
}

std::string RaceRun::Record() {
    if (!Current()) return Results().latest ? Results().latest->playerGhostRecord : std::string();
    Finished();  // takes the record at the finish line
    return Current()->record;
}

float RaceRun::FinishTime() {
    if (Current() && Current()->finished) return Current()->finishTime;
    if (!Current() && Results().latest && Results().latest->finished) return Results().latest->time;
    auto manager = app::AppComponentRegistry::Get<RaceManager>();
    return manager && manager->isFinished() ? manager->raceTime() : 0;
}

int RaceRun::Crashes() {
    if (Current()) return Current()->crashes;
    auto manager = app::AppComponentRegistry::Get<RaceManager>();
    const bool underWay = manager && manager->isInitialized() && !manager->isFinished();
    return underWay ? Results().crashes : Results().latestCrashes;
}

std::optional<std::string> RaceRun::CheckContinued(float penalty) {
    auto manager = app::AppComponentRegistry::Get<RaceManager>();
    if (!Current() || !manager || !manager->isInitialized() || !manager->raceParams()) return "no race is under way";
    const DirectRace& race = *Current();
    const RaceParams& params = *manager->raceParams();
    if (race.crashes == 0) return "there was no crash";
    if (race.crashCheckpointId <= 0) return "the crash came before any checkpoint";
    const float expected = race.crashCheckpointTime + penalty;
    if (params.checkpointId != race.crashCheckpointId || params.penaltyTime != penalty ||
        std::abs(params.raceTimer - expected) > 1e-3f || manager->raceTime() < params.raceTimer)
        return fmt::format(
            "the run went on from checkpoint {} at {:.3f} s with a penalty of {} s, the clock now at "
            "{:.3f} s; expected checkpoint {} at {:.3f} s",
            params.checkpointId, params.raceTimer, params.penaltyTime, manager->raceTime(), race.crashCheckpointId,
            expected);
    return std::nullopt;
}

RaceKeys RaceRun::Autopilot(float cruise, float reach) {
    RaceKeys keys;
    engine::Rigidbody* body = LocalBody();
    if (!body) return keys;
    constexpr float pitchLimit = 18;     // degrees off the ground's slope before leaning against it
    constexpr float runUp = 6;           // m before a gap from which the bike takes it at full speed
    constexpr float takeOffLead = 0.2f;  // s before the edge to press the jump: the rider crouches first
    constexpr float onGround = 0.8f;     // m from the bike's centre down to the ground while the wheels touch it
    const glm::vec3 position = body->position();
    const glm::vec3 forward = body->rotation() * glm::vec3(0, 0, 1);
    const float pitch = glm::degrees(std::atan2(forward.y, forward.z));
    const float speed = body->velocity().z;
    // Over the edge of a gap the ground ahead is its floor: the bike goes over level rather than nose down.
    const float slopeAhead = std::min(2.0f, reach);
    const float slope = reach > 0.5f && !GapAhead(position, slopeAhead) ? GroundSlopeAhead(position, slopeAhead) : 0;
    const auto ground = GroundHeight(position, 0);
    const bool grounded = ground && position.y - *ground < onGround;
    const bool gapNear = GapWithin(position, std::min(runUp, reach));
    keys.throttle = speed < cruise || gapNear;
    keys.brake = !gapNear && speed > cruise + 3;
    keys.jump = grounded && GapAhead(position, std::min(std::max(speed, 0.0f) * takeOffLead, reach));
    // Lean forward against a wheelie, back against a nose-dive.
    keys.tiltRight = pitch > slope + pitchLimit;
    keys.tiltLeft = pitch < slope - pitchLimit;
    return keys;
}

}  // namespace mv8k::drive
