/*
 * Holds the run's track points and answers where a position or a level object lies on the track. A
 * successful refresh fills the lists; until then the lookups give null, false or 0. Enter events
 * arrive in HandleEvent, which passes them to CheckpointEnter and from there, for a known track
 * point, to UnlockCheckpoint.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "app/components/app_component.h"
#include "app/events/game_event_handler.h"
#include "engine/core/event.h"
#include "race/checkpoints/race_checkpoint_data.h"
#include "race/core/race_game_events.h"

namespace mv8k::race {

// The track of the run: start, checkpoints by z, finish; progress along it; the checkpoints entered.
class RaceCheckpointManager : public app::AppComponent,
                              public app::IGameEventHandler<RaceCheckpointEnterGameEventData> {
public:
    engine::Event<const std::shared_ptr<PlayerCheckpointData>&> checkpointEntered;

    const std::shared_ptr<RaceCheckpointData>& startPoint() const { return _startPoint; }
    const std::shared_ptr<RaceCheckpointData>& finishPoint() const { return _finishPoint; }
    bool isInitialized() const { return _isInitialized; }
    const std::vector<std::shared_ptr<RaceCheckpointData>>& checkpoints() const { return _checkpoints; }
    // Exactly one entry: the checkpoint entered latest, or the start.
    const std::vector<std::shared_ptr<RaceCheckpointData>>& lastCheckpoints() const { return _lastCheckpoints; }
    const std::vector<std::shared_ptr<RaceCheckpointData>>& trackPoints() const { return _trackPoints; }

    std::shared_ptr<RaceCheckpointData> FindTrackPoint(int32_t id) const;
    // Overwrites id with -1 when it returns false.
    bool FindTrackPointId(const engine::Transform* levelObject, int32_t& id) const;
    // Takes a world z and returns 0 to 1; also 0 while either end of the track is missing.
    float GetNormalizedPosition(float trackPosition) const;
    float GetNormalizedPosition(glm::vec3 position) const { return GetNormalizedPosition(position.z); }
    static glm::vec3 GetSpawnPoint(glm::vec3 position, float y = 0.5f);

    void UnlockCheckpoint(int32_t id, float time);
    void CheckpointEnter(const engine::Handle<engine::Transform>& checkpoint);
    // Reads the level's track points; false, logged, when the level has no start, respawn marker or finish.
    bool RefreshCheckpoints();

    void HandleEvent(const RaceCheckpointEnterGameEventData& eventData) override;

    static void Describe(engine::TypeBuilder<RaceCheckpointManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    void UpdateLastCheckpoint();

    std::shared_ptr<RaceCheckpointData> _startPoint;
    std::shared_ptr<RaceCheckpointData> _finishPoint;
    // False again after a failed refresh, even though the lists then keep their former points.
    bool _isInitialized = false;
    std::vector<std::shared_ptr<RaceCheckpointData>> _checkpoints;
    // Empty until a refresh has succeeded; rebuilt by UpdateLastCheckpoint after each refresh and
    // unlock.
    std::vector<std::shared_ptr<RaceCheckpointData>> _lastCheckpoints;
    // Start, checkpoints and finish, sharing the objects held above. A point's place here equals
    // its own index, which FindTrackPoint relies on.
    std::vector<std::shared_ptr<RaceCheckpointData>> _trackPoints;
    engine::Subscriptions _gameEvents;
};

}  // namespace mv8k::race
