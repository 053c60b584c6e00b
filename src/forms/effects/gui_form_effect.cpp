/*
 * Turns a form's show and hide requests into plays of its effect, each direction with its own
 * switch and time.
 */
#include "forms/effects/gui_form_effect.h"

#include "engine/core/type_builder.h"
#include "uikit/tweens/gui_effect.h"

namespace mv8k::forms {

void GUIFormEffect::Init() {
    if (auto* current = effect()) current->SetNormalizedTime(0);
}

void GUIFormEffect::Appear(bool show, bool immediate) {
    CheckInit();
    StopPlaying();
    // A direction that is switched off leaves the effect at the value it had when the play was
    // stopped.
    if (!(show ? _showEffect : _hideEffect)) return;
    const float time = show ? _showTime : _hideTime;
    // With 0.25 s the effect plays; a time of 0, or an inactive or disabled component, sets the
    // end value at once.
    if (!immediate && time > 0 && isActiveAndEnabled())
        PlayEffect(show, time);
    else
        SetEffectToEnd(show);
}

void GUIFormEffect::Describe(engine::TypeBuilder<GUIFormEffect>& type) {
    type.Base<GUIEffectManager>()
        .Base<IFormAppearance>()
        .Field("_showEffect", &GUIFormEffect::_showEffect)
        .Field("_showTime", &GUIFormEffect::_showTime)
        .Field("_hideEffect", &GUIFormEffect::_hideEffect)
        .Field("_hideTime", &GUIFormEffect::_hideTime)
        .Method("Show", &GUIFormEffect::ShowAnimated)
        .Method("Hide", &GUIFormEffect::HideAnimated)
        .Method("ShowImmediate", &GUIFormEffect::ShowImmediate)
        .Method("HideImmediate", &GUIFormEffect::HideImmediate);
}

}  // namespace mv8k::forms
