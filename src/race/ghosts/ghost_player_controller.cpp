/*
 * Plays a record back on a puppet bike. Each engine frame a routine samples the reader at the race
 * time and hands the pose to MotoFramePlayer, which adds the lane offset and moves the transforms.
 * Once the race time passes the last frame, a second loop glides the bike to the finish target, or
 * holds the last pose when there is none. Start needs a controller owned by a shared_ptr, since
 * the routine gets it through weak_from_this.
 */
#include "race/ghosts/ghost_player_controller.h"

#include <algorithm>
#include <utility>

#include "app/loop/routine_container.h"
#include "engine/scene/transform.h"
#include "race/ghosts/ghost_frame.h"
#include "race/ghosts/ghost_race_host.h"
#include "race/ghosts/ghost_reader_classic.h"
#include "race/ghosts/ghost_utils.h"

namespace mv8k::race {

namespace {

// A record with fewer than two frames leaves all-zero rotations, which stand for no turn at all.
glm::quat Rotation(glm::quat q) {
    // The constructor takes w first, so (1, 0, 0, 0) is the identity.
    return q == glm::quat(0, 0, 0, 0) ? glm::quat(1, 0, 0, 0) : q;
}

}  // namespace

MotoFramePlayer::MotoFramePlayer(engine::Transform& vehicleRoot) : _points(vehicleRoot) {}

void MotoFramePlayer::SetFrame(const IGhostFrame& frame) {
    engine::Transform* root = _points.motoRoot.TryGet();
    if (!root) return;
    // The root is placed in world space and takes the offset; forks and rider are set relative to
    // their parents and do not.
    root->SetPositionAndRotation(frame.bikePosition() + offset, Rotation(frame.bikeRotation()));
    if (engine::Transform* front = _points.frontForkRoot.TryGet()) front->SetLocalPosition(frame.frontForkPosition());
    if (engine::Transform* rear = _points.rearForkRoot.TryGet())
        rear->SetLocalRotation(Rotation(frame.rearForkRotation()));
    if (engine::Transform* rider = _points.riderRoot.TryGet()) {
        rider->SetLocalPosition(frame.bodyPosition());
        rider->SetLocalRotation(Rotation(frame.bodyRotation()));
    }
}

void MotoFramePlayer::SetFrame(const IGhostFrame& a, const IGhostFrame& b, glm::vec3 targetPosition,
                               glm::quat targetRotation, float time) {
    // Poses the forks and rider as in b and serves as the result of the early return; otherwise
    // the root is placed again below.
    SetFrame(b);
    engine::Transform* root = _points.motoRoot.TryGet();
    const float span = b.time() - a.time();
    const float way = glm::distance(targetPosition, b.bikePosition());
    if (!root || span == 0 || way == 0) return;
    const float speed = glm::distance(b.bikePosition(), a.bikePosition()) / span;
    // Example: a at 9.75 s and b at 10 s lie 5 units apart, so the speed is 20; with 10 units to
    // go, time 10.25 gives 20 * 0.25 / 10 = 0.5, half way. The clamp stops the bike at the target.
    const float f = std::clamp(speed * (time - b.time()) / way, 0.0f, 1.0f);
    root->SetPositionAndRotation(b.bikePosition() + (targetPosition - b.bikePosition()) * f + offset,
                                 GhostFrameMath::Nlerp(Rotation(b.bikeRotation()), targetRotation, f));
}

GhostPlayerController::GhostPlayerController(std::weak_ptr<IGhostRaceHost> raceManager,
                                             engine::Handle<app::RoutineContainer> routines,
                                             std::shared_ptr<GhostReaderClassic> ghostReader,
                                             std::shared_ptr<MotoFramePlayer> framePlayer, std::optional<Target> target)
    : _raceManager(std::move(raceManager)),
      _routineContainer(std::move(routines)),
      _ghostReader(std::move(ghostReader)),
      _framePlayer(std::move(framePlayer)),
      _target(target) {}

bool GhostPlayerController::InitGhost(std::span<const uint8_t> ghostBytes) {
    if (!_ghostReader->FromBytes(ghostBytes)) return false;
    ResetPosition();
    return true;
}

void GhostPlayerController::InitGhost(const GhostData& ghostData) {
    _ghostReader->FromGhostData(ghostData);
    ResetPosition();
}

void GhostPlayerController::ResetPosition() {
    auto frame = _ghostReader->CreateFrame();
    // Below two frames this leaves the fresh frame as it is, and that pose is applied.
    _ghostReader->GetFrame(0, *frame);
    _framePlayer->SetFrame(*frame);
}

float GhostPlayerController::GetRaceTimer() const {
    auto race = _raceManager.lock();
    return (race ? race->timer() : 0) + timeOffset;
}

void GhostPlayerController::Start() {
    if (app::RoutineContainer* routines = _routineContainer.TryGet())
        _readGhostRoutineId = routines->StartNew(C_ReadGhost(weak_from_this()));
}

void GhostPlayerController::Stop() {
    if (app::RoutineContainer* routines = _routineContainer.TryGet()) routines->Stop(_readGhostRoutineId);
}

bool GhostPlayerController::Glide(float timer) {
    const auto& frames = *_ghostReader->frames();
    // The glide speed needs two frames; false ends the routine.
    if (frames.size() < 2) return false;
    const IGhostFrame& last = *frames.back();
    if (_target)
        _framePlayer->SetFrame(*frames[frames.size() - 2], last, _target->position, _target->rotation, timer);
    else
        _framePlayer->SetFrame(last);
    return true;
}

engine::Routine GhostPlayerController::C_ReadGhost(std::weak_ptr<GhostPlayerController> player) {
    std::shared_ptr<IGhostFrame> frame;
    for (;;) {
        {
            // The strong pointer lives in this block, so it is released before the routine
            // suspends and a waiting routine does not keep the controller alive.
            auto self = player.lock();
            if (!self || !self->_framePlayer->IsAlive()) co_return;
            if (!frame) frame = self->_ghostReader->CreateFrame();
            const float timer = self->GetRaceTimer();
            self->_ghostReader->GetFrame(timer, *frame);
            self->_framePlayer->SetFrame(*frame);
        }
        co_await engine::NextFrame();
        auto self = player.lock();
        if (!self) co_return;
        // Tested after the wait, with the new frame's race time. The break goes into the glide
        // without another wait, so no engine frame is lost; an empty record ends there at once
        // because Glide returns false.
        if (self->_ghostReader->IsFinished(self->GetRaceTimer())) break;
    }
    for (;;) {
        {
            auto self = player.lock();
            if (!self || !self->_framePlayer->IsAlive() || !self->Glide(self->GetRaceTimer())) co_return;
        }
        co_await engine::NextFrame();
    }
}

}  // namespace mv8k::race
