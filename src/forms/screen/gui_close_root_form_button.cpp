/*
 * Searches upwards from the button's parent for a form that can be closed and closes the first one
 * found.
 */
#include "forms/screen/gui_close_root_form_button.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "forms/model/gui_form.h"

namespace mv8k::forms {

void GUICloseRootFormButton::Close() {
    for (engine::Transform* at = transform().parent(); at; at = at->parent()) {
        engine::SceneObject& object = at->sceneObject();
        // A form with neither way to close is passed over and the search goes on to the forms
        // around it.
        if (!object.GetComponent<GUIForm>()) continue;
        // Asked first, so a form's own `ICloseForm` takes precedence over a close component on the
        // same object.
        if (auto* close = object.GetComponent<ICloseForm>()) {
            close->Close();
            return;
        }
        if (auto* close = object.GetComponent<GUIFormCloseComponent>()) {
            close->Close();
            return;
        }
    }
    engine::Log::Warning(engine::LogContext{this}, "No root form that can be closed");
}

void GUICloseRootFormButton::Describe(engine::TypeBuilder<GUICloseRootFormButton>& type) {
    type.Base<engine::SceneBehaviour>().Base<IBackButtonHandler>().Method("Close", &GUICloseRootFormButton::Close);
}

}  // namespace mv8k::forms
