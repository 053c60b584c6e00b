/*
 * Poses an animation by moving the state's time, then playing, sampling and stopping its clip
 * within one call.
 */
#include "foundation/scene/animation_utils.h"

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"

namespace mv8k::foundation::AnimationUtils {

void SetClipProgress(engine::Animation& animation, engine::AnimationState& state, float time) {
    // The fraction becomes seconds: 0.25 of a 2-second clip is 0.5.
    state.time = state.length() * time;
    const std::string name = state.clip()->name();
    animation.Play(name);
    animation.Sample();
    // Stopping keeps the pose.
    animation.Stop(name);
}

}  // namespace mv8k::foundation::AnimationUtils
