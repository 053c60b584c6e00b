#pragma once

#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_behaviour.h"
#include "forms/model/gui_form.h"
#include "uikit/tweens/gui_effect.h"

namespace mv8k::forms {

// A form appearance in three stages on the tween effect of its object: 0 before entering, `_middle` shown,
// 1 left. It runs on unscaled time and advances at most 1 / `_maxFpsDrop` s a frame, so a hitch slows it
// down instead of making it jump. A new show or hide replaces one that is still playing.
class FlowFormEffect : public engine::SceneBehaviour, public IFormAppearance {
public:
    engine::SceneObject& appearanceObject() const override { return sceneObject(); }
    bool isReady() const override { return !_isPlaying; }
    void Show(bool immediate) override { Play(_middle, immediate ? 0 : _showTime); }
    void Hide(bool immediate) override { Play(1, immediate ? 0 : _hideTime); }

    static void Describe(engine::TypeBuilder<FlowFormEffect>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override { _isPlaying = false; }

private:
    void Play(float target, float length);
    static engine::Routine C_Play(engine::Handle<FlowFormEffect> self, float target, float length);

    float _showTime = 0.25f;  // s
    float _hideTime = 0.25f;  // s
    float _middle = 0.5f;     // effect time of the shown state
    float _maxFpsDrop = 30;   // frames per second: the longest step is its inverse
    engine::Handle<uikit::GUIEffectBase> _effect;
    bool _isPlaying = false;
    engine::RoutineHandle _routine;
};

// Moves its rectangle's anchors from the start to the end pair with the effect's time, unclamped.
class TransformAnchorsGUIEffect : public uikit::GUIEffect {
public:
    static void Describe(engine::TypeBuilder<TransformAnchorsGUIEffect>& type);

protected:
    void ShowTime(float time) override;

private:
    glm::vec2 _startAnchorMin{0, 0};
    glm::vec2 _endAnchorMin{0, 0};
    glm::vec2 _startAnchorMax{1, 1};
    glm::vec2 _endAnchorMax{1, 1};
};

}  // namespace mv8k::forms
