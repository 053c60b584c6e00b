/*
 * Carries a curved time to a component: the animation effect resolves its clip state once and then
 * sets its progress, while the colour effect looks up its graphic at each call.
 */
#include "uikit/tweens/gui_effect_animation.h"

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_state.h"
#include "engine/core/fault.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "foundation/scene/animation_utils.h"

namespace mv8k::uikit {

bool GUIEffectAnimation::Initialize() {
    if (!animation.TryGet()) animation = sceneObject().GetComponentInChildren<engine::Animation>();
    engine::Animation* target = animation.TryGet();
    if (!target) return false;
    _clip = customClip.TryGet() ? customClip : target->clip;
    const engine::AnimationClip* clip = _clip.TryGet();
    if (!clip) return false;
    // The state is looked up by clip name, so a custom clip must be known to the animation under
    // that name; otherwise Initialize fails and is tried again with the next time.
    _state = target->GetState(clip->name());
    if (!_state) return false;
    // At speed 0 the clip does not advance by itself, which leaves the progress to ShowTime.
    _state->speed = 0;
    return true;
}

void GUIEffectAnimation::ShowTime(float t) {
    // The component may have gone since Initialize, so the handle is asked again.
    engine::Animation* target = animation.TryGet();
    if (!target || !_state) return;
    foundation::AnimationUtils::SetClipProgress(*target, *_state, t);
}

void GUIEffectAnimation::Describe(engine::TypeBuilder<GUIEffectAnimation>& type) {
    type.Base<GUIEffect>()
        .Field("_customClip", &GUIEffectAnimation::customClip)
        .Field("_animation", &GUIEffectAnimation::animation);
}

bool GUIEffectUIColor::Initialize() {
    return true;
}

void GUIEffectUIColor::SetColor(engine::Color color) {
    auto* graphic = GetComponent<engine::Graphic>();
    engine::Check(graphic != nullptr, "The effect {} needs a graphic", name());
    // The blended alpha gives way to the graphic's current one: a blend of 0.5 on a graphic at 0.8
    // leaves 0.8.
    if (!changeAlpha) color.a = graphic->color().a;
    graphic->SetColor(color);
}

void GUIEffectUIColor::Describe(engine::TypeBuilder<GUIEffectUIColor>& type) {
    type.Base<GUIEffectColorBase>().Field("changeAlpha", &GUIEffectUIColor::changeAlpha);
}

}  // namespace mv8k::uikit
