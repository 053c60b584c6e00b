/*
 * Drives an effect from a normalised time: SetNormalizedTime makes sure the targets are found,
 * stores the time, puts it through the curve and hands the result to the subclass's ShowTime. The
 * colour base turns that into a blended colour for SetColor. The player utilities convert
 * durations and pick a clock by update mode, and hold no state.
 */
#include "uikit/tweens/gui_effect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/scene/time.h"

namespace mv8k::uikit {

// Success is remembered and Initialize does not run again; after a failure the next call tries
// anew, so targets may appear late.
bool GUIEffectBase::CheckInitialization() {
    if (_initialized) return true;
    if (Initialize()) {
        _initialized = true;
        return true;
    }
    engine::Log::Warning(engine::LogContext{this}, "Not initialized");
    return false;
}

void GUIEffectBase::SetNormalizedTime(float time, bool free) {
    if (!CheckInitialization()) return;
    if (!free) time = std::clamp(time, 0.0f, 1.0f);
    // Stored before the curve, so normalizedTime returns the input and not the shown value. A time
    // of 1.2 reaches the curve as 1, or as 1.2 when `free`.
    _normalizedTime = time;
    ShowTime(curve.Evaluate(time));
}

void GUIEffectBase::Describe(engine::TypeBuilder<GUIEffectBase>& type) {
    // SetNormalizedTime is overloaded; the cast picks the one-argument form.
    type.Base<engine::SceneBehaviour>()
        .Field("_curve", &GUIEffectBase::curve)
        .Field("_editorTime", &GUIEffectBase::editorTime)
        .Property("normalizedTime", &GUIEffectBase::normalizedTime,
                  static_cast<void (GUIEffectBase::*)(float)>(&GUIEffectBase::SetNormalizedTime))
        .Property("unclampedNormalizedTime", &GUIEffectBase::unclampedNormalizedTime,
                  &GUIEffectBase::SetUnclampedNormalizedTime)
        .Property("length", &GUIEffectBase::length);
}

void GUIEffect::Describe(engine::TypeBuilder<GUIEffect>& type) {
    type.Base<GUIEffectBase>().Property("defaultTime", &GUIEffect::defaultTime, &GUIEffect::SetDefaultTime);
}

void GUIEffectColorBase::ShowTime(float t) {
    // With from.a 1 and to.a 0, t 0.25 gives alpha 0.75 and an overshoot to 1.25 gives -0.25,
    // passed on as it is.
    SetColor({from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
              from.a + (to.a - from.a) * t});
}

void GUIEffectColorBase::Describe(engine::TypeBuilder<GUIEffectColorBase>& type) {
    type.Base<GUIEffect>().Field("_from", &GUIEffectColorBase::from).Field("_to", &GUIEffectColorBase::to);
}

int EffectPlayerUtils::SecondsToMilliseconds(float seconds) {
    // The fraction is dropped: 0.25 gives 250, while 0.7, which a float holds slightly too low,
    // gives 699. Not a number fails every comparison, so the negated test below catches it before
    // the cast.
    const double ms = std::floor(static_cast<double>(seconds) * 1000.0);
    // Out of range (or not a number) saturates instead of overflowing.
    if (!(ms > std::numeric_limits<int>::min())) return std::isnan(ms) ? 0 : std::numeric_limits<int>::min();
    if (ms >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(ms);
}

float EffectPlayerUtils::MillisecondsToSeconds(int milliseconds) {
    return static_cast<float>(milliseconds) * 0.001f;
}

float EffectPlayerUtils::GetTimer(EffectPlayerUpdateMode mode, bool unscaled) {
    using engine::Time;
    switch (mode) {
        case EffectPlayerUpdateMode::PerFrame:
        case EffectPlayerUpdateMode::EndOfFrame: return unscaled ? Time::unscaledTime() : Time::time();
        // Unscaled, the fixed step reads the same clock as the other modes.
        case EffectPlayerUpdateMode::FixedStep: return unscaled ? Time::unscaledTime() : Time::fixedTime();
    }
    return 0;
}

float EffectPlayerUtils::GetDeltaTime(EffectPlayerUpdateMode mode, bool unscaled) {
    using engine::Time;
    switch (mode) {
        case EffectPlayerUpdateMode::PerFrame:
        case EffectPlayerUpdateMode::EndOfFrame: return unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        // `unscaled` makes no difference to the fixed step.
        case EffectPlayerUpdateMode::FixedStep: return Time::fixedDeltaTime;
    }
    return 0;
}

}  // namespace mv8k::uikit
