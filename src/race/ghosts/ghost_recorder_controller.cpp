/*
 * Records a bike into a GhostWriterClassic while the race runs. A routine samples the bike's
 * transforms each engine frame and hands the writer a frame when the race time reaches the next
 * step of FRAME_DURATION; WriteGhost adds the last one at the finish. Start needs a controller
 * owned by a shared_ptr, and Stop has to come before WriteGhost so that the routine writes nothing
 * later.
 */
#include "race/ghosts/ghost_recorder_controller.h"

#include <algorithm>
#include <utility>

#include "app/loop/routine_container.h"
#include "engine/scene/transform.h"
#include "race/ghosts/ghost_frame.h"
#include "race/ghosts/ghost_race_host.h"
#include "race/ghosts/ghost_utils.h"
#include "race/ghosts/ghost_writer_classic.h"

namespace mv8k::race {

MotoFrameRecorder::MotoFrameRecorder(engine::Transform& vehicleRoot) : _points(vehicleRoot) {}

std::shared_ptr<GhostFrameClassic> MotoFrameRecorder::CreateEmptyFrame() const {
    return std::make_shared<GhostFrameClassic>();
}

void MotoFrameRecorder::RecordFrame(IGhostFrame& frame) const {
    if (engine::Transform* root = _points.motoRoot.TryGet()) {
        // Example: a bike at x = 12 with the start at x = 10 is stored as 2, and a ghost in lane
        // 1, whose offset is 9.5, replays it at 11.5.
        frame.SetBikePosition(root->position() - offset);
        frame.SetBikeRotation(root->rotation());
    }
    if (engine::Transform* front = _points.frontForkRoot.TryGet()) frame.SetFrontForkPosition(front->localPosition());
    if (engine::Transform* rear = _points.rearForkRoot.TryGet()) frame.SetRearForkRotation(rear->localRotation());
    if (engine::Transform* rider = _points.riderRoot.TryGet()) {
        frame.SetBodyPosition(rider->localPosition());
        frame.SetBodyRotation(rider->localRotation());
    }
}

GhostRecorderController::GhostRecorderController(std::weak_ptr<IGhostRaceHost> raceManager,
                                                 engine::Handle<app::RoutineContainer> routines,
                                                 std::shared_ptr<MotoFrameRecorder> frameRecorder,
                                                 std::shared_ptr<GhostWriterClassic> ghostWriter)
    : _raceManager(std::move(raceManager)),
      _routineContainer(std::move(routines)),
      _frameRecorder(std::move(frameRecorder)),
      _ghostWriter(std::move(ghostWriter)) {}

void GhostRecorderController::InitGhost(const GhostData& ghostData) {
    _ghostWriter->SetFrames(ghostData.frames);
}

float GhostRecorderController::Timer() const {
    auto race = _raceManager.lock();
    return race ? race->timer() : 0;
}

void GhostRecorderController::Start() {
    if (app::RoutineContainer* routines = _routineContainer.TryGet())
        _writeGhostRoutineId = routines->StartNew(C_WriteGhost(weak_from_this()));
}

void GhostRecorderController::Stop() {
    if (app::RoutineContainer* routines = _routineContainer.TryGet()) routines->Stop(_writeGhostRoutineId);
}

void GhostRecorderController::WriteFrame(const IGhostFrame& previousFrame, const IGhostFrame& currentFrame,
                                         float timer) {
    const float span = currentFrame.time() - previousFrame.time();
    // Both frames carry the same time on the routine's first pass, or when the race timer has not
    // moved; the test avoids a division by zero then.
    const float weight = span == 0 ? 0 : std::clamp((timer - previousFrame.time()) / span, 0.0f, 1.0f);
    auto frame = _frameRecorder->CreateEmptyFrame();
    frame->Lerp(previousFrame, currentFrame, weight);
    _frameRecorder->RecordFrame(*frame);
    _ghostWriter->SetFrame(frame->time(), frame);
}

void GhostRecorderController::WriteGhost(float recordTime) {
    auto frame = _frameRecorder->CreateEmptyFrame();
    _frameRecorder->RecordFrame(*frame);
    _ghostWriter->SetFrame(recordTime, frame);
}

Bytes GhostRecorderController::GetBytes() const {
    return _ghostWriter->ToBytes();
}

engine::Routine GhostRecorderController::C_WriteGhost(std::weak_ptr<GhostRecorderController> recorder) {
    // The two samples live in the routine's own state across each wait, while the controller is
    // held weakly.
    std::shared_ptr<IGhostFrame> previous, current;
    float nextFrameTime = 0;
    for (bool first = true;; first = false) {
        {
            auto self = recorder.lock();
            if (!self) co_return;
            const float timer = self->Timer();
            // The first pass samples twice at the same time, so that a previous frame exists, and
            // starts the schedule at the current race time, which makes the first write happen at
            // once.
            if (first) {
                previous = self->_frameRecorder->CreateEmptyFrame();
                current = self->_frameRecorder->CreateEmptyFrame();
                self->_frameRecorder->RecordFrame(*current);
                current->SetTime(timer);
                nextFrameTime = timer;
            }
            // Reuses the two objects: the last sample becomes previous, and the older one is
            // overwritten.
            std::swap(previous, current);
            self->_frameRecorder->RecordFrame(*current);
            current->SetTime(timer);
            if (nextFrameTime <= current->time()) {
                self->WriteFrame(*previous, *current, nextFrameTime);
                // Advances from the planned time, not from the timer, so delays do not add up:
                // starting at 0, the frame due at 0.25 may be written at 0.26, and the next is
                // still due at 0.5. A pass writes at most one frame.
                nextFrameTime += FRAME_DURATION;
            }
        }
        co_await engine::NextFrame();
    }
}

}  // namespace mv8k::race
