#include "engine/anim/register_animation_types.h"

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/type_builder.h"

namespace mv8k::engine {

void RegisterAnimationTypes() {
    const char* const module = "MV8K.Engine";
    Types().AddEnum<WrapMode>("MV8K.Engine.WrapMode", module)("Default", WrapMode::Default)("Once", WrapMode::Once)(
        "Loop", WrapMode::Loop)("PingPong", WrapMode::PingPong)("ClampForever", WrapMode::ClampForever);
    Types().Add<Keyframe>("MV8K.Engine.Keyframe", module);
    Types().Add<AnimationCurve>("MV8K.Engine.AnimationCurve", module);
    Types().Add<AnimationClip>("MV8K.Engine.AnimationClip", module);
    Types().Add<AnimationState>("MV8K.Engine.AnimationState", module);
    Types().Add<Animation>("MV8K.Engine.Animation", module);
    Types().Add<Animator>("MV8K.Engine.Animator", module);
    Types().AddEnum<AvatarIKGoal>("MV8K.Engine.AvatarIKGoal", module)("LeftFoot", AvatarIKGoal::LeftFoot)(
        "RightFoot", AvatarIKGoal::RightFoot)("LeftHand", AvatarIKGoal::LeftHand)("RightHand", AvatarIKGoal::RightHand);
    Types().AddEnum<AvatarIKHint>("MV8K.Engine.AvatarIKHint", module)("LeftKnee", AvatarIKHint::LeftKnee)(
        "RightKnee", AvatarIKHint::RightKnee)("LeftElbow", AvatarIKHint::LeftElbow)("RightElbow",
                                                                                    AvatarIKHint::RightElbow);
}

}  // namespace mv8k::engine
