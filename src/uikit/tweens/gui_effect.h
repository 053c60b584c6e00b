#pragma once

#include "engine/anim/animation_curve.h"
#include "engine/core/geometry.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::uikit {

// A playable effect: shows the state of a normalised time from 0 (start) to 1 (end).
class IScriptableEffect {
public:
    virtual ~IScriptableEffect() = default;
    // Seconds.
    virtual float length() const = 0;
    virtual float normalizedTime() const = 0;
    virtual void SetNormalizedTime(float time) = 0;
};

// An effect that maps the time through its curve before showing it, and finds its targets once, on the
// first time it is given.
class GUIEffectBase : public engine::SceneBehaviour, public IScriptableEffect {
public:
    float normalizedTime() const final { return _normalizedTime; }
    // Clamped to 0..1.
    void SetNormalizedTime(float time) final { SetNormalizedTime(time, false); }
    float unclampedNormalizedTime() const { return _normalizedTime; }
    void SetUnclampedNormalizedTime(float time) { SetNormalizedTime(time, true); }
    // Stores the uncurved time (clamped unless `free`) and shows the curved one; nothing while the targets
    // cannot be found (warned each time).
    void SetNormalizedTime(float time, bool free);
    bool CheckInitialization();

    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float editorTime = 0;

    static void Describe(engine::TypeBuilder<GUIEffectBase>& type);

protected:
    virtual bool Initialize() { return true; }
    // Shows an already curved time.
    virtual void ShowTime(float time) = 0;

private:
    float _normalizedTime = 0;
    bool _initialized = false;
};

// An effect of a set duration.
class GUIEffect : public GUIEffectBase {
public:
    float length() const override { return _defaultTime; }
    float defaultTime() const { return _defaultTime; }
    void SetDefaultTime(float seconds) { _defaultTime = seconds; }

    static void Describe(engine::TypeBuilder<GUIEffect>& type);

protected:
    float _defaultTime = 0.25f;
};

// Blends two colours, unclamped, so a curve's overshoot extrapolates.
class GUIEffectColorBase : public GUIEffect {
public:
    engine::Color from{1, 1, 1, 1};
    engine::Color to{1, 1, 1, 1};

    static void Describe(engine::TypeBuilder<GUIEffectColorBase>& type);

protected:
    virtual void SetColor(engine::Color color) = 0;
    void ShowTime(float time) override;
};

enum class EffectPlayerUpdateMode : int { PerFrame = 0, EndOfFrame = 1, FixedStep = 2 };

namespace EffectPlayerUtils {
int SecondsToMilliseconds(float seconds);
float MillisecondsToSeconds(int milliseconds);
// The clock of the mode, seconds: the frame clock or the fixed-step clock; 0 for an unknown mode.
float GetTimer(EffectPlayerUpdateMode mode, bool unscaled);
float GetDeltaTime(EffectPlayerUpdateMode mode, bool unscaled);
}  // namespace EffectPlayerUtils

namespace ScriptableEffectUtils {
inline float GetEffectTime(float time, bool forward) {
    return forward ? time : 1 - time;
}
inline void SetNormalizedTime(IScriptableEffect& effect, bool forward, float time) {
    effect.SetNormalizedTime(GetEffectTime(time, forward));
}
}  // namespace ScriptableEffectUtils

}  // namespace mv8k::uikit
