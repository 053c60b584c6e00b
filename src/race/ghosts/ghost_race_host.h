#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace mv8k::engine {
class SceneObject;
class Transform;
}  // namespace mv8k::engine
namespace mv8k::vehicles {
class VehicleData;
class CharacterData;
}  // namespace mv8k::vehicles

namespace mv8k::race {

struct GhostData;
class RideFinishPoint;

// A racer's built bike: the root of its visual half and the object of its physics half.
struct GhostRacerBike {
    engine::Handle<engine::Transform> visualRoot;
    engine::Handle<engine::SceneObject> physicsRoot;
};

// An opponent of the race parameters: its player data (bike and rider) and its record as base64 text.
struct GhostOpponent {
    std::shared_ptr<vehicles::VehicleData> vehicleData;
    std::shared_ptr<vehicles::CharacterData> characterData;
    std::string ghostRecord;
};

// What the race hands over when it is created: the local player's bike, the GhostData of the player's
// parameters (saved frames when resuming from a checkpoint) and the opponents in list order.
struct GhostRaceCreated {
    GhostRacerBike localPlayer;
    std::shared_ptr<GhostData> playerGhostData;
    std::vector<GhostOpponent> opponents;
};

// The race as the ghost manager sees it, provided by a component of the race package: the race manager's
// events and stopwatch, the checkpoint manager's points and passages, the player manager's spawning and the
// local result's record field.
class IGhostRaceHost {
public:
    virtual ~IGhostRaceHost() = default;

    engine::Event<const GhostRaceCreated&> raceCreated;
    engine::Event<> raceStarted;
    engine::Event<> raceFinished;
    // A checkpoint was entered; the handler fills the checkpoint data's ghostData.
    engine::Event<std::shared_ptr<GhostData>&> checkpointEntered;
    // The local result is being assembled; the handler fills its playerGhostRecord.
    engine::Event<std::string&> raceLocalResultInit;

    // The race stopwatch's timer (s of race time).
    virtual float timer() const = 0;
    virtual glm::vec3 startPointPosition() const = 0;
    virtual RideFinishPoint* finishPoint() const = 0;
    // A non-local player entry with its bike and rider spawned from the data, marked alive.
    virtual GhostRacerBike AddGhostPlayer(const GhostOpponent& opponent) = 0;
};

}  // namespace mv8k::race
