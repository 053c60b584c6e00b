#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/process_wide.h"

namespace mv8k::engine {

class Animation;
class Animator;

// Runs every animation component and animator once a frame, after the behaviours' update and before their
// late update: time moves on, poses are sampled, then the animators' inverse kinematics.
class AnimationSystem : public ProcessWide<AnimationSystem> {
public:
    // Scaled seconds of this frame.
    void Update(float deltaTime);

    void Add(Animation& animation);
    void Add(Animator& animator);

private:
    std::vector<Handle<Animation>> _animations;
    std::vector<Handle<Animator>> _animators;
};

}  // namespace mv8k::engine
