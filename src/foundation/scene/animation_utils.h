#pragma once

namespace mv8k::engine {
class Animation;
class AnimationState;
}  // namespace mv8k::engine

namespace mv8k::foundation::AnimationUtils {

// Poses the animation at the fraction `time` (0 to 1) of the state's clip and leaves nothing playing.
void SetClipProgress(engine::Animation& animation, engine::AnimationState& state, float time);

}  // namespace mv8k::foundation::AnimationUtils
