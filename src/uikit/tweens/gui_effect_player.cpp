/*
 * Plays the effect found on the same object by writing it a normalized time from 0 to 1, step by
 * step, from a coroutine. PlayWithDirection starts every play: it stops what ran before, reads the
 * effect's length and picks the routine for the mode. Loop and ping-pong repeat once passes, while
 * the global modes compute the time straight from the clock. All write through SetEffectTime, and
 * a once pass begins at the time stored there, so playing after a stop resumes instead of
 * rewinding.
 */
#include "uikit/tweens/gui_effect_player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mv8k::uikit {

using engine::Routine;

void GUIEffectPlayer::FindEffect() {
    if (_initialized) return;
    // Set before the lookup, so an object without an effect is searched once and not again at
    // every call.
    _initialized = true;
    _effect = GetComponent<IScriptableEffect>();
    // The interface pointer cannot tell whether its component still lives; this handle can, and is
    // checked before _effect is used.
    _effectObject = dynamic_cast<engine::Component*>(_effect);
}

void GUIEffectPlayer::SetEffectTime(float time, bool forward) {
    // Backward play also counts its progress up and is mirrored here: progress 0.25 shows time
    // 0.75.
    if (!forward) time = 1 - time;
    _normalizedTime = time;
    if (_effect && _effectObject.TryGet()) _effect->SetNormalizedTime(time);
}

float GUIEffectPlayer::GetTimer() const {
    if (useRealtime) return static_cast<float>(engine::Time::realtimeSinceStartup());
    return EffectPlayerUtils::GetTimer(updateMode, !useTimeScale);
}

bool GUIEffectPlayer::CheckEffectLength(float length, float speed, float finalTime) {
    // Without a length or a speed there is no rate to play at, so the effect jumps to its final
    // time and the caller must not start a pass, which divides by the length.
    if (length > 0 && speed != 0) return true;
    SetEffectTime(finalTime, speed >= 0);
    return false;
}

bool GUIEffectPlayer::StartOncePass(float length, float speed) {
    if (!CheckEffectLength(length, speed, 1)) return false;
    StartRoutine(C_OncePass(length, speed));
    return true;
}

Routine GUIEffectPlayer::C_OncePass(float length, float speed) {
    _isPlaying = true;
    const bool forward = speed >= 0;
    float last = GetTimer();
    // Progress is measured along the direction: at time 0.3 a backward pass starts with 0.7.
    float p = forward ? _normalizedTime : 1 - _normalizedTime;
    const float rate = std::abs(speed) / length;
    while (true) {
        // Tested before the step, so a pass that has just reached 1 waits once more with its end
        // showing before it finishes.
        if (p >= 1) {
            SetEffectTime(1, forward);
            _isPlaying = false;
            co_return;
        }
        const float now = GetTimer();
        // After a hitch the effect goes on smoothly instead of jumping: with maxFpsDrop at 30, a
        // gap of one second counts as 1/30.
        const float dt = std::min(now - last, 1 / maxFpsDrop);
        p = std::clamp(p + dt * rate, 0.0f, 1.0f);
        last = now;
        SetEffectTime(p, forward);
        switch (updateMode) {
            case EffectPlayerUpdateMode::FixedStep: co_await engine::NextFixedStep(); break;
            case EffectPlayerUpdateMode::EndOfFrame: co_await engine::EndOfFrame(); break;
            default: co_await engine::NextFrame(); break;
        }
    }
}

Routine GUIEffectPlayer::C_Loop(float length, float speed) {
    while (true) {
        if (CheckEffectLength(length, speed, 1))
            co_await C_OncePass(length, speed);
        else
            co_await engine::NextFrame();
        // Without this rewind the next pass would find the stored time at its end and finish at
        // once.
        SetEffectTime(0, speed >= 0);
    }
}

Routine GUIEffectPlayer::C_PingPong(float length, float speed) {
    while (true) {
        // No rewind is needed here: a forward pass ends at time 1, which is progress 0 for the
        // backward one.
        for (const float s : {speed, -speed}) {
            // A pass that cannot run waits a frame, so that a zero length never spins within one frame.
            if (CheckEffectLength(length, s, 1))
                co_await C_OncePass(length, s);
            else
                co_await engine::NextFrame();
        }
    }
}

