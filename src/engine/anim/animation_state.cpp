/*
 * Converts between seconds and clip lengths for one clip's playback. The length is read from the
 * clip on each call, so it follows changes to the clip and falls to 0 once the clip is gone.
 */
#include "engine/anim/animation_state.h"

#include "engine/anim/animation_clip.h"
#include "engine/core/type_builder.h"

namespace mv8k::engine {

AnimationState::AnimationState(std::string name, Handle<AnimationClip> clip, WrapMode wrapMode)
    : wrapMode(wrapMode), _name(std::move(name)), _clip(std::move(clip)) {}

float AnimationState::length() const {
    auto* live = _clip.TryGet();
    return live ? live->length() : 0;
}

// Not wrapped: 3 seconds into a 2 second clip is 1.5.
float AnimationState::normalizedTime() const {
    float span = length();
    return span > 0 ? time / span : 0;
}

// Without a live clip, or with an empty one, a finite value sets the time to 0.
void AnimationState::SetNormalizedTime(float normalized) {
    time = normalized * length();
}

void AnimationState::Describe(TypeBuilder<AnimationState>& type) {
    type.Property("name", &AnimationState::name)
        .Property("clip", &AnimationState::clip)
        .Property("length", &AnimationState::length)
        .Field("time", &AnimationState::time)
        .Field("speed", &AnimationState::speed)
        .Field("weight", &AnimationState::weight)
        .Field("wrapMode", &AnimationState::wrapMode)
        .Field("enabled", &AnimationState::enabled)
        .Property("normalizedTime", &AnimationState::normalizedTime, &AnimationState::SetNormalizedTime);
}

}  // namespace mv8k::engine
