#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/handle.h"

namespace mv8k::engine {

class AnimationClip;
class Animator;
struct AnimatorState;

enum class AnimatorParameterType : uint8_t { Int, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Int;
    int defaultInt = 0;
};

// If: the trigger is set. The others compare an integer parameter with the threshold.
enum class AnimatorConditionMode : uint8_t { If, Equals, NotEqual, Greater, Less };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int threshold = 0;
};

// From `from` (any state when empty) to `to` once all conditions hold and, with an exit time, once the state
// has played that many lengths of its clip. The triggers it tests are used up. Cross-fades over `duration`
// seconds.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float duration = 0.25f;
    bool hasExitTime = false;
    float exitTime = 1;
};

// Told by the animator when a state is entered: when a transition to it begins, or on Play.
class AnimatorStateBehaviour {
public:
    virtual ~AnimatorStateBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorState& state) = 0;
};

// A state plays one clip. Default wrap takes the clip's own, and holds the last pose when that is Default too.
struct AnimatorState {
    std::string name;
    Handle<AnimationClip> clip;
    float speed = 1;
    WrapMode wrapMode = WrapMode::Default;
    std::vector<std::shared_ptr<AnimatorStateBehaviour>> behaviours;
};

// The states, parameters and transitions an animator runs; shared by the animators that use it.
struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    // The state entered first; the first state when empty.
    std::string defaultState;
};

}  // namespace mv8k::engine
