/*
 * Plays clips chosen at random by name prefix and follows them by polling the current state's
 * normalized time once a frame. OnCreated fetches the Animation that everything else reads, and
 * OnStart begins the idle loop. PlayAnimation goes through C_PlayAnimation, which waits out the
 * delay, to C_PlayOnce, which plays a single clip. Loop and one-shot both collect their names with
 * GetClips and start clips with CrossFadeToRandom.
 */
#include "vehicles/riders/character_animator.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_state.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "foundation/collections/array_utils.h"

namespace mv8k::vehicles {

namespace {

// The unsigned char parameter matters: std::tolower is undefined for negative values other than
// EOF, which a plain char outside ASCII can be.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// Lower case serves the comparison only: "idle" accepts a clip named "Idle_A" and returns it in
// that spelling. Without an Animation the list is empty, states without a clip are skipped, and an
// empty prefix matches every clip.
std::vector<std::string> CharacterAnimator::GetClips(const std::string& prefix) const {
    std::vector<std::string> names;
    const engine::Animation* animation = _animation.TryGet();
    if (!animation) return names;
    const std::string wanted = Lower(prefix);
    for (const auto& state : animation->states()) {
        const engine::AnimationClip* clip = state->clip().TryGet();
        if (clip && Lower(clip->name()).starts_with(wanted)) names.push_back(clip->name());
    }
    return names;
}

// Needs a non-empty list, which both callers check first. Returns null, with no fade begun, when
// no state is found under the chosen name.
std::shared_ptr<engine::AnimationState> CharacterAnimator::CrossFadeToRandom(const std::vector<std::string>& names) {
    const std::string name = foundation::ArrayUtils::RandomItem(names);
    auto state = _animation->GetState(name);
    if (!state) return nullptr;
    // A clip picked again at its end starts over, so the next frame does not pick at once again.
    if (state->normalizedTime() >= endNormalizedTime) state->SetNormalizedTime(0);
    _animation->CrossFade(name, crossFadeSeconds);
    return state;
}

// The prefix is taken by value because a coroutine outlives the call that starts it, and a
// reference could dangle after the first wait. The names are collected once, so clips added later
// are not picked up.
engine::Routine CharacterAnimator::C_PlayLoop(std::string prefix) {
    const auto names = GetClips(prefix);
    auto state = names.empty() ? nullptr : CrossFadeToRandom(names);
    if (!state) {
        engine::Log::Warning(engine::LogContext{this}, "No clip starts with \"{0}\"; the loop ends", prefix);
        co_return;
    }
    while (true) {
        // At 0.9 a 5 s clip played at normal speed has 0.5 s left, just the length of the
        // crossfade.
        if (state->normalizedTime() >= endNormalizedTime) {
            // If no state is found the old one is kept, and the pick is tried again on the next
            // frame.
            if (auto next = CrossFadeToRandom(names)) state = std::move(next);
        }
        co_await engine::NextFrame();
    }
}

engine::Routine CharacterAnimator::C_PlayOnce(std::string prefix) {
    const auto names = GetClips(prefix);
    auto state = names.empty() ? nullptr : CrossFadeToRandom(names);
    if (state) {
        while (state->normalizedTime() < endNormalizedTime) co_await engine::NextFrame();
    }
    StartRoutine(C_PlayLoop("idle"));
}

engine::Routine CharacterAnimator::C_PlayAnimation(float delay, std::string prefix) {
    co_await engine::WaitSeconds{delay};
    co_await StartRoutine(C_PlayOnce(std::move(prefix)));
}

void CharacterAnimator::PlayAnimation(float delay, std::string prefix) {
    StartRoutine(C_PlayAnimation(delay, std::move(prefix)));
}

void CharacterAnimator::OnCreated() {
    _animation = GetComponent<engine::Animation>();
}

void CharacterAnimator::OnStart() {
    StartRoutine(C_PlayLoop("idle"));
}

void CharacterAnimator::Describe(engine::TypeBuilder<CharacterAnimator>& type) {
    type.Base<engine::SceneBehaviour>().Method("PlayAnimation", &CharacterAnimator::PlayAnimation);
}

}  // namespace mv8k::vehicles
