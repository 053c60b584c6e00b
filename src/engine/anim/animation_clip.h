#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/engine_object.h"
#include "engine/core/value.h"

namespace mv8k::engine {

class Transform;

// What a curve drives: a channel of a transform below the animated root, or a reflected float member of one
// of its components. `path` is a path of names below the root ("" is the root itself). `type` is empty or
// "Transform" for the transform, else the registered name of a component type. `property` names the channel:
// "localPosition.x", "localRotation.w" (a quaternion), "localEulerAngles.y" (degrees), "localScale.z", or a
// float field or property of the component.
struct CurveBinding {
    std::string path;
    std::string type;
    std::string property;
    AnimationCurve curve;

    enum class Channel : uint8_t { Position, Rotation, Euler, Scale, Member, Unknown };
    Channel channel = Channel::Unknown;
    uint8_t component = 0;  // x, y, z, w
};

// A call at a time of the clip: the reflected method `functionName` of each behaviour on the animated object,
// with `parameter` when it is set.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    Value parameter;
};

// Curves and events over time: an asset shared by the components that play it.
class AnimationClip : public EngineObject {
public:
    AnimationClip() = default;

    // Seconds: the last key of any curve, or the last event, at least `minimumLength`.
    float length() const;
    WrapMode wrapMode = WrapMode::Default;
    float frameRate = 60;

    void SetCurve(std::string path, std::string type, std::string property, AnimationCurve curve);
    std::span<const CurveBinding> curves() const { return _curves; }

    // Kept in time order.
    void AddEvent(AnimationEvent event);
    std::span<const AnimationEvent> events() const { return _events; }

    // Poses `root` as the clip stands at `time` (wrapped by the clip's wrap mode).
    void SampleAnimation(Transform& root, float time) const;

    static void Describe(TypeBuilder<AnimationClip>& type);

private:
    std::vector<CurveBinding> _curves;
    std::vector<AnimationEvent> _events;
};

}  // namespace mv8k::engine
