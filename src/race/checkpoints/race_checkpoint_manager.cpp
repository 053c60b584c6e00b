/*
 * Builds the run's ordered track points from the level and records which checkpoints have been
 * entered. A refresh makes the start and finish, measures each checkpoint between them, then joins
 * them into one list where a point's id is its place. An enter event builds a record, tells
 * listeners, maps the level object to an id, unlocks that checkpoint and hands the record to the
 * local player. The lists share their points, so an unlock shows in each.
 */
#include "race/checkpoints/race_checkpoint_manager.h"

#include <algorithm>

#include "app/events/game_events_registry.h"
#include "app/features/app_node.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "race/core/level_objects.h"
#include "race/core/track_point_contracts.h"
#include "race/manager/race_manager.h"
#include "race/players/race_player_manager.h"

namespace mv8k::race {

namespace {
std::shared_ptr<RaceCheckpointData> MakePoint(int32_t index, engine::Transform& object, glm::vec3 respawn, float at) {
    auto point = std::make_shared<RaceCheckpointData>();
    point->index = index;
    point->position = object.position();
    point->respawnPosition = respawn;
    point->normalizedPosition = at;
    point->levelPoint = engine::Handle<engine::Transform>(&object);
    return point;
}
}  // namespace

std::shared_ptr<RaceCheckpointData> RaceCheckpointManager::FindTrackPoint(int32_t id) const {
    // Ids are places in the list: with three checkpoints 0 to 4 are valid, and other ids give
    // null.
    if (id < 0 || static_cast<std::size_t>(id) >= _trackPoints.size()) return nullptr;
    return _trackPoints[static_cast<std::size_t>(id)];
}

bool RaceCheckpointManager::FindTrackPointId(const engine::Transform* levelObject, int32_t& id) const {
    for (std::size_t i = 0; i < _trackPoints.size(); ++i) {
        // A null object never matches, not even a point whose own object is gone.
        if (levelObject && _trackPoints[i]->levelPoint.TryGet() == levelObject) {
            id = static_cast<int32_t>(i);
            return true;
        }
    }
    id = -1;
    return false;
}

float RaceCheckpointManager::GetNormalizedPosition(float trackPosition) const {
    if (!_startPoint || !_finishPoint) return 0;
    const float start = _startPoint->trackPosition(), finish = _finishPoint->trackPosition();
    // Start and finish at one z would divide by zero. Otherwise a start at 10 and a finish at 210
    // put 60 at 0.25, and places beyond the ends clamp to 0 or 1.
    if (start == finish) return 0;
    return std::clamp((trackPosition - start) / (finish - start), 0.0f, 1.0f);
}

glm::vec3 RaceCheckpointManager::GetSpawnPoint(glm::vec3 position, float y) {
    return LevelObjects::GroundPoint(position, y);
}

bool RaceCheckpointManager::RefreshCheckpoints() {
    auto* start = LevelObjects::FindFirst<IRaceStartPoint>();
    auto* finish = LevelObjects::FindFirst<IRaceFinishPoint>();
    engine::Transform* respawn = start ? start->respawnTransform() : nullptr;
    if (!start || !respawn || !finish) {
        engine::Log::Error("The level has no {0}", !start     ? "start point"
                                                   : !respawn ? "respawn marker"
                                                              : "finish point");
        // The points of an earlier refresh stay in place; the flag alone tells that this one
        // failed.
        _isInitialized = false;
        return false;
    }
    std::vector<IRaceCheckpoint*> found = LevelObjects::FindAll<IRaceCheckpoint>();
    // The order by z gives the checkpoints their ids. A stable sort keeps those with equal z in
    // level order.
    std::stable_sort(found.begin(), found.end(), [](IRaceCheckpoint* a, IRaceCheckpoint* b) {
        return a->trackTransform().position().z < b->trackTransform().position().z;
    });
    // Both ends are made before the checkpoints, because GetNormalizedPosition below measures
    // against them. With three checkpoints the finish gets id 4.
    _startPoint = MakePoint(0, start->trackTransform(), respawn->position(), 0);
    engine::Transform& end = finish->trackTransform();
    _finishPoint = MakePoint(static_cast<int32_t>(found.size()) + 1, end, end.position(), 1);
    _checkpoints.clear();
    for (std::size_t k = 0; k < found.size(); ++k) {
        engine::Transform& object = found[k]->trackTransform();
        _checkpoints.push_back(MakePoint(static_cast<int32_t>(k) + 1, object, object.position(),
                                         GetNormalizedPosition(object.position().z)));
    }
    _trackPoints.clear();
    _trackPoints.push_back(_startPoint);
    _trackPoints.insert(_trackPoints.end(), _checkpoints.begin(), _checkpoints.end());
    _trackPoints.push_back(_finishPoint);
    UpdateLastCheckpoint();
    _isInitialized = true;
    return true;
}

void RaceCheckpointManager::UnlockCheckpoint(int32_t id, float time) {
    for (const auto& checkpoint : _checkpoints) {
        // The ids of the start and finish match nothing here, so both stay as they are.
        if (checkpoint->index != id) continue;
        // Entering again overwrites the time, which can make this the latest checkpoint once more.
        // Both values are set before the events, so listeners read the new state.
        checkpoint->timeUnlocked = time;
        checkpoint->isUnlocked = true;
        checkpoint->MarkAsChanged();
        checkpoint->MarkAsUnlocked();
    }
    UpdateLastCheckpoint();
}

void RaceCheckpointManager::CheckpointEnter(const engine::Handle<engine::Transform>& checkpoint) {
    auto owner = node();
    auto raceManager = owner ? owner->GetComponent<RaceManager>() : nullptr;
    auto playerManager = owner ? owner->GetComponent<RacePlayerManager>() : nullptr;
    const float time = raceManager ? raceManager->raceTime() : 0;
    auto record = std::make_shared<PlayerCheckpointData>();
    if (engine::Transform* object = checkpoint.TryGet()) record->position = object->position();
    record->distanceTime = time;
    // Listeners run while checkpointId is still -1 and the checkpoint is not yet unlocked. They
    // share the record, so what they add to it also reaches lastCheckpoint below.
    checkpointEntered(record);
    if (FindTrackPointId(checkpoint.TryGet(), record->checkpointId)) UnlockCheckpoint(record->checkpointId, time);
    if (playerManager && playerManager->localPlayer()) playerManager->localPlayer()->lastCheckpoint = record;
    MarkAsChanged();
}

void RaceCheckpointManager::UpdateLastCheckpoint() {
    _lastCheckpoints.clear();
    std::shared_ptr<RaceCheckpointData> best = _startPoint;
    // The strictly later time wins: of 12.5 s and 20.1 s the second is taken, a tie keeps the
    // lower index, and an unlock at 0 s does not displace the start.
    for (const auto& checkpoint : _checkpoints)
        if (checkpoint->isUnlocked && (!best || checkpoint->timeUnlocked > best->timeUnlocked)) best = checkpoint;
    if (best) _lastCheckpoints.push_back(best);
}

void RaceCheckpointManager::HandleEvent(const RaceCheckpointEnterGameEventData& eventData) {
    CheckpointEnter(eventData.checkpoint);
}

void RaceCheckpointManager::OnConstruct() {
    // The points are read before subscribing, so the first event can already be matched to an id.
    RefreshCheckpoints();
    _gameEvents += app::GameEventsRegistry::Subscribe<RaceCheckpointEnterGameEventData>(*this);
}

void RaceCheckpointManager::OnDeconstruct() {
    _gameEvents.Clear();
}

void RaceCheckpointData::Describe(engine::TypeBuilder<RaceCheckpointData>& type) {
    type.Base<foundation::IChangeable>()
        .Field("index", &RaceCheckpointData::index)
        .Field("normalizedPosition", &RaceCheckpointData::normalizedPosition)
        .Field("isUnlocked", &RaceCheckpointData::isUnlocked)
        .Field("timeUnlocked", &RaceCheckpointData::timeUnlocked)
        .Event("unlocked", &RaceCheckpointData::unlocked);
}

void RaceCheckpointManager::Describe(engine::TypeBuilder<RaceCheckpointManager>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::race
