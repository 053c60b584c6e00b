/*
 * Interpolates the frames of a recorded ride and converts them to and from their packed form.
 * Write keeps only y and z of the bike and body positions, y of the front fork, and the turn about
 * x of each rotation. Read fills the other axes with zero, so a frame does not come back whole.
 * Write and Read must keep the same field order.
 */
#include "race/ghosts/ghost_frame.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"
#include "race/ghosts/binary_io_utils.h"

namespace mv8k::race {

namespace {
// The first Euler angle in degrees; a turn of nothing is +0, never -0.
float PitchAngle(glm::quat rotation) {
    // Adding +0 turns -0 into +0 and leaves other angles as they are.
    return engine::EulerFromQuaternion(rotation).x + 0.0f;
}
}  // namespace

namespace GhostFrameMath {

glm::quat Nlerp(glm::quat from, glm::quat to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // A quaternion and its negative are the same rotation; flipping one picks the shorter way
    // round.
    if (glm::dot(from, to) < 0) to = -to;
    const glm::quat mixed = from * (1 - t) + to * t;
    const float length = glm::length(mixed);
    // Two untouched frames have all-zero rotations, whose mix has no length; dividing would give
    // NaN.
    return length > 0 ? mixed / length : mixed;
}

glm::quat PitchRotation(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0));
}

float BikePitch(glm::quat rotation) {
    // A bike at 100 degrees may decompose as (80, 180, 180); 540 - 80 = 460, which fmod brings
    // back to 100. Using 540 instead of 180 keeps the difference positive for x up to 360.
    const glm::vec3 euler = engine::EulerFromQuaternion(rotation);
    float pitch = std::fmod(euler.x, 360.0f) + 0.0f;
    // The decomposition turns a bike pitched beyond 90 degrees over; bring it back.
    if (std::abs(std::abs(euler.y) - 180) < 0.1f && std::abs(std::abs(euler.z) - 180) < 0.1f)
        pitch = std::fmod(540 - pitch, 360.0f) + 0.0f;
    return pitch;
}

}  // namespace GhostFrameMath

// Each field is read from both frames before it is overwritten, so this frame may itself be one of
// the two.
void GhostFrameClassic::Lerp(const IGhostFrame& from, const IGhostFrame& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    _time = from.time() + (to.time() - from.time()) * t;
    _bikePosition = glm::mix(from.bikePosition(), to.bikePosition(), t);
    _bikeRotation = GhostFrameMath::Nlerp(from.bikeRotation(), to.bikeRotation(), t);
    _frontForkPosition = glm::mix(from.frontForkPosition(), to.frontForkPosition(), t);
    _rearForkRotation = GhostFrameMath::Nlerp(from.rearForkRotation(), to.rearForkRotation(), t);
    _bodyPosition = glm::mix(from.bodyPosition(), to.bodyPosition(), t);
    _bodyRotation = GhostFrameMath::Nlerp(from.bodyRotation(), to.bodyRotation(), t);
}

void GhostFrameClassic::Write(BinaryWriter& writer) const {
    using namespace BinaryIOUtils;
    WriteHalf(writer, _time);
    WriteHalf(writer, _bikePosition.y);
    // The only value kept as a full float: its 4 bytes and eight halves make up the 20 of
    // byteSize.
    writer.Write(_bikePosition.z);
    WriteHalf(writer, GhostFrameMath::BikePitch(_bikeRotation));
    WriteHalf(writer, _frontForkPosition.y);
    WriteHalf(writer, PitchAngle(_rearForkRotation));
    WriteHalf(writer, _bodyPosition.y);
    WriteHalf(writer, _bodyPosition.z);
    WriteHalf(writer, PitchAngle(_bodyRotation));
}

void GhostFrameClassic::Read(BinaryReader& reader) {
    using namespace BinaryIOUtils;
    _time = ReadHalf(reader);
    const float bikeY = ReadHalf(reader);
    _bikePosition = {0, bikeY, reader.ReadSingle()};
    _bikeRotation = GhostFrameMath::PitchRotation(ReadHalf(reader));
    _frontForkPosition = {0, ReadHalf(reader), 0};
    _rearForkRotation = GhostFrameMath::PitchRotation(ReadHalf(reader));
    const float bodyY = ReadHalf(reader);
    _bodyPosition = {0, bodyY, ReadHalf(reader)};
    _bodyRotation = GhostFrameMath::PitchRotation(ReadHalf(reader));
}

// A cut record reads as zeros, which are finite, so this does not replace a check of the reader's
// failed().
bool GhostFrameClassic::IsFinite() const {
    const auto finite = [](auto v) {
        for (int i = 0; i < v.length(); ++i)
            if (!std::isfinite(v[i])) return false;
        return true;
    };
    return std::isfinite(_time) && finite(_bikePosition) && finite(_bikeRotation) && finite(_frontForkPosition) &&
           finite(_rearForkRotation) && finite(_bodyPosition) && finite(_bodyRotation);
}

}  // namespace mv8k::race
