/*
 * Enters the animation classes and enums in the type registry under their text names. Lookups by
 * name or by C++ type, such as the mixer's search for an animated member and the asset loader's
 * reading of a 'type:' entry, depend on such registrations.
 */
#include "engine/anim/register_animation_types.h"

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/type_builder.h"

namespace mv8k::engine {

// Names are given as text apart from the C++ identifiers, so renaming a class or enumerator here
// in code does not change the name that lookups use.
void RegisterAnimationTypes() {
    const char* const module = "Engine";
    // Each call in the chain adds one enumerator, so a value newly added to the enum needs its own
    // pair here to be known by name.
    Types().AddEnum<WrapMode>("Engine.WrapMode", module)("Default", WrapMode::Default)("Once", WrapMode::Once)(
        "Loop", WrapMode::Loop)("PingPong", WrapMode::PingPong)("ClampForever", WrapMode::ClampForever);
    Types().Add<Keyframe>("Engine.Keyframe", module);
    Types().Add<AnimationCurve>("Engine.AnimationCurve", module);
    Types().Add<AnimationClip>("Engine.AnimationClip", module);
    Types().Add<AnimationState>("Engine.AnimationState", module);
    Types().Add<Animation>("Engine.Animation", module);
    Types().Add<Animator>("Engine.Animator", module);
    // This class has a pure virtual method, so only classes derived from it can have instances.
    Types().Add<AnimatorStateBehaviour>("Engine.AnimatorStateBehaviour", module);
    Types().Add<AnimatorController>("Engine.AnimatorController", module);
    Types().AddEnum<AnimatorParameterType>("Engine.AnimatorParameterType", module)("Int", AnimatorParameterType::Int)(
        "Trigger", AnimatorParameterType::Trigger);
    Types().AddEnum<AnimatorConditionMode>("Engine.AnimatorConditionMode", module)("If", AnimatorConditionMode::If)(
        "Equals", AnimatorConditionMode::Equals)("NotEqual", AnimatorConditionMode::NotEqual)(
        "Greater", AnimatorConditionMode::Greater)("Less", AnimatorConditionMode::Less);
    Types().AddEnum<AvatarIKGoal>("Engine.AvatarIKGoal", module)("LeftFoot", AvatarIKGoal::LeftFoot)(
        "RightFoot", AvatarIKGoal::RightFoot)("LeftHand", AvatarIKGoal::LeftHand)("RightHand", AvatarIKGoal::RightHand);
    Types().AddEnum<AvatarIKHint>("Engine.AvatarIKHint", module)("LeftKnee", AvatarIKHint::LeftKnee)(
        "RightKnee", AvatarIKHint::RightKnee)("LeftElbow", AvatarIKHint::LeftElbow)("RightElbow",
                                                                                    AvatarIKHint::RightElbow);
}

}  // namespace mv8k::engine
