#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace mv8k::race {

class BinaryReader;
class BinaryWriter;

// One sampled moment of a ride. Positions in scene units, rotations as quaternions, time in seconds.
class IGhostFrame {
public:
    virtual ~IGhostFrame() = default;

    virtual float time() const = 0;
    virtual void SetTime(float time) = 0;
    virtual glm::vec3 bikePosition() const = 0;
    virtual void SetBikePosition(glm::vec3 position) = 0;
    virtual glm::quat bikeRotation() const = 0;
    virtual void SetBikeRotation(glm::quat rotation) = 0;
    virtual glm::vec3 frontForkPosition() const = 0;
    virtual void SetFrontForkPosition(glm::vec3 position) = 0;
    virtual glm::quat rearForkRotation() const = 0;
    virtual void SetRearForkRotation(glm::quat rotation) = 0;
    virtual glm::vec3 bodyPosition() const = 0;
    virtual void SetBodyPosition(glm::vec3 position) = 0;
    virtual glm::quat bodyRotation() const = 0;
    virtual void SetBodyRotation(glm::quat rotation) = 0;

    // Fills this frame between two others; t is clamped to [0, 1], rotations take the shorter arc.
    virtual void Lerp(const IGhostFrame& from, const IGhostFrame& to, float t) = 0;
    virtual void Write(BinaryWriter& writer) const = 0;
    virtual void Read(BinaryReader& reader) = 0;
};

// The record's frame: 20 bytes on the wire, of which only the side plane's values come back. A new frame is
// all zero, its rotations included (not the identity).
class GhostFrameClassic final : public IGhostFrame {
public:
    static constexpr int byteSize = 20;

    float time() const override { return _time; }
    void SetTime(float time) override { _time = time; }
    glm::vec3 bikePosition() const override { return _bikePosition; }
    void SetBikePosition(glm::vec3 position) override { _bikePosition = position; }
    glm::quat bikeRotation() const override { return _bikeRotation; }
    void SetBikeRotation(glm::quat rotation) override { _bikeRotation = rotation; }
    glm::vec3 frontForkPosition() const override { return _frontForkPosition; }
    void SetFrontForkPosition(glm::vec3 position) override { _frontForkPosition = position; }
    glm::quat rearForkRotation() const override { return _rearForkRotation; }
    void SetRearForkRotation(glm::quat rotation) override { _rearForkRotation = rotation; }
    glm::vec3 bodyPosition() const override { return _bodyPosition; }
    void SetBodyPosition(glm::vec3 position) override { _bodyPosition = position; }
    glm::quat bodyRotation() const override { return _bodyRotation; }
    void SetBodyRotation(glm::quat rotation) override { _bodyRotation = rotation; }

    void Lerp(const IGhostFrame& from, const IGhostFrame& to, float t) override;
    void Write(BinaryWriter& writer) const override;
    void Read(BinaryReader& reader) override;
    // Every value finite: what a record read from outside must hold.
    bool IsFinite() const;

private:
    float _time = 0;
    glm::vec3 _bikePosition{0};
    glm::quat _bikeRotation{0, 0, 0, 0};
    glm::vec3 _frontForkPosition{0};
    glm::quat _rearForkRotation{0, 0, 0, 0};
    glm::vec3 _bodyPosition{0};
    glm::quat _bodyRotation{0, 0, 0, 0};
};

using GhostFrames = std::vector<std::shared_ptr<IGhostFrame>>;

// One record in memory. Writers and readers bound to it use this very list; frames, once added, never
// change, so one frame may sit in several lists.
struct GhostData {
    std::shared_ptr<GhostFrames> frames = std::make_shared<GhostFrames>();
};

namespace GhostFrameMath {
// Normalised linear interpolation along the shorter arc, t clamped to [0, 1].
glm::quat Nlerp(glm::quat from, glm::quat to, float t);
// A turn of `degrees` about (1, 0, 0).
glm::quat PitchRotation(float degrees);
// The bike's pitch as the record stores it: in [0, 360), pitches beyond ±90 degrees included.
float BikePitch(glm::quat rotation);
}  // namespace GhostFrameMath

}  // namespace mv8k::race
