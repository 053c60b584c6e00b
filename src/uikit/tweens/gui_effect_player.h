#pragma once

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "uikit/tweens/gui_effect.h"

namespace mv8k::uikit {

// Runs the effect on its object over time: once, looped, back and forth, or locked to a global clock.
class GUIEffectPlayer : public engine::SceneBehaviour {
public:
    enum class PlayMode : int { Once = 1, Loop = 2, PingPong = 3, LoopGlobal = 4, PingPongGlobal = 5 };

    PlayMode playMode = PlayMode::Once;
    EffectPlayerUpdateMode updateMode = EffectPlayerUpdateMode::PerFrame;
    float maxFpsDrop = 30;  // one step never advances the effect by more than 1 / maxFpsDrop seconds
    bool useRealtime = false;
    bool useTimeScale = false;
    bool playAutomatically = false;

    float normalizedTime() const { return _normalizedTime; }
    bool isPlaying() const { return _isPlaying; }

    // The sign of `speed` gives the direction (0 counts as forward).
    void PlayWithDirection(PlayMode mode, float speed);
    void PlayEffect() { PlayWithDirection(playMode, 1); }
    void PlayEffectInverse() { PlayWithDirection(playMode, -1); }
    void StopEffect();
    void SetEffectToStart();
    void SetEffectToEnd();
    void ResetEffect();
    void RestartEffect();
    // Seconds of the player's clock.
    float GetTimer() const;

    static void Describe(engine::TypeBuilder<GUIEffectPlayer>& type);

protected:
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void FindEffect();
    void SetEffectTime(float time, bool forward);
    bool CheckEffectLength(float length, float speed, float finalTime);
    // Starts a once-pass routine; false when the length check wrote the end instead.
    bool StartOncePass(float length, float speed);
    engine::Routine C_OncePass(float length, float speed);
    engine::Routine C_Loop(float length, float speed);
    engine::Routine C_PingPong(float length, float speed);
    engine::Routine C_Global(float length, float speed, bool pingPong);

    IScriptableEffect* _effect = nullptr;
    engine::Handle<engine::Component> _effectObject;
    bool _initialized = false;
    bool _isPlaying = false;
    bool _wasStarted = false;
    float _normalizedTime = 0;
};

}  // namespace mv8k::uikit
