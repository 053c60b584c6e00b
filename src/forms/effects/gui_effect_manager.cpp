/*
 * Plays the effect on its object in either direction and raises finished when a routine reaches
 * the end. PlayEffect first stops a running play, then starts C_Play or, without an effect or a
 * positive time, jumps to the end.
 */
#include "forms/effects/gui_effect_manager.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "uikit/tweens/gui_effect.h"

namespace mv8k::forms {

void GUIEffectManager::CheckInit() {
    if (_isInited) return;
    _effect = sceneObject().GetComponent<uikit::IScriptableEffect>();
    _effectComponent = engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(_effect));
    // Set before Init so that an Init which calls effect() doesn't start over.
    _isInited = true;
    Init();
}

uikit::IScriptableEffect* GUIEffectManager::effect() {
    CheckInit();
    return _effectComponent.TryGet() ? _effect : nullptr;
}

float GUIEffectManager::timer() const {
    return _useTimeScale ? engine::Time::time() : engine::Time::unscaledTime();
}

engine::RoutineHandle GUIEffectManager::PlayEffect(bool forward) {
    auto* current = effect();
    return PlayEffect(forward, current ? current->length() : 0);
}

engine::RoutineHandle GUIEffectManager::PlayEffect(bool forward, float time) {
    StopPlaying();
    if (time > 0 && effect()) return StartRoutine(C_Play(engine::Handle<GUIEffectManager>(this), forward, time));
    // No routine runs here, so finished isn't raised and the returned handle is empty.
    SetEffectToEnd(forward);
    return {};
}

void GUIEffectManager::StopEffect() {
    StopPlaying();
}

void GUIEffectManager::StopPlaying() {
    if (!_playing) return;
    // Stops all routines of this behaviour, not just C_Play.
    StopAllRoutines();
    _playing = false;
}

void GUIEffectManager::SetEffectToEnd(bool forward) {
    if (auto* current = effect()) uikit::ScriptableEffectUtils::SetNormalizedTime(*current, forward, 1);
}

engine::Routine GUIEffectManager::C_Play(engine::Handle<GUIEffectManager> self, bool forward, float time) {
    self->_playing = true;
    const float start = uikit::ScriptableEffectUtils::GetEffectTime(self->effect()->normalizedTime(), forward);
    const float startTime = self->timer();
    float percent = start;
    while (percent < 1) {
        // A play goes on from the progress already made. With start 0.25 and time 2, one second
        // gives 0.75 and the end comes after 1.5 seconds.
        percent = std::clamp((self->timer() - startTime) / time + start, 0.0f, 1.0f);
        if (auto* current = self->effect()) uikit::ScriptableEffectUtils::SetNormalizedTime(*current, forward, percent);
        if (self->animatePhysics)
            co_await engine::NextFixedStep();
        else
            co_await engine::NextFrame();
    }
    // Also covers a start already at 1, where the loop is skipped.
    self->SetEffectToEnd(forward);
    // Cleared before finished, so a listener that calls PlayEffect doesn't stop the routine it is
    // called from.
    self->_playing = false;
    self->finished();
}

void GUIEffectManager::Describe(engine::TypeBuilder<GUIEffectManager>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("animatePhysics", &GUIEffectManager::animatePhysics)
        .Field("_useTimeScale", &GUIEffectManager::_useTimeScale)
        .Property("playing", &GUIEffectManager::playing)
        .Method("StopEffect", &GUIEffectManager::StopEffect);
}

}  // namespace mv8k::forms
