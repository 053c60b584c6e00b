#pragma once

#include "forms/layers/gui_base_layer.h"

namespace mv8k::forms {

// Opens and closes at once: every open makes a new record and instance, shown immediately. Raises the
// creation and destruction events of its records and formListChanged only.
class GUISimpleLayer : public GUIBaseLayer {
public:
    // A form info without template answers Failed.
    void OpenForm(const OpenGUIFormParams& params, OpenFormCallback callback) override;
    void CloseForm(const CloseGUIFormParams& params, CloseFormCallback callback) override;
    void CloseAllForms() override;

    static void Describe(engine::TypeBuilder<GUISimpleLayer>& type);

private:
    void Release(GUIFormRecord& record);
};

}  // namespace mv8k::forms
