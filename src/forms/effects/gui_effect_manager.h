#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::uikit {
class IScriptableEffect;
}

namespace mv8k::forms {

// Plays the effect on its object forward (to 1) or backward (to 0) over a time, on the unscaled clock
// unless asked for the scaled one.
class GUIEffectManager : public engine::SceneBehaviour {
public:
    engine::Event<> finished;     // a play reached its end
    bool animatePhysics = false;  // step on the fixed physics step instead of every frame

    bool playing() const { return _playing; }
    // Null when the object carries no effect.
    uikit::IScriptableEffect* effect();
    // Seconds.
    float timer() const;

    // Over the effect's own length.
    engine::RoutineHandle PlayEffect(bool forward);
    // An empty handle when the effect was set to its end at once.
    engine::RoutineHandle PlayEffect(bool forward, float time);
    void StopEffect();

    static void Describe(engine::TypeBuilder<GUIEffectManager>& type);

protected:
    // Runs once, at the first need of the effect.
    virtual void Init() {}
    void CheckInit();
    void StopPlaying();
    void SetEffectToEnd(bool forward);

    bool _useTimeScale = false;
    bool _playing = false;

private:
    static engine::Routine C_Play(engine::Handle<GUIEffectManager> self, bool forward, float time);

    uikit::IScriptableEffect* _effect = nullptr;
    engine::Handle<engine::Component> _effectComponent;
    bool _isInited = false;
};

}  // namespace mv8k::forms
