#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/anim/animation_state.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {

class AnimationClip;

// Plays clips on its object's tree by name: one at a time or cross-faded, each as a state with its own time,
// speed, weight and wrap mode. Clip events call reflected methods of the behaviours on this object.
class Animation : public SceneBehaviour {
public:
    // The clip played when the object starts (with playAutomatically) and by Play().
    Handle<AnimationClip> clip;
    bool playAutomatically = true;
    // For states whose clip leaves its own wrap mode at Default.
    WrapMode wrapMode = WrapMode::Default;

    // Adds a state for `clip`, named `name` (the clip's name when empty); a state of that name is replaced.
    AnimationState& AddClip(Handle<AnimationClip> clip, std::string name = {});
    // nullptr when there is no such state.
    std::shared_ptr<AnimationState> GetState(const std::string& name) const;
    std::span<const std::shared_ptr<AnimationState>> states() const { return _states; }
    // The states' clips in order; setting them makes one stopped state per clip, named after it.
    std::vector<Handle<AnimationClip>> clips() const;
    void SetClips(std::vector<Handle<AnimationClip>> clips);

    // Plays the state at full weight and stops all others. Its time is kept, so a stopped state starts from
    // where its time was set. False when there is no such state.
    bool Play();
    bool Play(const std::string& name);
    // Fades the state in over `fadeLength` seconds and the others out; those stop once faded.
    bool CrossFade(const std::string& name, float fadeLength = 0.3f);
    // Stopping rewinds the state's time to 0 and keeps the pose.
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const;

    // Poses the tree as the states now stand, without moving time.
    void Sample();
    // Moves the playing states on by `deltaTime` seconds, fires the events passed and poses the tree.
    void Step(float deltaTime);

    static void Describe(TypeBuilder<Animation>& type);

protected:
    void OnAttached() override;
    void OnStart() override;

private:
    WrapMode WrapOf(const AnimationState& state) const;
    void Advance(AnimationState& state, float deltaTime);
    void StopState(AnimationState& state);

    std::vector<std::shared_ptr<AnimationState>> _states;
};

}  // namespace mv8k::engine
