#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
class Animation;
class AnimationState;
}  // namespace mv8k::engine

namespace mv8k::vehicles {

// Plays a rider's plain clips: an endless idle loop of the clips named "idle...", and one-shots by prefix.
class CharacterAnimator : public engine::SceneBehaviour {
public:
    static constexpr float crossFadeSeconds = 0.5f;
    static constexpr float endNormalizedTime = 0.9f;  // a clip counts as played from here on

    // Plays one clip of the prefix after `delay` scaled seconds, then idles again.
    void PlayAnimation(float delay, std::string prefix);

    // The clip names of the animation's states, in its order, that start with the prefix in any letter case.
    std::vector<std::string> GetClips(const std::string& prefix) const;

    void OnCreated() override;
    void OnStart() override;
    static void Describe(engine::TypeBuilder<CharacterAnimator>& type);

private:
    std::shared_ptr<engine::AnimationState> CrossFadeToRandom(const std::vector<std::string>& names);
    engine::Routine C_PlayLoop(std::string prefix);
    engine::Routine C_PlayOnce(std::string prefix);
    engine::Routine C_PlayAnimation(float delay, std::string prefix);

    engine::Handle<engine::Animation> _animation;
};

}  // namespace mv8k::vehicles