Routine GUIEffectPlayer::C_Global(float length, float speed, bool pingPong) {
    if (!CheckEffectLength(length, speed, 1)) co_return;
    _isPlaying = true;
    while (true) {
        const double period = static_cast<double>(length) * std::abs(speed);
        const double g = GetTimer();
        auto repeat = [](double x, double m) { return std::clamp(x - std::floor(x / m) * m, 0.0, m); };
        // With speed 1 and length 2, looping at clock 5 gives 1 / 2 = 0.5. Ping-pong folds a
        // double period: clock 6 gives 1, and clock 7 gives 1 - |3 - 2| / 2 = 0.5 on the way back.
        const double time =
            pingPong ? 1 - std::abs(repeat(g, 2 * period) - period) / period : repeat(g, period) / period;
        SetEffectTime(static_cast<float>(time), speed >= 0);
        switch (updateMode) {
            case EffectPlayerUpdateMode::FixedStep: co_await engine::NextFixedStep(); break;
            case EffectPlayerUpdateMode::EndOfFrame: co_await engine::EndOfFrame(); break;
            default: co_await engine::NextFrame(); break;
        }
    }
}

void GUIEffectPlayer::PlayWithDirection(PlayMode mode, float speed) {
    FindEffect();
    StopAllRoutines();
    const float length = _effect && _effectObject.TryGet() ? _effect->length() : 0.0f;
    switch (mode) {
        case PlayMode::Once: StartOncePass(length, speed); return;
        case PlayMode::Loop: StartRoutine(C_Loop(length, speed)); return;
        case PlayMode::PingPong: StartRoutine(C_PingPong(length, speed)); return;
        case PlayMode::LoopGlobal: StartRoutine(C_Global(length, speed, false)); return;
        case PlayMode::PingPongGlobal: StartRoutine(C_Global(length, speed, true)); return;
    }
    engine::Log::Warning(engine::LogContext{this}, "Unknown play mode: {0}", static_cast<int>(mode));
}

void GUIEffectPlayer::StopEffect() {
    StopAllRoutines();
    _isPlaying = false;
}

void GUIEffectPlayer::SetEffectToStart() {
    // This does not stop a running pass, which keeps its own progress and overwrites the time at
    // its next step.
    FindEffect();
    SetEffectTime(0, true);
}

void GUIEffectPlayer::SetEffectToEnd() {
    FindEffect();
    SetEffectTime(1, true);
}

void GUIEffectPlayer::ResetEffect() {
    StopEffect();
    FindEffect();
    SetEffectTime(0, true);
}

void GUIEffectPlayer::RestartEffect() {
    ResetEffect();
    PlayWithDirection(playMode, 1);
}

void GUIEffectPlayer::OnStart() {
    _wasStarted = true;
    if (playAutomatically) PlayWithDirection(playMode, 1);
}

void GUIEffectPlayer::OnEnabled() {
    // An enable before OnStart leaves the first play to OnStart; later ones play on from where
    // OnDisabled stopped.
    if (_wasStarted && playAutomatically) PlayWithDirection(playMode, 1);
}

void GUIEffectPlayer::OnDisabled() {
    StopEffect();
}

void GUIEffectPlayer::Describe(engine::TypeBuilder<GUIEffectPlayer>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_playMode", &GUIEffectPlayer::playMode)
        .Field("_updateMode", &GUIEffectPlayer::updateMode)
        .Field("_maxFpsDrop", &GUIEffectPlayer::maxFpsDrop)
        .Field("_useRealtime", &GUIEffectPlayer::useRealtime)
        .Field("_useTimeScale", &GUIEffectPlayer::useTimeScale)
        .Field("_playAutomatically", &GUIEffectPlayer::playAutomatically)
        .Property("normalizedTime", &GUIEffectPlayer::normalizedTime)
        .Method("PlayEffect", &GUIEffectPlayer::PlayEffect)
        .Method("PlayEffectInverse", &GUIEffectPlayer::PlayEffectInverse)
        .Method("StopEffect", &GUIEffectPlayer::StopEffect)
        .Method("SetEffectToStart", &GUIEffectPlayer::SetEffectToStart)
        .Method("SetEffectToEnd", &GUIEffectPlayer::SetEffectToEnd)
        .Method("ResetEffect", &GUIEffectPlayer::ResetEffect)
        .Method("RestartEffect", &GUIEffectPlayer::RestartEffect);
}

}  // namespace mv8k::uikit
