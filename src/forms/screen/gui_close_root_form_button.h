#pragma once

#include "engine/scene/scene_behaviour.h"
#include "forms/screen/gui_back_component.h"

namespace mv8k::forms {

// How a form closes when it decides so itself.
class ICloseForm {
public:
    virtual ~ICloseForm() = default;
    virtual void Close() = 0;
};

// Closes the nearest ancestor form that can be closed: through its ICloseForm, else its close component.
class GUICloseRootFormButton : public engine::SceneBehaviour, public IBackButtonHandler {
public:
    void Close();
    void Back() override { Close(); }

    static void Describe(engine::TypeBuilder<GUICloseRootFormButton>& type);
};

}  // namespace mv8k::forms
