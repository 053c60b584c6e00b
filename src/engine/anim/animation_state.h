#pragma once

#include <string>

#include "engine/anim/animation_curve.h"
#include "engine/core/handle.h"

namespace mv8k::engine {

class AnimationClip;

// One clip of a legacy animation component with its playback: time in seconds (not wrapped; the pose is),
// speed, blend weight and wrap mode.
class AnimationState {
public:
    AnimationState(std::string name, Handle<AnimationClip> clip, WrapMode wrapMode);

    const std::string& name() const { return _name; }
    const Handle<AnimationClip>& clip() const { return _clip; }
    // Seconds; 0 without a live clip.
    float length() const;

    float time = 0;
    float speed = 1;
    float weight = 0;
    WrapMode wrapMode = WrapMode::Default;
    bool enabled = false;

    // Time in lengths of the clip: 1 is the end of the first pass.
    float normalizedTime() const;
    void SetNormalizedTime(float normalized);

    static void Describe(TypeBuilder<AnimationState>& type);

private:
    friend class Animation;

    std::string _name;
    Handle<AnimationClip> _clip;
    float _fadeTarget = 1;
    float _fadeRate = 0;  // weight per second; 0 when not fading
    bool _stopWhenFaded = false;
};

}  // namespace mv8k::engine
