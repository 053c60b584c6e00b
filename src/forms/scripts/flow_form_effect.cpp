/*
 * Plays a form's showing and hiding by moving the normalised time of the effect on its object, and
 * adds an effect that turns time into anchors. Show and Hide both go through Play, which sets the
 * time at once or starts C_Play. The flag _isPlaying spans that routine and is what isReady
 * answers from.
 */
#include "forms/scripts/flow_form_effect.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"

namespace mv8k::forms {

// Play does nothing until this has found the effect.
void FlowFormEffect::OnEnabled() {
    auto* effect = GetComponent<uikit::GUIEffectBase>();
    _effect = engine::Handle<uikit::GUIEffectBase>(effect);
    if (effect) effect->SetNormalizedTime(0);
}

void FlowFormEffect::Play(float target, float length) {
    uikit::GUIEffectBase* effect = _effect.TryGet();
    if (!isActiveAndEnabled() || !effect) return;
    // Two routines would otherwise write the time in turn, and the older would clear _isPlaying
    // while the newer still runs.
    if (_routine.isRunning()) StopRoutine(_routine);
    if (length <= 0) {
        effect->SetNormalizedTime(target);
        _isPlaying = false;
        return;
    }
    _isPlaying = true;
    _routine = StartRoutine(C_Play(engine::Handle<FlowFormEffect>(this), target, length));
}

engine::Routine FlowFormEffect::C_Play(engine::Handle<FlowFormEffect> self, float target, float length) {
    // Starts from where the effect stands: a hide that interrupts a show at 0.3 runs from 0.3 to
    // 1, still over the full length.
    const float begin = self->_effect ? self->_effect->normalizedTime() : 0;
    float last = engine::Time::unscaledTime();
    float played = 0;
    while (played < length) {
        const float now = engine::Time::unscaledTime();
        // With 30 the step is at most about 0.033 s, so a 0.5 s hitch counts as 0.033 s and a 0.25
        // s stage takes at least 8 steps.
        played += std::min(now - last, 1 / self->_maxFpsDrop);
        last = now;
        if (auto* effect = self->_effect.TryGet())
            effect->SetNormalizedTime(begin + (target - begin) * std::clamp(played / length, 0.0f, 1.0f));
        if (played >= length) break;
        co_await engine::NextFrame();
    }
    // Sets the exact target, free of the rounding in the interpolation.
    if (auto* effect = self->_effect.TryGet()) effect->SetNormalizedTime(target);
    self->_isPlaying = false;
}

void FlowFormEffect::Describe(engine::TypeBuilder<FlowFormEffect>& type) {
    using T = FlowFormEffect;
    type.Base<engine::SceneBehaviour>()
        .Base<IFormAppearance>()
        .Field("_showTime", &T::_showTime)
        .Field("_hideTime", &T::_hideTime)
        .Field("_middle", &T::_middle)
        .Field("_maxFpsDrop", &T::_maxFpsDrop);
}

void TransformAnchorsGUIEffect::ShowTime(float time) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    if (!rect) return;
    // From x 0 to x 1, time 0.25 gives 0.25. The default pairs are equal, so nothing moves until
    // content sets them apart.
    rect->SetAnchorMin(_startAnchorMin + (_endAnchorMin - _startAnchorMin) * time);
    rect->SetAnchorMax(_startAnchorMax + (_endAnchorMax - _startAnchorMax) * time);
}

void TransformAnchorsGUIEffect::Describe(engine::TypeBuilder<TransformAnchorsGUIEffect>& type) {
    using T = TransformAnchorsGUIEffect;
    type.Base<uikit::GUIEffect>()
        .Field("_startAnchorMin", &T::_startAnchorMin)
        .Field("_endAnchorMin", &T::_endAnchorMin)
        .Field("_startAnchorMax", &T::_startAnchorMax)
        .Field("_endAnchorMax", &T::_endAnchorMax);
}

}  // namespace mv8k::forms
