#pragma once

#include "engine/anim/animation_curve.h"

namespace mv8k::engine {

class AnimationClip;
class SceneObject;

namespace internal {

// Calls the events of `clip` that lie in [from, to) of playback time, on the behaviours of `target`. Clips
// that hold their end also fire an event at their very end; looping ones fire each pass's events in turn.
void FireClipEvents(const AnimationClip& clip, WrapMode mode, float from, float to, SceneObject& target);

}  // namespace internal

}  // namespace mv8k::engine
