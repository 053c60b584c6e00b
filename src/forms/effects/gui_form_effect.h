#pragma once

#include "engine/scene/routine.h"
#include "forms/effects/gui_effect_manager.h"
#include "forms/model/gui_form.h"

namespace mv8k::forms {

// A form's appearance through the effect on its object: forward when shown, backward when hidden; ready
// once the play has ended. A form starts in its hidden look.
class GUIFormEffect : public GUIEffectManager, public IFormAppearance {
public:
    engine::SceneObject& appearanceObject() const override { return sceneObject(); }
    bool isReady() const override { return !_playing; }
    void Show(bool immediate) override { Appear(true, immediate); }
    void Hide(bool immediate) override { Appear(false, immediate); }

    // Shortcuts for designers' bindings.
    void ShowAnimated() { Appear(true, false); }
    void HideAnimated() { Appear(false, false); }
    void ShowImmediate() { Appear(true, true); }
    void HideImmediate() { Appear(false, true); }

    static void Describe(engine::TypeBuilder<GUIFormEffect>& type);

protected:
    void Init() override;

private:
    void Appear(bool show, bool immediate);

    bool _showEffect = true;
    float _showTime = 0.25f;  // seconds
    bool _hideEffect = true;
    float _hideTime = 0.25f;  // seconds
};

}  // namespace mv8k::forms
