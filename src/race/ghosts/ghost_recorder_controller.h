#pragma once

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "race/ghosts/binary_io_utils.h"
#include "race/ghosts/ghost_utils.h"

namespace mv8k::engine {
class Transform;
}
namespace mv8k::app {
class RoutineContainer;
}

namespace mv8k::race {

class GhostWriterClassic;
class GhostFrameClassic;
class IGhostFrame;
class IGhostRaceHost;
struct GhostData;

// Samples a bike's visual root and its three animated parts into frames.
class MotoFrameRecorder {
public:
    explicit MotoFrameRecorder(engine::Transform& vehicleRoot);

    // Subtracted from the bike's world position: the race's start point.
    glm::vec3 offset{0};

    std::shared_ptr<GhostFrameClassic> CreateEmptyFrame() const;
    // A missing part keeps the frame's values for it; the frame's time stays.
    void RecordFrame(IGhostFrame& frame) const;

private:
    GhostBikePoints _points;
};

// Records the local player's run, four frames a second of race time, into the writer.
class GhostRecorderController : public std::enable_shared_from_this<GhostRecorderController> {
public:
    static constexpr float FRAME_DURATION = 0.25f;  // s of race time between frames

    GhostRecorderController(std::weak_ptr<IGhostRaceHost> raceManager, engine::Handle<app::RoutineContainer> routines,
                            std::shared_ptr<MotoFrameRecorder> frameRecorder,
                            std::shared_ptr<GhostWriterClassic> ghostWriter);

    // The writer appends to this record's own list from now on.
    void InitGhost(const GhostData& ghostData);
    void Start();
    void Stop();
    void WriteFrame(const IGhostFrame& previousFrame, const IGhostFrame& currentFrame, float timer);
    // The final frame: the bike now, under the given race time.
    void WriteGhost(float recordTime);
    Bytes GetBytes() const;

    const std::shared_ptr<GhostWriterClassic>& ghostWriter() const { return _ghostWriter; }

private:
    static engine::Routine C_WriteGhost(std::weak_ptr<GhostRecorderController> recorder);
    float Timer() const;

    std::weak_ptr<IGhostRaceHost> _raceManager;
    engine::Handle<app::RoutineContainer> _routineContainer;
    std::shared_ptr<MotoFrameRecorder> _frameRecorder;
    std::shared_ptr<GhostWriterClassic> _ghostWriter;
    int32_t _writeGhostRoutineId = -1;
};

}  // namespace mv8k::race
