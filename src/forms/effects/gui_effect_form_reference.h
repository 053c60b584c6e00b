#pragma once

#include "engine/core/handle.h"
#include "uikit/tweens/gui_effect.h"

namespace mv8k::forms {

class GUIViewFormReference;

// Drives the effect of the form that the form reference on its object hosts.
class GUIEffectFormReference : public uikit::GUIEffect {
public:
    static void Describe(engine::TypeBuilder<GUIEffectFormReference>& type);

protected:
    bool Initialize() override;
    void ShowTime(float time) override;

private:
    engine::Handle<GUIViewFormReference> _formReference;
};

}  // namespace mv8k::forms
