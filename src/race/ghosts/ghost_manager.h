#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/components/app_component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "foundation/pools/object_pool.h"
#include "race/ghosts/binary_io_utils.h"
#include "race/ghosts/ghost_reader_classic.h"

namespace mv8k::app {
class RoutineContainer;
}

namespace mv8k::race {

class GhostPlayerController;
class GhostRecorderController;
class IGhostRaceHost;
struct GhostData;
struct GhostOpponent;
struct GhostRaceCreated;
struct GhostRacerBike;

// Ties recording and playback to the race: records the local bike, replays each opponent as a ghost,
// saves the frames at every checkpoint and puts the record into the local result.
class GhostManager : public app::AppComponent {
public:
    GhostManager();
    ~GhostManager() override;

    // Raised once the finish frame is written.
    engine::Event<> ghostRecorded;

    Bytes GetGhostBytes() const;
    // The start point, 0.5 units per index towards negative X; the local player has index 0.
    glm::vec3 GetPlayerOffset(int playerIndex) const;

    void OnRaceCreated(const GhostRaceCreated& created);
    void OnRaceStarted();
    void OnRaceFinished();
    void OnCheckpointEntered(std::shared_ptr<GhostData>& checkpointGhostData);
    void HandleRaceLocalResultInit(std::string& playerGhostRecord);

    void AddLocalPlayer(const GhostRacerBike& localPlayer, std::shared_ptr<GhostData> ghostData);
    void AddOpponents(const std::vector<GhostOpponent>& opponents);
    // False, with a warning and no ghost, when the opponent's player data or record is empty or unreadable.
    bool AddOpponent(const GhostOpponent& opponent, glm::vec3 offset);
    // A ghost that replays the player's own frames, at the offset of index 1.
    void AddLocalPlayerRuntimeOpponent(const GhostOpponent& playerData, const GhostData& ghostData);

    const std::shared_ptr<GhostRecorderController>& ghostRecorder() const { return _ghostRecorder; }
    const std::vector<std::shared_ptr<GhostPlayerController>>& ghostPlayers() const { return _ghostPlayers; }

    static void Describe(engine::TypeBuilder<GhostManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    // A puppet for the opponent with a reader that already holds its record.
    std::shared_ptr<GhostPlayerController> CreateGhostPlayerController(const GhostOpponent& playerData,
                                                                       glm::vec3 offset,
                                                                       std::shared_ptr<GhostReaderClassic> reader);

    foundation::ObjectPool<GhostReaderClassic> _ghostReadersPool;
    std::weak_ptr<IGhostRaceHost> _race;
    engine::Handle<app::RoutineContainer> _routineContainer;
    std::shared_ptr<GhostRecorderController> _ghostRecorder;
    std::vector<std::shared_ptr<GhostPlayerController>> _ghostPlayers;
    glm::vec3 _startPoint{0};
    engine::Subscriptions _subscriptions;
};

}  // namespace mv8k::race
