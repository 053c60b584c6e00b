#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "race/ghosts/ghost_utils.h"

namespace mv8k::engine {
class Transform;
}
namespace mv8k::app {
class RoutineContainer;
}

namespace mv8k::race {

class GhostReaderClassic;
class IGhostFrame;
class IGhostRaceHost;
struct GhostData;

// Puts a puppet bike into the poses of a record.
class MotoFramePlayer {
public:
    explicit MotoFramePlayer(engine::Transform& vehicleRoot);

    // Added to every recorded bike position: the start point plus the ghost's sideways lane.
    glm::vec3 offset{0};

    bool IsAlive() const { return _points.motoRoot.isAlive(); }
    void SetFrame(const IGhostFrame& frame);
    // After the record ends: from the last frame `b` on towards the target at the speed between `a` and
    // `b`. The target is in the record's coordinates (relative to the start point), so the glide ends at
    // the finish target in the ghost's lane. Where that speed or that way has no length the ghost holds `b`.
    void SetFrame(const IGhostFrame& a, const IGhostFrame& b, glm::vec3 targetPosition, glm::quat targetRotation,
                  float time);

private:
    GhostBikePoints _points;
};

// Replays one opponent's record on its puppet while the race runs, then glides it to the finish target.
class GhostPlayerController : public std::enable_shared_from_this<GhostPlayerController> {
public:
    // The finish target relative to the start point, with its world rotation; none holds the last frame.
    struct Target {
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
    };

    GhostPlayerController(std::weak_ptr<IGhostRaceHost> raceManager, engine::Handle<app::RoutineContainer> routines,
                          std::shared_ptr<GhostReaderClassic> ghostReader, std::shared_ptr<MotoFramePlayer> framePlayer,
                          std::optional<Target> target);

    float timeOffset = 0;  // s added to the race time when sampling

    // False for bytes that are no readable record; the puppet is then left as it was.
    bool InitGhost(std::span<const uint8_t> ghostBytes);
    void InitGhost(const GhostData& ghostData);
    // The record's pose at time 0, before the race starts.
    void ResetPosition();
    float GetRaceTimer() const;
    void Start();
    void Stop();

    const std::shared_ptr<MotoFramePlayer>& framePlayer() const { return _framePlayer; }

private:
    static engine::Routine C_ReadGhost(std::weak_ptr<GhostPlayerController> player);
    bool Glide(float timer);

    std::weak_ptr<IGhostRaceHost> _raceManager;
    engine::Handle<app::RoutineContainer> _routineContainer;
    std::shared_ptr<GhostReaderClassic> _ghostReader;
    std::shared_ptr<MotoFramePlayer> _framePlayer;
    std::optional<Target> _target;
    int32_t _readGhostRoutineId = -1;
};

}  // namespace mv8k::race
