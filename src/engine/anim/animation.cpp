/*
 * Keeps a list of named clip states and blends the enabled ones into one pose. Play, CrossFade and
 * Stop only change flags, weights and fade settings on the states; the pose follows in Sample.
 * Step drives it all in a fixed order: move time and weights and fire clip events, sample, then
 * stop the states that have ended or faded out.
 */
#include "engine/anim/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/internal/clip_events.h"
#include "engine/anim/internal/pose_mixer.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine {

void Animation::Describe(TypeBuilder<Animation>& type) {
    type.Base<SceneBehaviour>()
        .Field("clip", &Animation::clip)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("wrapMode", &Animation::wrapMode)
        .Property("clips", &Animation::clips, &Animation::SetClips)
        .Property("isPlaying", &Animation::isPlaying)
        .Method("Play", static_cast<bool (Animation::*)(const std::string&)>(&Animation::Play))
        .Method("CrossFade", &Animation::CrossFade)
        .Method("Stop", static_cast<void (Animation::*)(const std::string&)>(&Animation::Stop))
        .Method("IsPlaying", &Animation::IsPlaying)
        .Method("Sample", &Animation::Sample);
}

void Animation::OnAttached() {
    AnimationSystem::Instance().Add(*this);
}

void Animation::OnStart() {
    if (playAutomatically && clip) Play();
}

AnimationState& Animation::AddClip(Handle<AnimationClip> newClip, std::string name) {
    if (name.empty() && newClip) name = newClip->name();
    auto state = std::make_shared<AnimationState>(std::move(name), std::move(newClip), WrapMode::Default);
    for (auto& existing : _states)
        if (existing->name() == state->name()) {
            // The new state takes the old one's slot, so names stay unique and the order is kept.
            // A pointer from an earlier GetState still refers to the old state, which is no longer
            // in the list.
            existing = state;
            return *state;
        }
    _states.push_back(state);
    return *state;
}

std::vector<Handle<AnimationClip>> Animation::clips() const {
    std::vector<Handle<AnimationClip>> result;
    for (const auto& state : _states) result.push_back(state->clip());
    return result;
}

void Animation::SetClips(std::vector<Handle<AnimationClip>> newClips) {
    _states.clear();
    // Null clips are skipped, and of two clips with the same name the later replaces the earlier,
    // so clips() can return fewer than were set.
    for (auto& each : newClips)
        if (each) AddClip(std::move(each));
}

std::shared_ptr<AnimationState> Animation::GetState(const std::string& name) const {
    for (const auto& state : _states)
        if (state->name() == name) return state;
    return nullptr;
}

// The first setting that is not Default wins: the state's, the clip's, then the component's. With
// all three at Default the result is Once, so callers never see Default.
WrapMode Animation::WrapOf(const AnimationState& state) const {
    if (state.wrapMode != WrapMode::Default) return state.wrapMode;
    auto* live = state.clip().TryGet();
    if (live && live->wrapMode != WrapMode::Default) return live->wrapMode;
    return wrapMode == WrapMode::Default ? WrapMode::Once : wrapMode;
}

bool Animation::Play() {
    if (!clip) return false;
    // The search goes by clip, not by name, so a clip added under another name plays through that
    // state instead of getting a second one.
    for (const auto& state : _states)
        if (state->clip() == clip) return Play(state->name());
    return Play(AddClip(clip).name());
}

bool Animation::Play(const std::string& name) {
    auto target = GetState(name);
    if (!target) return false;
    for (auto& state : _states)
        if (state != target) StopState(*state);
    target->enabled = true;
    target->weight = 1;
    // Ends a fade left by CrossFade; otherwise Advance would go on moving the weight away from 1
    // and Step could stop the state.
    target->_fadeRate = 0;
    target->_stopWhenFaded = false;
    return true;
}

bool Animation::CrossFade(const std::string& name, float fadeLength) {
    // Written as a negation so that NaN, like zero and negative lengths, switches at once and
    // never reaches the division.
    if (!(fadeLength > 0)) return Play(name);
    auto target = GetState(name);
    if (!target) return false;
    // Weight per second: a fade of 0.5 s gives 2, so a step of 0.1 s moves a weight by 0.2.
    float rate = 1 / fadeLength;
    for (auto& state : _states) {
        if (state == target || !state->enabled) continue;
        state->_fadeTarget = 0;
        state->_fadeRate = rate;
        state->_stopWhenFaded = true;
    }
    // A target that is already playing, perhaps half faded out, goes on from its present weight
    // and does not jump.
    if (!target->enabled) target->weight = 0;
    target->enabled = true;
    target->_fadeTarget = 1;
    target->_fadeRate = rate;
    target->_stopWhenFaded = false;
    return true;
}

void Animation::StopState(AnimationState& state) {
    state.enabled = false;
    state.time = 0;
    state.weight = 0;
    state._fadeRate = 0;
    state._stopWhenFaded = false;
}

void Animation::Stop() {
    for (auto& state : _states) StopState(*state);
}

void Animation::Stop(const std::string& name) {
    if (auto state = GetState(name)) StopState(*state);
}

bool Animation::IsPlaying(const std::string& name) const {
    auto state = GetState(name);
    return state && state->enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(_states.begin(), _states.end(), [](const auto& state) { return state->enabled; });
}

void Animation::Sample() {
    internal::PoseMixer mixer;
    for (const auto& state : _states) {
        auto* live = state->clip().TryGet();
        if (!state->enabled || !live) continue;
        // Only the sampled time is wrapped; the state's own time runs on past the clip's length,
        // which the end test in Step needs.
        mixer.Add(*live, WrapClipTime(state->time, live->length(), WrapOf(*state)), state->weight, transform());
    }
    mixer.Apply();
}

void Animation::Advance(AnimationState& state, float deltaTime) {
    if (state._fadeRate > 0) {
        float step = state._fadeRate * deltaTime;
        // The clamp makes the weight land exactly on the target, which the equality test below
        // relies on: 0.9 plus a step of 0.2 towards 1 gives 1 and ends the fade.
        state.weight = state.weight < state._fadeTarget ? std::min(state._fadeTarget, state.weight + step)
                                                        : std::max(state._fadeTarget, state.weight - step);
        if (state.weight == state._fadeTarget) state._fadeRate = 0;
    }
    float from = state.time;
    state.time += deltaTime * state.speed;
    if (auto* clip = state.clip().TryGet())
        internal::FireClipEvents(*clip, WrapOf(state), from, state.time, sceneObject());
}

void Animation::Step(float deltaTime) {
    // Events may play, stop or add states, so the loops run over a copy whose shared pointers keep
    // each state alive. A state started by an event is sampled in this step but advances from the
    // next.
    std::vector<std::shared_ptr<AnimationState>> playing;
    for (const auto& state : _states)
        if (state->enabled) playing.push_back(state);
    for (const auto& state : playing) {
        if (!state->enabled) continue;  // stopped by an event
        Advance(*state, deltaTime);
    }
    // Sampling comes before the stops below, since a stopped state no longer counts: a clip that
    // has just ended still gives its last pose.
    Sample();
    for (const auto& state : playing) {
        // The flag is needed besides the weight, because a state fading in may also stand at 0.
        if (state->_stopWhenFaded && state->weight <= 0) StopState(*state);
        if (state->enabled && WrapOf(*state) == WrapMode::Once && state->length() > 0 && state->time >= state->length())
            StopState(*state);
    }
}

}  // namespace mv8k::engine
